/*
 * Edits one calibration record on three tabs: the report, the measured results and the PDF
 * attachments. dtKayit holds the record, and its ID links the rows of dtSonuc and dtEk to it.
 * Results follow the record through a master link, while attachments are loaded only when ekleriAc
 * runs. GirisModu and KayitID must be set before the window is shown, because gosterilirken uses
 * them to choose between an existing and a new record. New detail rows are held back until
 * ustKayitHazir accepts the record.
 */
#include "TfrmKalDeger.h"
#include "EkipmanParcalari.h"
#include "KaliteServisleri.h"

#include "platform/db/TransactionScope.h"
#include "platform/pdf/PdfAttachmentPane.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::CardBinding;

namespace
{
// The left joins keep a calibration visible even when its device, firm or person code has no
// match; the joined names are then null. CIHAZTANIMI, FIRMATANIMI, ADI and SOYADI do not come from
// KALIBRASYONLAR, so they are there for display.
const QString kKayit = QStringLiteral(
    "SELECT K.*, C.CIHAZTANIMI, F.UNVANI AS FIRMATANIMI, P.ADI, P.SOYADI FROM KALIBRASYONLAR K LEFT JOIN "
    "CIHAZKARTI C ON C.CIHAZKODU = K.CIHAZKODU LEFT JOIN CARIKART F ON F.HESAPKODU = K.FIRMAKODU LEFT JOIN "
    "PERSONEL P ON P.SICILNO = K.SICILNO WHERE K.ID = :ID");
// Shared by the navigators of the record, the results and the attachments, so all three ask the
// same question before deleting.
const QString kSilmeSorusu = QStringLiteral("Bu Kaydı Silmek İstediğinize Eminmisiniz ?...");
} // namespace

