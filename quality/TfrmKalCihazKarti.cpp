/*
 * Edits measuring-device cards from CIHAZKARTI and shows the calibrations and SPC records of the
 * current device on two further tabs. dtKart is the shared centre: the list grid, the fields bound
 * through kart_ and both read-only detail sets follow its current row. Edits come back through its
 * fieldChanged signal, which derives the next calibration date, the follow-up person and that
 * person's name. The pickers write into the current row and then mark the card as modified. Card
 * and calibrations open whenever the window is shown, while SPC data is loaded only by its
 * buttons.
 */
#include "TfrmKalCihazKarti.h"
#include "EkipmanParcalari.h"
#include "KaliteServisleri.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>

using kivra::db::DataSet;
using kivra::widgets::CardBinding;
using kivra::widgets::DataGrid;

namespace
{
// Shared by the full list and the single-row select by ID, so both deliver the same joined names.
// The LEFT JOINs keep a card in the list even when its department, location or person is empty or
// unknown.
const QString kKart = QStringLiteral("SELECT C.*, D.DEPARTMANTANIMI, L.LOKASYONTANIMI, P.ADI, P.SOYADI FROM "
                                     "CIHAZKARTI C LEFT JOIN DEPARTMAN D ON "
                                     "D.DEPARTMANKODU = C.KULLANILDIGIDEPARTMAN LEFT JOIN LOKASYON L ON "
                                     "L.LOKASYONKODU = C.LOKASYONKODU LEFT JOIN "
                                     "PERSONEL P ON P.SICILNO = C.KALIBRSYONTAKIPSORUMLUSU");

// Field names are plain ASCII, but captions hold Turkish letters and must be decoded as UTF-8.
QPair<QString, QString> s(const char* alan, const char* baslik)
{
    return {QString::fromLatin1(alan), QString::fromUtf8(baslik)};
}

// A QDoubleSpinBox starts with a range of 0 to 99.99 and two decimals, which would clamp larger or
// negative limits and turn a precision of 0.0025 into 0. The wide range and four decimals keep
// such values.
QDoubleSpinBox* sayi()
{
    auto* d = new QDoubleSpinBox;
    d->setRange(-1e12, 1e12);
    d->setDecimals(4);
    d->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return d;
}
} // namespace

