/*
 * Edits one maintenance request with its failure causes and costs. dtTalep holds a single request
 * and is the master of dtAriza and dtMaliyet; kart_ binds its fields to the widgets of the first
 * two tabs, and the other two tabs are grids over the detail sets. gosterilirken() opens a new or
 * an existing request from GirisModu and KayitID, which the caller sets beforehand. Saving posts
 * the master before the details in one transaction, and a detail row can't be added until the
 * request itself is saved. The selection methods write a picked code into the current row, in most
 * cases with the name that belongs to it.
 */
#include "TfrmBakimTalebi.h"
#include "EkipmanParcalari.h"
#include "KaliteServisleri.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using kivra::db::DataSet;
using kivra::widgets::CardBinding;
using kivra::widgets::DataGrid;
using kivra::widgets::DateBox;

namespace
{
// Selects one request by ID, with the machine's and both persons' names joined in for display. The
// LEFT JOINs keep the request readable when a code has no match. It is passed to tabloVerisi()
// twice: the set's own query already fetches a single row, whereas the detail sets need one query
// by parent and another by their own ID.
const QString kTalep = QStringLiteral(
    "SELECT T.*, M.MAKINATANIMI, A.ADI AS TALEPADI, A.SOYADI AS TALEPSOYADI, B.ADI AS BAKIMADI, B.SOYADI AS "
    "BAKIMSOYADI FROM BAKIMTALEP T LEFT JOIN BAKIMMAKINALARI M ON M.MAKINAKODU = T.MAKINAKODU LEFT JOIN "
    "PERSONEL A "
    "ON A.SICILNO = T.TALEPSICILNO LEFT JOIN PERSONEL B ON B.SICILNO = T.BAKIMSICILNO WHERE T.ID = :ID");

// Created without a parent; the grid layout that receives the box gives it one.
QLineEdit* saltOkunur()
{
    auto* k = new QLineEdit;
    k->setReadOnly(true);
    return k;
}

DateBox* zamanKutusu()
{
    auto* d = new DateBox;
    d->setWithTime(true);
    return d;
}
} // namespace