TfrmKalDeger::TfrmKalDeger(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmKalDeger"));
    setWindowTitle(QStringLiteral("Kalibrasyon Değerleri"));

    // KALIBRASYONLAR is the table named for writing; the other tables in the query are only read.
    dtKayit = ekipman::tabloVerisi(this, kKayit, QStringLiteral("KALIBRASYONLAR"), kKayit);
    // Who assessed it is the user logged in; when it was recorded the server says on saving.
    connect(dtKayit, &DataSet::newRecord, this, [this] {
        const QString sicil = Dmo->Oturum.KullaniciSicilNo;
        const AdSoyad ad = Dmo->AdSoyadi(sicil);
        // The calibration date starts as today by this computer's clock and stays editable, while
        // ZAMAN below comes from Dmo and is shown read-only.
        dtKayit->setValue(QStringLiteral("KALIBRASYONTARIHI"), QDate::currentDate());
        dtKayit->setValue(QStringLiteral("SICILNO"), sicil);
        // The name is filled in by hand because a new row has not been through the join with
        // PERSONEL yet.
        dtKayit->setValue(QStringLiteral("ADI"), ad.Adi);
        dtKayit->setValue(QStringLiteral("SOYADI"), ad.Soyadi);
        dtKayit->setValue(QStringLiteral("ZAMAN"), Dmo->SunucuZamani());
    });
    // After a save, :ID is set to the saved row's ID, so running the query again finds this
    // record. Without it a newly added record would be looked up under the earlier parameter
    // value.
    connect(dtKayit, &DataSet::posted, this,
            [this] { dtKayit->setParam(QStringLiteral("ID"), dtKayit->value(QStringLiteral("ID"))); });
    dtSonuc = ekipman::tabloVerisi(
        this, QStringLiteral("SELECT * FROM KALIBRASYONSONUCLARI WHERE KALIBRASYONID = :KID ORDER BY ID"),
        QStringLiteral("KALIBRASYONSONUCLARI"));
    // :KID takes its value from the ID of the current dtKayit row, so the results shown belong to
    // that record.
    dtSonuc->setMaster(dtKayit, {{QStringLiteral("KID"), QStringLiteral("ID")}});
    connect(dtSonuc, &DataSet::newRecord, this, [this] {
        // The master link filters what is read; the foreign key of a new row is still written
        // here.
        dtSonuc->setValue(QStringLiteral("KALIBRASYONID"), dtKayit->value(QStringLiteral("ID")));
    });
    // Unlike dtSonuc this dataset has no master. ekleriAc sets :KID and opens it, so the PDF
    // contents are not fetched with each record shown.
    dtEk = ekipman::tabloVerisi(
        this,
        QStringLiteral("SELECT ID, KALIBRASYONID, EKTANIMI, EK FROM KALIBRASYONEKLERI WHERE KALIBRASYONID = "
                       ":KID ORDER BY ID"),
        QStringLiteral("KALIBRASYONEKLERI"));
    connect(dtEk, &DataSet::newRecord, this, [this] {
        dtEk->setValue(QStringLiteral("KALIBRASYONID"), dtKayit->value(QStringLiteral("ID")));
    });

    // Only the record and its results are given to the report menu; the attachments are left out.
    rapor_ = raporMenusuEkle({dtKayit, dtSonuc});
    auto* gezgin = kayitGezgini(this, dtKayit);
    silmeSorusu(gezgin, kSilmeSorusu);
    govde()->addWidget(gezgin);
    kart_ = new CardBinding(dtKayit, this);
    sayfalar_ = new QTabWidget(this);
    sayfalar_->addTab(raporSayfasi(), QStringLiteral("Kalibrasyon Raporu"));
    {
        auto* sayfa = new QWidget;
        auto* l = new QVBoxLayout(sayfa);
        const auto k = gezginliIzgara(QString(), dtSonuc,
                                      {{QStringLiteral("REFERANSKODU"), QStringLiteral("Referans Kodu")},
                                       {QStringLiteral("REFERANSTANIMI"), QStringLiteral("Referans Tanımı")},
                                       {QStringLiteral("REFERANSDEGERI"), QStringLiteral("Referans Değeri")},
                                       {QStringLiteral("USTLIMIT"), QStringLiteral("Üst Limit")},
                                       {QStringLiteral("ALTLIMIT"), QStringLiteral("Alt Limit")},
                                       {QStringLiteral("SONUC"), QStringLiteral("Sonuç")},
                                       {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                      sayfa, 1);
        // The box has no title here, as the tab already carries it, so its frame is dropped too.
        k.kutu->setFlat(true);
        silmeSorusu(k.gezgin, kSilmeSorusu);
        l->addWidget(k.kutu);
        sayfalar_->addTab(sayfa, QStringLiteral("Kalibrasyon Sonuçları"));
    }
    {
        auto* sayfa = new QWidget;
        auto* l = new QVBoxLayout(sayfa);
        auto* ac = new QPushButton(QStringLiteral("Ekleri Dosyalarını Aç..."), sayfa);
        connect(ac, &QPushButton::clicked, this, &TfrmKalDeger::ekleriAc);
        l->addWidget(ac, 0, Qt::AlignLeft);
        ekler_ = new kivra::pdf::PdfAttachmentPane(dtEk, QStringLiteral("EKTANIMI"), QStringLiteral("EK"),
                                                   QStringLiteral("Ek Tanımı"), sayfa);
        // The pane leaves messages and dialogs to these two callbacks, which send them through the
        // same Dmo->ui() as the rest of the application.
        ekler_->showError = [](const QString& m) { Dmo->ui().error(m); };
        ekler_->showDialog = [](QDialog* d) { return Dmo->ui().showModal(d); };
        silmeSorusu(ekler_->navigator(), kSilmeSorusu);
        l->addWidget(ekler_, 1);
        sayfalar_->addTab(sayfa, QStringLiteral("Ekler"));
    }
    govde()->addWidget(sayfalar_, 1);
    resize(1100, 680);
}

// Builds the first tab from three blocks bound to kart_: the calibration data, its result and the
// assessor. Fields passed with true as the last argument show looked-up or automatically filled
// values.
QWidget* TfrmKalDeger::raporSayfasi()
{
    auto* sayfa = new QWidget;
    auto* l = new QVBoxLayout(sayfa);
    auto* ust = new QWidget(sayfa);
    ekipman::Alanlar a(ust, kart_);
    a.sutun(0);
    a.secici(QStringLiteral("Cihaz Kodu"), QStringLiteral("CIHAZKODU"), this, [this] { cihazSec(); });
    a.yazi(QStringLiteral("Cihaz Tanımı"), QStringLiteral("CIHAZTANIMI"), true);
    a.tarih(QStringLiteral("Kalibrasyon Tarihi"), QStringLiteral("KALIBRASYONTARIHI"));
    a.yazi(QStringLiteral("Rapor No"), QStringLiteral("RAPORNO"));
    a.sutun(1);
    a.secici(QStringLiteral("Kalibrasyon Firması"), QStringLiteral("FIRMAKODU"), this,
             [this] { firmaSec(); });
    a.yazi(QString(), QStringLiteral("FIRMATANIMI"), true);
    // The texts themselves are stored as codes. cihazSec writes the same field with at most 11
    // characters, and the longer text, "Firma Dışı", has 10, so both fit.
    a.ekle(
        QStringLiteral("Kalibrasyon Yeri"),
        kart_->bindCodes(new QComboBox, QStringLiteral("KALIBRASYONYERI"),
                         ekipman::metinKodlari({QStringLiteral("Firma İçi"), QStringLiteral("Firma Dışı")})));
    a.yazi(QStringLiteral("Açıklama"), QStringLiteral("ACIKLAMA"));
    // Columns 1 and 3 hold the input fields and share the spare width; the label columns keep
    // their own size.
    for (int c : {1, 3})
        a.izgara()->setColumnStretch(c, 1);
    l->addWidget(ust);

    auto* sonuc = new QGroupBox(QStringLiteral("Kalibrasyon Sonucu"), sayfa);
    ekipman::Alanlar b(sonuc, kart_);
    b.sutun(0);
    {
        // The result becomes the device's usage state: "Aktif" or "Pasif", or a text of its own.
        auto* c = new QComboBox;
        c->setEditable(true);
        c->addItems({QStringLiteral("Aktif"), QStringLiteral("Pasif")});
        b.ekle(QStringLiteral("Sonuç"), c, QStringLiteral("KALIBRASYONSONUCU"));
    }
    {
        auto* d = new QDoubleSpinBox;
        // A QDoubleSpinBox stops at 99.99 by default and would clamp larger costs, so the range is
        // widened.
        d->setRange(-1e12, 1e12);
        d->setDecimals(2);
        d->setButtonSymbols(QAbstractSpinBox::NoButtons);
        b.ekle(QStringLiteral("Maaliyet(TL)"), d, QStringLiteral("MAALIYET"));
    }
    {
        auto* aciklama = new QPlainTextEdit;
        kart_->bind(aciklama, QStringLiteral("ACIKAMALAR"));
        b.izgara()->addWidget(new QLabel(QStringLiteral("Açıklama")), 0, 2, Qt::AlignTop);
        // The memo spans rows 0 to 2 beside the two fields on the left. Row 2 takes the spare
        // height, which keeps those fields together at the top.
        b.izgara()->addWidget(aciklama, 0, 3, 3, 1);
    }
    b.izgara()->setRowStretch(2, 1);
    b.izgara()->setColumnStretch(3, 1);
    l->addWidget(sonuc, 1);

    auto* kayit = new QGroupBox(QStringLiteral("Değerlendirme/Kayıt"), sayfa);
    ekipman::Alanlar c(kayit, kart_);
    c.sutun(0);
    c.yazi(QStringLiteral("Sicil No"), QStringLiteral("SICILNO"), true);
    c.yazi(QStringLiteral("Adı"), QStringLiteral("ADI"), true);
    c.sutun(1);
    c.yazi(QStringLiteral("Soyadı"), QStringLiteral("SOYADI"), true);
    c.tarih(QStringLiteral("Zaman"), QStringLiteral("ZAMAN"), true)->setReadOnly(true);
    for (int s : {1, 3})
        c.izgara()->setColumnStretch(s, 1);
    l->addWidget(kayit);
    return sayfa;
}

// Prepares the window for each showing, since the same instance may still carry the tab and
// attachments of an earlier record.
void TfrmKalDeger::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    sayfalar_->setCurrentIndex(0);
    // Attachments of the previous record must not stay visible beside the new one; they return
    // only through ekleriAc.
    dtEk->close();
    // With GirisModu 2 the record KayitID is shown; another mode starts a new record.
    ekipman::kayitAc(this, dtKayit, {dtSonuc}, GirisModu == KayitGoster, KayitID);
}

void TfrmKalDeger::kapanirken()
{
    // Details are closed before the record they depend on.
    for (DataSet* ds : {dtEk, dtSonuc, dtKayit})
        ds->close();
}

bool TfrmKalDeger::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // The form's own guard comes first, and its refusal is final.
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // A result or attachment stores the ID of its calibration, so inserting one needs a saved
    // record. Editing and deleting existing rows need only the base guard.
    if (dataSet != dtKayit && operation == DataSet::Operation::Insert)
        return ustKayitHazir(dtKayit, QStringLiteral("Önce Kalibrasyon Kaydını Kaydediniz..."));
    return true;
}