TfrmKalCihazKarti::TfrmKalCihazKarti(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmKalCihazKarti"));
    setWindowTitle(QStringLiteral("Ölçüm Cihaz Kartı"));

    dtKart = ekipman::tabloVerisi(this, kKart + QStringLiteral(" ORDER BY C.CIHAZKODU"),
                                  QStringLiteral("CIHAZKARTI"), kKart + QStringLiteral(" WHERE C.ID = :ID"));
    // The start date comes from the server, so a wrong workstation clock does not shift the
    // calibration schedule.
    connect(dtKart, &DataSet::newRecord, this, [this] {
        dtKart->setValue(QStringLiteral("SONKALIBRASYONTARIHI"), Dmo->SunucuZamani().date());
        dtKart->setValue(QStringLiteral("KALIBRASYONSIKLIGI"), 365);
        dtKart->setValue(QStringLiteral("HATIRLAT"), 0);
    });
    // Derives dependent fields while the row is being edited; changes outside an edit are ignored.
    // A new device type sets the follow-up person, and a change of that person in turn sets the
    // name. The fields written at the end of each path, GELECEKKALIBRASYONTARIHI, ADI and SOYADI,
    // have no branch here, so the handler cannot loop.
    connect(dtKart, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (!dtKart->isEditing()) return;
        if (alan == QLatin1String("KALIBRASYONSIKLIGI") || alan == QLatin1String("SONKALIBRASYONTARIHI"))
            gelecekTarih();
        else if (alan == QLatin1String("CIHAZTIPI"))
            dtKart->setValue(QStringLiteral("KALIBRSYONTAKIPSORUMLUSU"),
                             kaliteAramalari().CihazTipSorumlu(dtKart->text(alan).trimmed()));
        else if (alan == QLatin1String("KALIBRSYONTAKIPSORUMLUSU")) {
            // ADI and SOYADI come from the PERSONEL join, which is evaluated only when the row is
            // selected, so they are filled by hand to match the new person during the edit.
            const AdSoyad ad = Dmo->AdSoyadi(dtKart->text(alan).trimmed());
            dtKart->setValue(QStringLiteral("ADI"), ad.Adi);
            dtKart->setValue(QStringLiteral("SOYADI"), ad.Soyadi);
        }
    });
    // Both signals are needed: starting or ending an insert changes the state, while moving to
    // another card may change only the row.
    connect(dtKart, &DataSet::stateChanged, this, [this] { kodAlanlari(); });
    connect(dtKart, &DataSet::currentRowChanged, this, [this] { kodAlanlari(); });

    // The ID as second sort key gives calibrations of the same day a fixed order.
    const QString kal = QStringLiteral(
        "SELECT K.*, C.UNVANI AS FIRMATANIMI, P.ADI, P.SOYADI FROM KALIBRASYONLAR K LEFT JOIN CARIKART C ON "
        "C.HESAPKODU = K.FIRMAKODU LEFT JOIN PERSONEL P ON P.SICILNO = K.SICILNO WHERE K.CIHAZKODU = "
        ":CIHAZKODU "
        "ORDER BY K.KALIBRASYONTARIHI, K.ID");
    dtKalibrasyon = new DataSet(this);
    dtKalibrasyon->setSelectSql(kal);
    dtKalibrasyon->setReadOnly(true);
    dtKalibrasyon->setMaster(dtKart, {{QStringLiteral("CIHAZKODU"), QStringLiteral("CIHAZKODU")}});
    // No statement is set here; spcAc chooses one on demand, so the SPC grid stays empty until a
    // button is pressed.
    dtSpc = new DataSet(this);
    dtSpc->setReadOnly(true);

    auto* liste = dugmeEkle(QStringLiteral("Cihaz Listesi"));
    connect(liste, &QAction::triggered, this, &TfrmKalCihazKarti::cihazListesi);
    auto* ara = dugmeEkle(QStringLiteral("Ara ve Bul"));
    rapor_ = raporMenusuEkle({dtKart, dtKalibrasyon});

    // Must exist before kartAlanlari is called below, because each field is bound to it as it is
    // created.
    kart_ = new CardBinding(dtKart, this);
    sayfalar_ = new QTabWidget(this);
    {
        auto* sayfa = new QWidget;
        auto* l = new QVBoxLayout(sayfa);
        l->setContentsMargins(2, 2, 2, 2);
        l->addWidget(kayitGezgini(sayfa, dtKart));
        auto* bolme = new QSplitter(Qt::Horizontal, sayfa);
        kartIzgarasi_ = new DataGrid(bolme);
        kartIzgarasi_->setDataSet(dtKart);
        kartIzgarasi_->setColumns({s("CIHAZKODU", "Cihaz Kodu"), s("CIHAZTANIMI", "Cihaz Tanımı")});
        // The grid only selects a card; values are changed in the bound fields beside it.
        kartIzgarasi_->setEditable(false);
        kartIzgarasi_->setSelectionBehavior(QAbstractItemView::SelectRows);
        kartIzgarasi_->setLayoutKey(QStringLiteral("KalCihazKarti"));
        bolme->addWidget(kartIzgarasi_);
        bolme->addWidget(kartAlanlari());
        bolme->setSizes({280, 1000});
        l->addWidget(bolme, 1);
        sayfalar_->addTab(sayfa, QStringLiteral("Cihaz Kartı"));
    }
    {
        auto* g = new DataGrid;
        g->setDataSet(dtKalibrasyon);
        g->setColumns(
            {s("KALIBRASYONTARIHI", "Kalibrasyon Tarihi"), s("KALIBRASYONSONUCU", "Kalibrasyon Sonucu"),
             s("RAPORNO", "Rapor No"), s("KALIBRASYONYERI", "Kalibrasyon Yeri"), s("FIRMAKODU", "Firma Kodu"),
             s("FIRMATANIMI", "Frma Tanımı"), s("MAALIYET", "Maaliyet"), s("SICILNO", "Sicil No"),
             s("ADI", "Adı"), s("SOYADI", "Soyadı"), s("ZAMAN", "Zaman"), s("ACIKLAMA", "Açıklama")});
        g->setEditable(false);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        sayfalar_->addTab(g, QStringLiteral("Kalibrasyonlar"));
    }
    {
        auto* sayfa = new QWidget;
        auto* l = new QVBoxLayout(sayfa);
        auto* dugmeler = new QHBoxLayout;
        auto* spc = new QPushButton(QStringLiteral("SPC Verilerini Aç..."), sayfa);
        auto* online = new QPushButton(QStringLiteral("Online SPC Verilerini Aç..."), sayfa);
        connect(spc, &QPushButton::clicked, this, [this] { spcAc(false); });
        connect(online, &QPushButton::clicked, this, [this] { spcAc(true); });
        dugmeler->addWidget(spc);
        dugmeler->addWidget(online);
        dugmeler->addStretch(1);
        l->addLayout(dugmeler);
        spcIzgarasi_ = new DataGrid(sayfa);
        spcIzgarasi_->setDataSet(dtSpc);
        spcIzgarasi_->setEditable(false);
        spcIzgarasi_->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->addWidget(spcIzgarasi_, 1);
        sayfalar_->addTab(sayfa, QStringLiteral("SPC"));
    }
    // Connected this late because the action was created before the grid that receives it.
    connect(ara, &QAction::triggered, kartIzgarasi_, &DataGrid::showFilterDialog);
    govde()->addWidget(sayfalar_, 1);
    resize(1300, 700);
}