TfrmBakimTalebi::TfrmBakimTalebi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmBakimTalebi"));
    setWindowTitle(QStringLiteral("Bakım Onarım Talebi"));

    dtTalep = ekipman::tabloVerisi(this, kTalep, QStringLiteral("BAKIMTALEP"), kTalep);
    // A new request: the user asks, now by the server's clock; the number shown is a preview, the database
    // gives the number and the time when the request is saved.
    connect(dtTalep, &DataSet::newRecord, this, [this] {
        // The requester starts as the logged-in user. The names are joined columns, so they are
        // filled by hand here; the query supplies them only once the row is saved and read again.
        const QString sicil = Dmo->Oturum.KullaniciSicilNo;
        const AdSoyad ad = Dmo->AdSoyadi(sicil);
        dtTalep->setValue(QStringLiteral("TALEPSICILNO"), sicil);
        dtTalep->setValue(QStringLiteral("TALEPADI"), ad.Adi);
        dtTalep->setValue(QStringLiteral("TALEPSOYADI"), ad.Soyadi);
        dtTalep->setValue(QStringLiteral("TALEPZAMANI"), Dmo->SunucuZamani());
        // The generated number is cut to its first 15 characters.
        dtTalep->setValue(QStringLiteral("TALEPNO"), Dmo->OtomatikNo(7).left(15));
        // Starts the request as not closed; the check box on the result tab is bound to this
        // field.
        dtTalep->setValue(QStringLiteral("BAKIMOK"), 0);
    });
    // The query finds its row through :ID. A new request gets its ID on saving, so the parameter
    // is set to it afterwards; otherwise a later refresh would look for the earlier value and lose
    // the record.
    connect(dtTalep, &DataSet::posted, this,
            [this] { dtTalep->setParam(QStringLiteral("ID"), dtTalep->value(QStringLiteral("ID"))); });
    const QString ariza = QStringLiteral("SELECT A.*, T.ARIZATANIMI FROM BAKIMARIZAANALIZI A LEFT JOIN "
                                         "BAKIMARIZATANIMLARI T ON T.ARIZAKODU = A.ARIZAKODU");
    dtAriza = ekipman::tabloVerisi(this, ariza + QStringLiteral(" WHERE A.BAKIMID = :TID ORDER BY A.ID"),
                                   QStringLiteral("BAKIMARIZAANALIZI"),
                                   ariza + QStringLiteral(" WHERE A.ID = :ID"));
    // :TID follows the ID of the request, so the set holds the causes of that request alone.
    dtAriza->setMaster(dtTalep, {{QStringLiteral("TID"), QStringLiteral("ID")}});
    // Ties a new cause to the request. islemeIzinVar() refuses the insert until the request is
    // saved, so the ID copied here is that of a stored row.
    connect(dtAriza, &DataSet::newRecord, this,
            [this] { dtAriza->setValue(QStringLiteral("BAKIMID"), dtTalep->value(QStringLiteral("ID"))); });
    const QString maliyet = QStringLiteral("SELECT M.*, G.GRUPTANIMI FROM BAKIMARIZAMALIYET M LEFT JOIN "
                                           "BAKIMMALIYETGRUPTANIM G ON G.GRUPKODU = M.MALIYETKODU");
    dtMaliyet = ekipman::tabloVerisi(
        this, maliyet + QStringLiteral(" WHERE M.BAKIMTALEPID = :TID ORDER BY M.ID"),
        QStringLiteral("BAKIMARIZAMALIYET"), maliyet + QStringLiteral(" WHERE M.ID = :ID"));
    dtMaliyet->setMaster(dtTalep, {{QStringLiteral("TID"), QStringLiteral("ID")}});
    // The same link as for the causes, but in this table the column is named BAKIMTALEPID.
    connect(dtMaliyet, &DataSet::newRecord, this, [this] {
        dtMaliyet->setValue(QStringLiteral("BAKIMTALEPID"), dtTalep->value(QStringLiteral("ID")));
    });

    auto* kaydetDugmesi = dugmeEkle(QStringLiteral("Bakım Talebini Kaydet"),
                                    style()->standardIcon(QStyle::SP_DialogSaveButton));
    connect(kaydetDugmesi, &QAction::triggered, this, &TfrmBakimTalebi::kaydet);
    auto* silDugmesi =
        dugmeEkle(QStringLiteral("Bakım Talebini Sil"), style()->standardIcon(QStyle::SP_TrashIcon));
    connect(silDugmesi, &QAction::triggered, this, &TfrmBakimTalebi::sil);
    rapor_ = raporMenusuEkle({dtTalep, dtAriza});

    // Must exist before the two page builders run, because they bind each field through kart_.
    kart_ = new CardBinding(dtTalep, this);
    sayfalar_ = new QTabWidget(this);
    sayfalar_->addTab(talepSayfasi(), QStringLiteral("Bakım Talebi"));
    sayfalar_->addTab(sonucSayfasi(), QStringLiteral("Bakım Sonucu"));
    {
        auto* sayfa = new QWidget;
        auto* l = new QVBoxLayout(sayfa);
        const auto k = gezginliIzgara(QString(), dtAriza,
                                      {{QStringLiteral("ARIZAKODU"), QStringLiteral("Arıza Kodu")},
                                       {QStringLiteral("ARIZATANIMI"), QStringLiteral("Arıza Tanımı")},
                                       {QStringLiteral("SURE"), QStringLiteral("Süre")},
                                       {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                      sayfa, 1);
        k.kutu->setFlat(true);
        arizaIzgarasi_ = k.izgara;
        // The description is joined from BAKIMARIZATANIMLARI and is not a column of the edited
        // table, so the user changes it by choosing another code.
        arizaIzgarasi_->setReadOnlyFields({QStringLiteral("ARIZATANIMI")});
        ekipman::hucreSecici(arizaIzgarasi_, QStringLiteral("ARIZAKODU"), [this] { return arizaKoduSec(); });
        l->addWidget(k.kutu);
        sayfalar_->addTab(sayfa, QStringLiteral("Arıza Analizi"));
    }
    {
        auto* sayfa = new QWidget;
        auto* l = new QVBoxLayout(sayfa);
        const auto k = gezginliIzgara(QString(), dtMaliyet,
                                      {{QStringLiteral("MALIYETKODU"), QStringLiteral("Maliyet Kodu")},
                                       {QStringLiteral("GRUPTANIMI"), QStringLiteral("Maliyet Tanımı")},
                                       {QStringLiteral("TUTAR"), QStringLiteral("Tutar (TL)")},
                                       {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                      sayfa, 1);
        k.kutu->setFlat(true);
        maliyetIzgarasi_ = k.izgara;
        maliyetIzgarasi_->setReadOnlyFields({QStringLiteral("GRUPTANIMI")});
        // The code cell gets a selector whose callback returns the code written, or an empty
        // string when nothing was chosen.
        ekipman::hucreSecici(maliyetIzgarasi_, QStringLiteral("MALIYETKODU"),
                             [this] { return maliyetKoduSec(); });
        l->addWidget(k.kutu);
        sayfalar_->addTab(sayfa, QStringLiteral("Bakım Maliyetleri"));
    }
    govde()->addWidget(sayfalar_, 1);
    resize(980, 600);
}

QWidget* TfrmBakimTalebi::talepSayfasi()
{
    auto* kutu = new QGroupBox(
        QStringLiteral("Bakım Onarım Talebi (Talepde Bulunan Kişi Tarafından Doldurulacaktır)"));
    auto* g = new QGridLayout(kutu);
    int satir = 0;
    // Puts a widget in the current row and its label in the column to the left, so the label's
    // column must be free. With column 3, the label lands in column 2. An empty caption adds no
    // label, which lets name boxes sit right beside a code: column 2 with width 2 fills columns 2
    // and 3. The row is captured by reference, so each ++satir moves the next calls down.
    const auto ekle = [&](const QString& etiket, QWidget* w, int sutun = 1, int genislik = 1) {
        if (!etiket.isEmpty()) g->addWidget(new QLabel(etiket), satir, sutun - 1);
        g->addWidget(w, satir, sutun, 1, genislik);
    };
    // These boxes can be typed in; the button that seciciKutu() adds is a second way to fill the
    // same field.
    const auto baglaKutu = [this](const QString& alan) { return kart_->bind(new QLineEdit, alan); };
    ekle(QStringLiteral("Makina Kodu"),
         ekipman::seciciKutu(baglaKutu(QStringLiteral("MAKINAKODU")), this, [this] { makinaSec(); }));
    ekle(QString(), kart_->bind(saltOkunur(), QStringLiteral("MAKINATANIMI")), 2, 2);
    ++satir;
    ekle(QStringLiteral("Talepde Bulunan"),
         ekipman::seciciKutu(baglaKutu(QStringLiteral("TALEPSICILNO")), this, [this] { talepEdenSec(); }));
    ekle(QString(), kart_->bind(saltOkunur(), QStringLiteral("TALEPADI")), 2);
    ekle(QString(), kart_->bind(saltOkunur(), QStringLiteral("TALEPSOYADI")), 3);
    ++satir;
    auto* zaman = zamanKutusu();
    // The request time is shown but can't be changed by hand; the newRecord handler fills it from
    // the server's clock.
    zaman->setReadOnly(true);
    ekle(QStringLiteral("Talep Zamanı"), kart_->bind(zaman, QStringLiteral("TALEPZAMANI")));
    ekle(QStringLiteral("Talep No"), kart_->bind(saltOkunur(), QStringLiteral("TALEPNO")), 3);
    ++satir;
    ekle(QStringLiteral("Arızalanma Zamanı"), kart_->bind(zamanKutusu(), QStringLiteral("ARIZAZAMANI")));
    {
        auto* oncelik = new QComboBox;
        // The priority is bound through a fixed list of three texts, so the combo box offers no
        // other value.
        kart_->bindCodes(oncelik, QStringLiteral("ONCELIK"),
                         ekipman::metinKodlari(
                             {QStringLiteral("Yüksek"), QStringLiteral("Orta"), QStringLiteral("Düşük")}));
        ekle(QStringLiteral("Öncelik"), oncelik, 3);
    }
    ++satir;
    ekle(QStringLiteral("Lokasyon Kodu"),
         ekipman::seciciKutu(baglaKutu(QStringLiteral("LOKASYONKODU")), this, [this] { lokasyonSec(); }));
    ++satir;
    ekle(QStringLiteral("Bakım Sorumlusu"), ekipman::seciciKutu(baglaKutu(QStringLiteral("BAKIMSICILNO")),
                                                                this, [this] { bakimSorumlusuSec(); }));
    ekle(QString(), kart_->bind(saltOkunur(), QStringLiteral("BAKIMADI")), 2);
    ekle(QString(), kart_->bind(saltOkunur(), QStringLiteral("BAKIMSOYADI")), 3);
    ++satir;
    g->addWidget(new QLabel(QStringLiteral("Açıklama")), satir, 0, Qt::AlignTop);
    // The text box spans columns 1 to 3, and its row takes the spare height, so the fields above
    // stay compact.
    g->addWidget(kart_->bind(new QPlainTextEdit, QStringLiteral("ARIZAACIKLAMA")), satir, 1, 1, 3);
    g->setRowStretch(satir, 1);
    for (int c : {1, 2, 3})
        g->setColumnStretch(c, 1);
    return kutu;
}

QWidget* TfrmBakimTalebi::sonucSayfasi()
{
    auto* kutu = new QGroupBox(
        QStringLiteral("Bakım Sonucu (Bakımı Gerçekleştiren Kişi Tarafından Doldurulacaktır.)"));
    auto* g = new QGridLayout(kutu);
    g->addWidget(new QLabel(QStringLiteral("Başlama Zamanı")), 0, 0);
    g->addWidget(kart_->bind(zamanKutusu(), QStringLiteral("BAKIMBASLAMA")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Bitiş Zamanı")), 1, 0);
    g->addWidget(kart_->bind(zamanKutusu(), QStringLiteral("BAKIMBITIS")), 1, 1);
    auto* sure = new QSpinBox;
    // Minutes are typed by the user and can't be negative; the value is not derived from the start
    // and end times.
    sure->setRange(0, 10000000);
    g->addWidget(new QLabel(QStringLiteral("Fiili Süre (Dak.)")), 2, 0);
    g->addWidget(kart_->bind(sure, QStringLiteral("FIILISURE")), 2, 1);
    auto* sonuc = new QComboBox;
    kart_->bindCodes(sonuc, QStringLiteral("ISLEMSONUCU"),
                     ekipman::metinKodlari({QStringLiteral("Devam Ediyor"),
                                            QStringLiteral("Arıza Giderildi(Geçici Çözüm)"),
                                            QStringLiteral("Arıza Giderildi(Normal Çözüm)")}));
    g->addWidget(new QLabel(QStringLiteral("Bakım Onarım İşleminin Sonucu")), 3, 0);
    g->addWidget(sonuc, 3, 1);
    g->addWidget(
        kart_->bind(new QCheckBox(QStringLiteral("Bakım Emri Kapatıldı")), QStringLiteral("BAKIMOK")), 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Bakım Onarım Ekip Açıklaması")), 0, 2, Qt::AlignTop);
    // The two text boxes share column 3: this one covers rows 0 to 2, the next one rows 3 to 5.
    // Row 5 has no field on the left and takes the stretch, so the left-hand fields stay together
    // at the top.
    g->addWidget(kart_->bind(new QPlainTextEdit, QStringLiteral("BAKIMACIKLAMA")), 0, 3, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Sonraki Bakım için Öneriler")), 3, 2, Qt::AlignTop);
    g->addWidget(kart_->bind(new QPlainTextEdit, QStringLiteral("SONRAKIBAKIMACIKLAMA")), 3, 3, 3, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(5, 1);
    return kutu;
}

void TfrmBakimTalebi::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    sayfalar_->setCurrentIndex(0);
    // Any mode other than TalepGoster opens a new request. KayitID is passed in either case, so
    // the caller has to set it when an existing request is to be shown.
    ekipman::kayitAc(this, dtTalep, {dtAriza, dtMaliyet}, GirisModu == TalepGoster, KayitID);
}

void TfrmBakimTalebi::kapanirken()
{
    // The details close before the master whose ID they depend on.
    for (DataSet* ds : {dtMaliyet, dtAriza, dtTalep})
        ds->close();
}

// The general right check comes first and can refuse on its own. After that, adding a cause or a
// cost also needs a saved request, since the new row stores the request's ID; otherwise the user
// is told to save first. Changing or deleting detail rows passes without this second test.
bool TfrmBakimTalebi::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet != dtTalep && operation == DataSet::Operation::Insert)
        return ustKayitHazir(dtTalep, QStringLiteral("Önce Bakım Talebini Kaydediniz..."));
    return true;
}

// Posts whatever is still being edited, as one unit on "pData". The request goes first, because
// the causes and costs refer to its ID. The first failed post ends the method before commit(), and
// the modified mark is cleared only after the commit has succeeded, so after a failure the card
// still counts as changed.
bool TfrmBakimTalebi::degisiklikleriKaydet()
{
    kivra::db::TransactionScope birim(QStringLiteral("pData"));
    for (DataSet* ds : {dtTalep, dtAriza, dtMaliyet})
        if (ds->isEditing() && !ds->post()) return false;
    if (!birim.commit()) return false;
    kart_->setModified(false);
    return true;
}

bool TfrmBakimTalebi::kaydet()
{
    // On failure the window stays open with the user's input.
    if (!degisiklikleriKaydet()) return false;
    accept();
    return true;
}

bool TfrmBakimTalebi::sil()
{
    // A request not yet saved has no row to delete, so it is dropped without a question or a right
    // check, and the window closes.
    if (dtTalep->isEditing() && dtTalep->state() == DataSet::Insert) {
        dtTalep->cancel();
        kart_->setModified(false);
        accept();
        return true;
    }
    if (dtTalep->currentRow() < 0 || !islemeIzinVar(dtTalep, DataSet::Operation::Delete)) return false;
    // No is the default button, and answering it leaves open edits untouched.
    if (Dmo->ui().question(QStringLiteral("Bu Kaydı Silmek İstediğinize Eminmisiniz ?..."),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    // Pending edits are dropped after the user has agreed, details first, so that nothing
    // half-entered remains on a request about to be deleted.
    for (DataSet* ds : {dtAriza, dtMaliyet, dtTalep})
        if (ds->isEditing()) ds->cancel();
    // If the delete fails, the window stays open, but the edits cancelled above are already gone.
    if (!kivra::db::removeAlone(dtTalep)) return false;
    kart_->setModified(false);
    accept();
    return true;
}

QString TfrmBakimTalebi::makinaSec()
{
    // The selector's code and name are written together, so the name box matches the new code at
    // once. When satiraYaz() reports that nothing was written, the card is not marked as changed.
    const auto m = ekipman::makinaSec();
    if (!ekipman::satiraYaz(
            dtTalep, {{QStringLiteral("MAKINAKODU"), m.kod}, {QStringLiteral("MAKINATANIMI"), m.tanim}}))
        return {};
    kart_->setModified(true);
    return m.kod;
}

// Shared by the requester and the maintainer. The field name tells satiraSec() which number is
// being chosen; the two name fields are then looked up and filled to match it. An empty number
// means no choice was made, and the names stay as they were.
QString TfrmBakimTalebi::kisiSec(const QString& alan, const QString& adi, const QString& soyadi)
{
    const QString sicil = TfrmPersonelListe::satiraSec(dtTalep, alan);
    if (sicil.isEmpty()) return {};
    const AdSoyad ad = Dmo->AdSoyadi(sicil);
    dtTalep->setValue(adi, ad.Adi);
    dtTalep->setValue(soyadi, ad.Soyadi);
    // The values are set from code and not typed into a box, so the card is marked as changed
    // here.
    kart_->setModified(true);
    return sicil;
}

QString TfrmBakimTalebi::talepEdenSec()
{
    return kisiSec(QStringLiteral("TALEPSICILNO"), QStringLiteral("TALEPADI"), QStringLiteral("TALEPSOYADI"));
}

QString TfrmBakimTalebi::bakimSorumlusuSec()
{
    return kisiSec(QStringLiteral("BAKIMSICILNO"), QStringLiteral("BAKIMADI"), QStringLiteral("BAKIMSOYADI"));
}

QString TfrmBakimTalebi::lokasyonSec()
{
    // The code is cut to 10 characters before it is written, and the shortened code is what the
    // caller gets back.
    const QString kod = ekipman::kodListesindenSec("TfrmServisGirisleri", 11).left(10);
    if (!ekipman::satiraYaz(dtTalep, {{QStringLiteral("LOKASYONKODU"), kod}})) return {};
    kart_->setModified(true);
    return kod;
}

QString TfrmBakimTalebi::arizaKoduSec()
{
    // Needs a current row or a row being entered; otherwise there is nowhere to write the code,
    // and the list is not even opened.
    if (dtAriza->currentRow() < 0 && !dtAriza->isEditing()) return {};
    const QString kod = ekipman::kodListesindenSec("TfrmKazaParametreListeleri", 17);
    // Writes the code alone, unlike the cost selector below, which also fills the description. The
    // card is not marked as changed, since this row belongs to the grid's own set.
    return ekipman::satiraYaz(dtAriza, {{QStringLiteral("ARIZAKODU"), kod}}) ? kod : QString();
}

QString TfrmBakimTalebi::maliyetKoduSec()
{
    if (dtMaliyet->currentRow() < 0 && !dtMaliyet->isEditing()) return {};
    const QString kod = ekipman::kodListesindenSec("TfrmKazaParametreListeleri", 18);
    // Stops before the lookup, so cancelling the list does not search for the name of an empty
    // code.
    if (kod.isEmpty()) return {};
    // GRUPTANIMI is a joined, read-only column, so it is looked up and written with the code;
    // otherwise the grid would show the old description beside the new code until the row is read
    // again.
    return ekipman::satiraYaz(dtMaliyet,
                              {{QStringLiteral("MALIYETKODU"), kod},
                               {QStringLiteral("GRUPTANIMI"), kaliteAramalari().BakimMaliyetTanimi(kod)}})
               ? kod
               : QString();
}