// Loads and shows the attachments of the current record, and does nothing when there is no row.
void TfrmKalDeger::ekleriAc()
{
    if (dtKayit->currentRow() < 0) return;
    // Pending changes are saved first, because the ID used below must belong to a stored record.
    // If saving fails, the attachments are left as they were.
    if (dtKayit->isEditing() && !kivra::db::postAlone(dtKayit)) return;
    // Closing comes before the new :KID, so the following open() runs the query again for this
    // record.
    dtEk->close();
    dtEk->setParam(QStringLiteral("KID"), dtKayit->value(QStringLiteral("ID")));
    dtEk->open();
    ekler_->showCurrent();
}

// Picks a device and writes its code, name and calibration place together. An empty code from the
// picker leaves the record untouched.
QString TfrmKalDeger::cihazSec()
{
    QString yer;
    const QString kod = ekipman::cihazSec(&yer);
    if (kod.isEmpty()) return {};
    if (!ekipman::satiraYaz(dtKayit, {{QStringLiteral("CIHAZKODU"), kod},
                                      {QStringLiteral("CIHAZTANIMI"), kaliteAramalari().CihazTanimi(kod)},
                                      {QStringLiteral("KALIBRASYONYERI"), yer.left(11)}}))
        return {};
    // The values went straight into the dataset, not through the bound fields, so the card is
    // marked as changed here.
    kart_->setModified(true);
    return kod;
}

// Code and title are written in one call, so the title on screen belongs to the stored firm code.
QString TfrmKalDeger::firmaSec()
{
    QString unvan;
    const QString kod = ekipman::cariSec(&unvan);
    if (!ekipman::satiraYaz(dtKayit,
                            {{QStringLiteral("FIRMAKODU"), kod}, {QStringLiteral("FIRMATANIMI"), unvan}}))
        return {};
    kart_->setModified(true);
    return kod;
}