// Lays the fields out in four blocks, each taking a label column and an editor column of one grid,
// so block 3 uses grid columns 6 and 7. Fields are bound to kart_ while they are added. The
// returned scroll area owns the whole panel.
QWidget* TfrmKalCihazKarti::kartAlanlari()
{
    auto* kutu = new QWidget;
    ekipman::Alanlar a(kutu, kart_);
    const auto t = [](const char* m) { return QString::fromUtf8(m); };
    a.sutun(0);
    cihazKodu_ = a.yazi(t("Cihaz Kodu"), QStringLiteral("CIHAZKODU"));
    cihazTanimi_ = a.yazi(t("Cihaz Tanımı"), QStringLiteral("CIHAZTANIMI"));
    a.secici(t("Cihaz Tipi"), QStringLiteral("CIHAZTIPI"), this, [this] { cihazTipiSec(); });
    a.yazi(t("Cihaz Modeli"), QStringLiteral("CIHAZMODELI"));
    a.yazi(t("Marka"), QStringLiteral("MARKA"));
    a.yazi(t("Cihaz Seri No"), QStringLiteral("CIHAZSERINO"));
    {
        auto* yil = new QSpinBox;
        yil->setRange(0, 2999);
        // The special text replaces the minimum value, so a year of 0 looks blank. It is a space
        // because Qt takes an empty string as having no special text.
        yil->setSpecialValueText(QStringLiteral(" "));
        a.ekle(t("İmalat Yılı"), yil, QStringLiteral("IMALATYILI"));
    }
    a.tarih(t("Satın Alma Tarihi"), QStringLiteral("SATINALMATARIHI"));
    a.yazi(t("Fatura No"), QStringLiteral("FATURANO"));

    a.sutun(1);
    a.yazi(t("Ölçüm Birimi"), QStringLiteral("OLCUMBIRIM"));
    a.ekle(t("Min.Ölçüm Değeri"), sayi(), QStringLiteral("MINUMUMOLCUMDEGERI"));
    a.ekle(t("Max.Ölçüm Değeri"), sayi(), QStringLiteral("MAXIMUMOLCUMDEGERI"));
    a.ekle(t("Hassasiyet"), sayi(), QStringLiteral("HASSASIYET"));
    {
        auto* periyot = new QSpinBox;
        // The default maximum of a QSpinBox is 99, which could not hold the 365 days given to a
        // new card.
        periyot->setRange(0, 100000);
        a.ekle(t("Kalibrasyon Periyodu(Gün)"), periyot, QStringLiteral("KALIBRASYONSIKLIGI"));
    }
    a.tarih(t("Son Kalibrasyon Tarihi"), QStringLiteral("SONKALIBRASYONTARIHI"));
    // Read-only because gelecekTarih calculates it from the two fields above.
    a.tarih(t("Gelecek Kalibrasyon Tarihi"), QStringLiteral("GELECEKKALIBRASYONTARIHI"))->setReadOnly(true);
    a.ekle(t("Kalibrasyon Yeri"), kart_->bindCodes(new QComboBox, QStringLiteral("KALIBRASYONYERI"),
                                                   ekipman::metinKodlari({t("Firma İçi"), t("Firma Dışı")})));
    a.ekle(t("Cihaz Kalibresi"), kart_->bindCodes(new QComboBox, QStringLiteral("KALIBRASYONTIPI"),
                                                  ekipman::metinKodlari({t("Doğrulama"), t("Kalibrasyon")})));

    a.sutun(2);
    {
        // Each calibration writes its result here, which may be another text than these two.
        auto* kullanim = new QComboBox;
        kullanim->setEditable(true);
        kullanim->addItems({t("Aktif"), t("Pasif")});
        a.ekle(t("Cihaz Kullanımı"), kullanim, QStringLiteral("CIHAZKULLANIMSEKLI"));
    }
    a.yazi(t("Cihaz Durumu"), QStringLiteral("CIHAZDURUMU"));
    a.yazi(t("Kullanım Yeri"), QStringLiteral("CIHAZKULLANIMYERI"));
    a.secici(t("Kullanılan Bölüm"), QStringLiteral("KULLANILDIGIDEPARTMAN"), this, [this] { bolumSec(); });
    // This name belongs to DEPARTMAN, not to the card; bolumSec writes it together with the code
    // so that the two agree before the row is read again.
    a.yazi({}, QStringLiteral("DEPARTMANTANIMI"), true);
    a.secici(t("Lokasyon"), QStringLiteral("LOKASYONKODU"), this, [this] { lokasyonSec(); });
    a.yazi({}, QStringLiteral("LOKASYONTANIMI"), true);
    a.secici(t("Takip Sorumlusu"), QStringLiteral("KALIBRSYONTAKIPSORUMLUSU"), this,
             [this] { takipSorumlusuSec(); });
    {
        auto* ad = new QWidget;
        auto* l = new QHBoxLayout(ad);
        l->setContentsMargins(0, 0, 0, 0);
        // First name and surname share one cell, so each box is bound here separately and the
        // container is added without a field name.
        for (const char* alan : {"ADI", "SOYADI"}) {
            auto* k = new QLineEdit;
            k->setReadOnly(true);
            l->addWidget(kart_->bind(k, QString::fromLatin1(alan)));
        }
        a.ekle({}, ad);
    }

    a.sutun(3);
    {
        auto* hatirlatma = new QSpinBox;
        hatirlatma->setRange(0, 3650);
        a.ekle(t("Hatırlatma Günü"), hatirlatma, QStringLiteral("HATIRLATMAGUNU"));
    }
    a.ekle({}, new QCheckBox(t("Hatırlat")), QStringLiteral("HATIRLAT"));
    a.yazi(t("Özel Kod I"), QStringLiteral("OZELKODI"));
    a.yazi(t("Özel Kod II"), QStringLiteral("OZELKODII"));
    a.yazi(t("Açıklama"), QStringLiteral("ACIKLAMA"));
    {
        auto* bilgi = new QPlainTextEdit;
        bilgi->setPlaceholderText(t("Bilgi"));
        // Placed directly in the grid because it spans four rows and both columns of the block.
        // The five fields above it take rows 0 to 4, so it covers rows 5 to 8 and ends level with
        // the nine fields of the other blocks. It is bound by hand for the same reason.
        a.izgara()->addWidget(bilgi, a.satir(), 6, 4, 2);
        kart_->bind(bilgi, QStringLiteral("BILGI"));
    }
    // The odd columns hold the editors, so they share the spare width while the label columns keep
    // their natural size.
    for (int c : {1, 3, 5, 7})
        a.izgara()->setColumnStretch(c, 1);
    // Row 9 lies below the nine field rows and absorbs the spare height, which keeps the fields
    // together at the top.
    a.izgara()->setRowStretch(9, 1);
    auto* k = new QScrollArea;
    k->setWidget(kutu);
    k->setWidgetResizable(true);
    k->setFrameShape(QFrame::NoFrame);
    return k;
}

// Resets the window for each showing: first tab, no SPC list left from the previous device, and
// fresh data. The card set opens before the calibrations, whose query takes its device code from
// it.
void TfrmKalCihazKarti::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    sayfalar_->setCurrentIndex(0);
    dtSpc->close();
    dtKart->open();
    dtKalibrasyon->open();
    const int kayit = KayitID;
    const int mod = GirisModu;
    // KayitID is used once: it is copied and cleared, so a later showing without a new value does
    // not jump to this card again.
    KayitID = 0;
    // Only KartGoster with a positive ID searches for a card; in other cases the row stays where
    // opening the set left it.
    if (mod == KartGoster && kayit > 0 && !dtKart->locate(QStringLiteral("ID"), kayit)) {
        Dmo->Mesaj(QStringLiteral("Kayıt Bulunamadı..."));
        // Queued so that the window closes from the event loop after this method has returned; a
        // direct call would reject it while it is still being shown.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
    }
    kodAlanlari();
}

void TfrmKalCihazKarti::kapanirken()
{
    // The dependent sets close before dtKart, so they are not left following a closed master.
    for (DataSet* ds : {dtSpc, dtKalibrasyon, dtKart})
        ds->close();
}

// Adds the period in days to the last calibration date: 10 January with a period of 30 gives 9
// February. A missing date or a null period clears the result, so no outdated due date remains. A
// period of 0 is not null and gives the same day.
void TfrmKalCihazKarti::gelecekTarih()
{
    const QDate son = dtKart->value(QStringLiteral("SONKALIBRASYONTARIHI")).toDate();
    const QVariant gun = dtKart->value(QStringLiteral("KALIBRASYONSIKLIGI"));
    dtKart->setValue(QStringLiteral("GELECEKKALIBRASYONTARIHI"),
                     son.isValid() && !gun.isNull() ? QVariant(son.addDays(gun.toInt())) : QVariant());
}

// Calibrations and SPC records are looked up by CIHAZKODU, so changing the code of an existing
// card would change which records it finds.
void TfrmKalCihazKarti::kodAlanlari()
{
    // The code and name are typed while a new card is being inserted only.
    const bool yeni = dtKart->state() == DataSet::Insert;
    cihazKodu_->setReadOnly(!yeni);
    cihazTanimi_->setReadOnly(!yeni);
}

// Moves to a card chosen in the device list; an empty code means that nothing was chosen.
void TfrmKalCihazKarti::cihazListesi()
{
    const QString kod = ekipman::cihazSec();
    if (kod.isEmpty()) return;
    // Moving leaves the current row, so a pending edit is posted first; if that fails, the cursor
    // stays on the card being edited.
    if (dtKart->isEditing() && !kivra::db::postAlone(dtKart)) return;
    dtKart->locate(QStringLiteral("CIHAZKODU"), kod);
}

// Switches the one SPC set between two sources, so the grid shows either the normal or the online
// list. Both statements take the device code of the current card. The columns are rebuilt on every
// call because they come from whichever result was opened.
void TfrmKalCihazKarti::spcAc(bool online)
{
    // SPC records belong to modules outside this system: the lists come with their columns and no rows.
    dtSpc->close();
    dtSpc->setSelectSql(
        online
            ? QStringLiteral("SELECT * FROM SP_SPCONLINELISTESI WHERE CIHAZKODU = :CIHAZKODU ORDER BY TARIH")
            : QStringLiteral("SELECT * FROM SP_SPCLISTESI WHERE CIHAZKODU = :CIHAZKODU ORDER BY TARIH"));
    // Set again after each change of statement, as it supplies the :CIHAZKODU parameter of the new
    // SELECT.
    dtSpc->setMaster(dtKart, {{QStringLiteral("CIHAZKODU"), QStringLiteral("CIHAZKODU")}});
    dtSpc->open();
    // Captions by field name for both sources, built once on the first call.
    static const QHash<QString, QString> basliklar = {
        {QStringLiteral("ID"), QStringLiteral("No")},
        {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
        {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
        {QStringLiteral("STOKTANIMI"), QStringLiteral("Stok Tanımı")},
        {QStringLiteral("PROSESKODU"), QStringLiteral("Proses Kodu")},
        {QStringLiteral("PROSESTANIMLARI"), QStringLiteral("Proses Tanımı")},
        {QStringLiteral("SPSGRUP"), QStringLiteral("SPC Grup")},
        {QStringLiteral("SPSTANIMI"), QStringLiteral("SPC Tanımı")},
        {QStringLiteral("SPCKRITERI"), QStringLiteral("SPC Kriteri")},
        {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
        {QStringLiteral("NOMINALDEGER"), QStringLiteral("Nominal Değer")},
        {QStringLiteral("USTTOLERANS"), QStringLiteral("Üst Tolerans")},
        {QStringLiteral("ALTTOLERANS"), QStringLiteral("Alt Tolerans")},
        {QStringLiteral("USTLIMIT"), QStringLiteral("Üst Limit")},
        {QStringLiteral("ALTLIMIT"), QStringLiteral("Alt Limit")},
        {QStringLiteral("GRUPGOZLEM"), QStringLiteral("Grup Gözlem")},
        {QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
        {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
        {QStringLiteral("KAYNAK"), QStringLiteral("Kaynak")},
        {QStringLiteral("SPSNO"), QStringLiteral("SPC No")},
        {QStringLiteral("OLCUMSAYISI"), QStringLiteral("Ölçüm Sayısı")},
        {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
        {QStringLiteral("ADISOYADI"), QStringLiteral("Adı Soyadı")},
        {QStringLiteral("CIHAZKODU"), QStringLiteral("Cihaz Kodu")},
        {QStringLiteral("CIHAZTANIMI"), QStringLiteral("Cihaz Tanımı")},
        {QStringLiteral("AKTIF"), QStringLiteral("Aktif")}};
    QList<QPair<QString, QString>> sutunlar;
    // Runs after open, when the result's fields are known, and keeps their order. A field without
    // a caption is shown under its own name: STOKKODU becomes "Stok Kodu", while an unlisted field
    // keeps its raw name instead of an empty heading.
    for (const QString& alan : dtSpc->fieldNames())
        sutunlar.append({alan, basliklar.value(alan, alan)});
    spcIzgarasi_->setColumns(sutunlar);
}

// Writing the type also sets off the fieldChanged handler, which proposes the follow-up person for
// that type. When satiraYaz reports failure, the card is not marked as modified and an empty
// string is returned.
QString TfrmKalCihazKarti::cihazTipiSec()
{
    const QString tip = ekipman::cihazTipiSec();
    if (!ekipman::satiraYaz(dtKart, {{QStringLiteral("CIHAZTIPI"), tip}})) return {};
    kart_->setModified(true);
    return tip;
}

// The picker returns the code and the name together, and both go into the row in one call, so a
// failed write returns before the card is marked as modified.
QString TfrmKalCihazKarti::bolumSec()
{
    QString tanim;
    const QString kod = ekipman::departmanSec(&tanim);
    if (!ekipman::satiraYaz(dtKart, {{QStringLiteral("KULLANILDIGIDEPARTMAN"), kod},
                                     {QStringLiteral("DEPARTMANTANIMI"), tanim}}))
        return {};
    kart_->setModified(true);
    return kod;
}

// Keeps at most the first ten characters of the picked code, so a 12-character code loses its last
// two; the name is looked up with the same shortened code that was stored. The name is written
// only after satiraYaz has succeeded.
QString TfrmKalCihazKarti::lokasyonSec()
{
    const QString kod = ekipman::kodListesindenSec("TfrmServisGirisleri", 11).left(10);
    if (!ekipman::satiraYaz(dtKart, {{QStringLiteral("LOKASYONKODU"), kod}})) return {};
    dtKart->setValue(QStringLiteral("LOKASYONTANIMI"), Dmo->Lokasyon(kod));
    kart_->setModified(true);
    return kod;
}

// Without a current row there is nothing to fill, so the person list is not opened. satiraSec
// receives the set and the field name, so no satiraYaz call follows here; the name fields are left
// to the fieldChanged handler. An empty result leaves the modified mark as it was.
QString TfrmKalCihazKarti::takipSorumlusuSec()
{
    if (dtKart->currentRow() < 0) return {};
    const QString sicil = TfrmPersonelListe::satiraSec(dtKart, QStringLiteral("KALIBRSYONTAKIPSORUMLUSU"));
    if (!sicil.isEmpty()) kart_->setModified(true);
    return sicil;
}
