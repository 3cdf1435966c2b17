/*
 * Builds and runs the window for one production record: a header dataset, eight editable detail
 * lists, a read-only list of process checks, and the actions that fill or clear their rows. The
 * constructor wires everything through signals, so a typed time or item code spreads to minutes,
 * units and totals without a save step in between. Details take their key from the header's
 * current row, which is why the header is opened before them and closed after them. With GirisModu
 * 1 the window finds the production of the day record in KayitID or starts a new one from its
 * data. Bulk work runs in kivra::uretim functions outside the datasets, and the lists are
 * refreshed afterwards to show it.
 */
#include "TfrmUretimTarvo.h"

#include "TfrmDurusListesi.h"
#include "TfrmHurdaTanimi.h"
#include "commercial/TicariServisleri.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "production/rules/GunUretimi.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/PersonelSecimi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using ekipman::Sutunlar;
using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{

// "Verim (%)" of a row: quantity / (net minutes × hourly capacity / 60) × 100.
QString uretimTarvoVerimi(const char* kapasite)
{
    // 6000 is 60 minutes times 100 percent: 50 pieces in 60 net minutes at 100 an hour give 50 *
    // 6000 / (60 * 100) = 50. A missing or zero time or capacity makes the product 0 and the
    // result NULL, which keeps the division from failing. The expression names its columns through
    // X, so a query that uses it must give its main table that alias.
    return QStringLiteral("IIF(COALESCE(X.NETSURE, 0) * COALESCE(X.%1, 0) = 0, NULL, X.MIKTAR * 6000 / "
                          "(X.NETSURE * X.%1)) AS VERIM")
        .arg(QLatin1String(kapasite));
}

// Adds a button on a row of its own at the bottom of a tab's box and returns it for the caller to
// connect. The stretch after it takes the spare width, so the button keeps its natural size at the
// left.
QPushButton* uretimTarvoDugmesi(QWidget* kutu, const QString& baslik)
{
    auto* d = new QPushButton(baslik, kutu);
    // The cast is unchecked: the box must already have a QVBoxLayout, as the boxes from
    // gezginliIzgara are expected to.
    auto* duzen = static_cast<QVBoxLayout*>(kutu->layout());
    auto* satir = new QHBoxLayout;
    satir->addWidget(d);
    satir->addStretch(1);
    duzen->addLayout(satir);
    return d;
}

} // namespace

// The order here matters. The header dataset comes first because detay() binds each list to it,
// the handlers need the lists to exist, and the tabs need both. No dataset is opened here;
// gosterilirken does that.
TfrmUretimTarvo::TfrmUretimTarvo(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmUretimTarvo"));
    setWindowTitle(QStringLiteral("Üretim"));
    konumSaklanmaz();
    araCubugu();

    // One SELECT serves both the full list and the single row found by ID, so a row read again
    // keeps the same columns, the joined URUNTANIMI included.
    const QString uretimSql = QStringLiteral(
        "SELECT U.*, S.STOKCINSI AS URUNTANIMI FROM URETIM U LEFT JOIN STOKKART S ON S.STOKKODU = "
        "U.URUNKODU");
    dtUretim =
        ekipman::tabloVerisi(this, uretimSql + QStringLiteral(" ORDER BY U.ID"), QStringLiteral("URETIM"),
                             uretimSql + QStringLiteral(" WHERE U.ID = :ID"));
    // Handles values written by code as well as typed ones; basliktanSureler depends on that to
    // carry a change of time through to the net minutes.
    connect(dtUretim, &DataSet::fieldChanged, this, &TfrmUretimTarvo::basliktanSureler);

    // STOKKALAN is worked out for each row by a stored procedure from the item code. It is a
    // figure to look at, not a column of URETIMMALZEMELERI.
    dtMalzeme = detay(
        QStringLiteral("SELECT M.*, S.STOKCINSI, (SELECT BAKIYE FROM SP_URETIMSTOKKALAN(M.STOKKODU)) AS "
                       "STOKKALAN FROM URETIMMALZEMELERI M LEFT JOIN STOKKART S ON S.STOKKODU = M.STOKKODU"),
        QStringLiteral("URETIMMALZEMELERI"), QStringLiteral("M"));
    // The table alias is X because the efficiency expression put in for %1 refers to X.NETSURE,
    // X.MIKTAR and the capacity column.
    dtOperasyon = detay(QStringLiteral("SELECT X.*, T.OPERASYONTANIMI, %1 FROM OPERLISTEURETIM X LEFT JOIN "
                                       "OPERASYONTANIM T ON T.OPERASYONKODU = X.OPERASYONKODU")
                            .arg(uretimTarvoVerimi("SAATKAPASITE")),
                        QStringLiteral("OPERLISTEURETIM"), QStringLiteral("X"));
    dtMakina =
        detay(QStringLiteral("SELECT M.*, B.MAKINATANIMI FROM URETIMMAKINA M LEFT JOIN BAKIMMAKINALARI B "
                             "ON B.MAKINAKODU = M.MAKINAKODU"),
              QStringLiteral("URETIMMAKINA"), QStringLiteral("M"));
    // Only the efficiency expression is put in through arg; the resource and employee names come
    // from joins and are shown read-only in the grid.
    dtPersonel =
        detay(QStringLiteral("SELECT X.*, K.KAYNAKTANIMI AS IKATANIMI, P.ADI, P.SOYADI, %1 FROM "
                             "URETIMPERSONEL X LEFT JOIN IKATANIMLARI K ON K.KAYNAKKODU = X.IKAKODU LEFT "
                             "JOIN PERSONEL P ON P.SICILNO = X.SICILNO")
                  .arg(uretimTarvoVerimi("SAATKAPASITE")),
              QStringLiteral("URETIMPERSONEL"), QStringLiteral("X"));
    dtDurus =
        detay(QStringLiteral("SELECT D.*, K.DURUSTANIMI FROM URETIMDURUSLARI D LEFT JOIN URETIMDURUSKODU K "
                             "ON K.DURUSKODU = D.DURUSKODU"),
              QStringLiteral("URETIMDURUSLARI"), QStringLiteral("D"));
    dtFire =
        detay(QStringLiteral("SELECT F.*, S.STOKCINSI FROM URETIMFIREHURDALARI F LEFT JOIN STOKKART S ON "
                             "S.STOKKODU = F.STOKKODU"),
              QStringLiteral("URETIMFIREHURDALARI"), QStringLiteral("F"));
    dtYanUrun = detay(QStringLiteral("SELECT Y.*, S.STOKCINSI AS STOKTANIMI FROM URETIMYANURUN Y LEFT JOIN "
                                     "STOKKART S ON S.STOKKODU = Y.STOKKODU"),
                      QStringLiteral("URETIMYANURUN"), QStringLiteral("Y"));
    dtHurda =
        detay(QStringLiteral("SELECT H.*, S.STOKCINSI, D.STOKCINSI AS DONUSUMSTOKCINSI FROM URETIMHURDA H "
                             "LEFT JOIN STOKKART S ON S.STOKKODU = H.STOKKODU LEFT JOIN STOKKART D ON "
                             "D.STOKKODU = H.DONUSUMSTOKKODU"),
              QStringLiteral("URETIMHURDA"), QStringLiteral("H"));
    // Not made with detay(): the rows are only shown, and their link to the production is
    // HAREKETID rather than URETIMID. The parameter is still named URETIMID, so the master link
    // has the same form as in the other lists.
    dtKontrol = new DataSet(this);
    dtKontrol->setSelectSql(QStringLiteral(
        "SELECT K.ID, K.KONTROLKODU, T.KRITERTANIMI AS KONTROLTANIMI FROM PROSESKONTROLSONUCLARI K "
        "LEFT JOIN GIRISKONTROLTANIMLARI T ON T.KRITERKODU = K.KONTROLKODU "
        "WHERE K.HAREKETID = :URETIMID ORDER BY K.ID"));
    dtKontrol->setReadOnly(true);
    dtKontrol->setMaster(dtUretim, {{QStringLiteral("URETIMID"), QStringLiteral("ID")}});

    // New rows: the header's date on rows that post stock, its times and quantity where a row has them.
    auto baslikDegeri = [this](const char* alan) { return dtUretim->value(QLatin1String(alan)); };
    // The handlers hold ds and baslikDegeri by value because both are locals that are gone when
    // the constructor ends, while the signals go on firing. The header is read at the moment a row
    // is added, so the row gets the date shown then.
    for (DataSet* ds : {dtMalzeme, dtFire, dtYanUrun, dtHurda})
        connect(ds, &DataSet::newRecord, this,
                [ds, baslikDegeri] { ds->setValue(QStringLiteral("TARIH"), baslikDegeri("TARIH")); });
    // On an operation row these writes also reach the time handler further down, which works out
    // the minutes. BITIS follows BASLAMA, so its run sees both times.
    for (DataSet* ds : {dtOperasyon, dtPersonel})
        connect(ds, &DataSet::newRecord, this, [ds, baslikDegeri] {
            for (const char* a : {"BASLAMA", "BITIS", "MIKTAR"})
                ds->setValue(QLatin1String(a), baslikDegeri(a));
        });
    // Labour rows have no handler that turns times into minutes, so the net minutes are copied
    // from the header.
    connect(dtPersonel, &DataSet::newRecord, this, [this, baslikDegeri] {
        dtPersonel->setValue(QStringLiteral("NETSURE"), baslikDegeri("NETSURE"));
    });
    // By-products and scrap start in the header's batch and warehouse; the user can still change
    // both in the row.
    for (DataSet* ds : {dtYanUrun, dtHurda})
        connect(ds, &DataSet::newRecord, this, [ds, baslikDegeri] {
            ds->setValue(QStringLiteral("LOTNO"), baslikDegeri("LOTNO"));
            ds->setValue(QStringLiteral("DEPOKODU"), baslikDegeri("DEPOKODU"));
        });
    // Scrap is by default the product itself. The unit is looked up here because the handler that
    // fills BIRIM from STOKKODU is connected only to materials and wastage.
    connect(dtHurda, &DataSet::newRecord, this, [this, baslikDegeri] {
        dtHurda->setValue(QStringLiteral("STOKKODU"), baslikDegeri("URUNKODU"));
        dtHurda->setValue(QStringLiteral("BIRIM"),
                          ticariAramalari().StokBirimi(dtUretim->text(QStringLiteral("URUNKODU"))));
    });
    // A material's or wastage's unit is its item's.
    for (DataSet* ds : {dtMalzeme, dtFire})
        connect(ds, &DataSet::fieldChanged, this, [ds](const QString& alan) {
            // Writes only while the row is being edited, so a change reported outside an edit does
            // not alter a stored row. Changing the item replaces a unit typed earlier.
            if (alan == QStringLiteral("STOKKODU") && ds->isEditing())
                ds->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(ds->text(alan)));
        });
    // Operation and stop times give their minutes; breaks are an operation's stop minutes.
    for (DataSet* ds : {dtOperasyon, dtDurus})
        connect(ds, &DataSet::fieldChanged, this, [ds, this](const QString& alan) {
            // Lets through only the two times. The minutes written below report their own field
            // names, which stop here, so the handler does not set itself off again.
            if ((alan != QStringLiteral("BASLAMA") && alan != QStringLiteral("BITIS")) || !ds->isEditing())
                return;
            const QDateTime bas = ds->value(QStringLiteral("BASLAMA")).toDateTime(),
                            bit = ds->value(QStringLiteral("BITIS")).toDateTime();
            // The breaks between the two times are looked up first and passed in, so gross, net
            // and break minutes come from one calculation over the same interval.
            const auto s = kivra::uretim::gunUretimSuresi(bas, bit, Dmo->Dinlenme(bas, bit));
            ds->setValue(QStringLiteral("BRUTSURE"), s.brut);
            ds->setValue(QStringLiteral("NETSURE"), s.net);
            // Only operation rows have their stop minutes filled from the breaks; a stop row takes
            // just its gross and net time.
            if (ds == dtOperasyon) ds->setValue(QStringLiteral("DURUSSURE"), s.mola);
        });
    // The database keeps the header's stop minutes and scrap total; the header and the labour rows are read
    // again.
    for (DataSet* ds : {dtDurus, dtHurda})
        connect(ds, &DataSet::posted, this, [this] {
            // Queued so that the refresh runs from the event loop, after the post that raised the
            // signal has finished, and not inside it.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Checked when the queued call runs, not when it was queued, because an edit
                    // of the header may have begun in between. Unsaved header values are then left
                    // alone.
                    if (dtUretim->isEditing()) return;
                    dtUretim->refresh();
                    dtPersonel->refresh();
                },
                Qt::QueuedConnection);
        });

    // Header.
    kart = new kivra::widgets::CardBinding(dtUretim, this);
    auto* baslik = new QWidget(this);
    auto* baslikDuzen = new QHBoxLayout(baslik);
    baslikDuzen->setContentsMargins(0, 0, 0, 0);
    // Makes a titled box in the header row and returns a helper that adds bound fields to it.
    // Capturing by reference is fine because the lambda is called only inside this constructor.
    // Each box also goes into gruplar_, through which the whole header is enabled or disabled.
    auto grup = [&](const QString& ad) {
        auto* g = new QGroupBox(ad, baslik);
        gruplar_ << g;
        baslikDuzen->addWidget(g);
        return ekipman::Alanlar(g, kart);
    };
    // COALESCE is needed because joining text with NULL gives NULL: a warehouse 01 without a name
    // would otherwise show an empty entry instead of its code.
    auto depolar = new DataSet(this);
    depolar->setSelectSql(
        QStringLiteral("SELECT DEPOKODU, DEPOKODU || ' ' || COALESCE(DEPOTANIMI, '') AS TANIM "
                       "FROM DEPOTANIMLARI ORDER BY DEPOKODU"));
    depolar->setReadOnly(true);
    // The warehouses are read when the header opens, so the combo has its entries once the window
    // is shown. Using depolar as the context object ends the connection with the dataset.
    connect(dtUretim, &DataSet::opened, depolar, [depolar] { depolar->open(); });
    {
        auto a = grup(QStringLiteral("Sipariş ile İlgili"));
        a.tarih(QStringLiteral("Üretim Tarihi"), QStringLiteral("TARIH"));
        a.yazi(QStringLiteral("Sipariş No"), QStringLiteral("SIPARISNO"), true);
    }
    {
        auto a = grup(QStringLiteral("Ürün ile İlgili"));
        a.yazi(QStringLiteral("Ürün Kodu"), QStringLiteral("URUNKODU"), true);
        a.yazi(QStringLiteral("Ürün Cinsi"), QStringLiteral("URUNTANIMI"), true);
        a.yazi(QStringLiteral("Lot/Sarj No/Seri No"), QStringLiteral("LOTNO"));
        a.yazi(QStringLiteral("Seri No"), QStringLiteral("OTOLOTNO"), true);
        // The combo shows the code and name together from TANIM, while the header keeps only
        // DEPOKODU.
        a.ekle(QStringLiteral("Depo Kodu"),
               kart->bindLookup(new QComboBox, QStringLiteral("DEPOKODU"), depolar,
                                QStringLiteral("DEPOKODU"), QStringLiteral("TANIM")));
        a.yazi(QStringLiteral("Ürün Grubu"), QStringLiteral("GRUPKODU"));
        a.yazi(QStringLiteral("Özel Kod"), QStringLiteral("OZELKOD"));
        a.yazi(QStringLiteral("Özel Kod II"), QStringLiteral("OZELKODII"));
        a.yazi(QStringLiteral("Evrak No"), QStringLiteral("EVRAKNO"));
    }
    {
        auto a = grup(QStringLiteral("Zaman Parametreleri"));
        a.ekle(QStringLiteral("Vardiya"),
               kart->bindCodes(
                   new QComboBox, QStringLiteral("VARDIYANO"),
                   ekipman::metinKodlari({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})));
        for (auto* t : {a.tarih(QStringLiteral("Başlama Zamanı"), QStringLiteral("BASLAMA"), true),
                        a.tarih(QStringLiteral("Bitiş Zamanı"), QStringLiteral("BITIS"), true)})
            t->setMinimumWidth(150);
        a.yazi(QStringLiteral("Brüt Süre(dak)"), QStringLiteral("BRUTSURE"));
        a.yazi(QStringLiteral("Net Süre(dak)"), QStringLiteral("NETSURE"));
        a.yazi(QStringLiteral("Mola"), QStringLiteral("MOLA"), true);
        a.yazi(QStringLiteral("Duruş"), QStringLiteral("DURUSSURE"), true);
    }
    {
        auto a = grup(QStringLiteral("Üretim ve Proses"));
        a.yazi(QStringLiteral("Üretim Miktarı"), QStringLiteral("MIKTAR"));
        a.yazi(QStringLiteral("Hatalı(Hurda Miktar)"), QStringLiteral("HATALIMIKTAR"), true);
        a.yazi(QStringLiteral("Birim"), QStringLiteral("BIRIM"), true);
    }
    {
        auto a = grup(QStringLiteral("Açıklama"));
        a.ekle({}, new QPlainTextEdit, QStringLiteral("ACIKLAMA"));
    }
    // The header is typed only while it is inserted.
    connect(dtUretim, &DataSet::stateChanged, this, [this](DataSet::State s) {
        // Editing a stored record counts as not inserting, so its boxes stay disabled too. A new
        // header group must be made with grup() to follow this rule.
        for (QGroupBox* g : gruplar_)
            g->setEnabled(s == DataSet::Insert);
    });
    auto* gezgin = kayitGezgini(this, dtUretim);
    govde()->addWidget(gezgin);
    govde()->addWidget(baslik);

    // Details.
    sekmeler = new QTabWidget(this);
    // Builds one detail tab: a grid with its navigator, a question before deletion, and editing
    // inside the cells. Fields in salt are shown but cannot be typed, which suits columns that
    // come from joins or calculations. The parts are returned so that callers can add buttons or
    // cell pickers to the same tab.
    auto sekme = [this](const QString& ad, DataSet* ds, const Sutunlar& sutunlar,
                        const QStringList& salt = {}, const QString& kutuAdi = {}) {
        const auto g = gezginliIzgara(kutuAdi, ds, sutunlar, nullptr, 1);
        silmeSorusu(g.gezgin);
        g.izgara->setEditable(true);
        g.izgara->setReadOnlyFields(salt);
        sekmeler->addTab(g.kutu, ad);
        return g;
    };
    // The item name and the remaining stock are the read-only columns, since they come from the
    // item card and the stored procedure. The unit is filled from the item but can be overtyped
    // here.
    const auto malzeme = sekme(QStringLiteral("Malzeme"), dtMalzeme,
                               {{QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                                {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                                {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                {QStringLiteral("LOTNO"), QStringLiteral("Batch No")},
                                {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                {QStringLiteral("STOKKALAN"), QStringLiteral("Stokta Kalan Miktarı")},
                                {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")},
                                {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")}},
                               {QStringLiteral("STOKCINSI"), QStringLiteral("STOKKALAN")},
                               QStringLiteral("Üretimde Kullanılan Malzemeler"));
    connect(
        uretimTarvoDugmesi(malzeme.kutu, QStringLiteral("Üretimi Kaydet ve Üretim Malzemelerini Kullan...")),
        &QPushButton::clicked, this, &TfrmUretimTarvo::malzemeleriKullan);
    sekme(QStringLiteral("Operasyon"), dtOperasyon,
          {{QStringLiteral("OPERASYONKODU"), QStringLiteral("Operasyon Kodu")},
           {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("Operasyon Tanımı")},
           {QStringLiteral("SAATKAPASITE"), QStringLiteral("Saatlik Kapasite")},
           {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
           {QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
           {QStringLiteral("BITIS"), QStringLiteral("Bitiş")},
           {QStringLiteral("BRUTSURE"), QStringLiteral("Brüt Süre")},
           {QStringLiteral("DURUSSURE"), QStringLiteral("Duruş Süre")},
           {QStringLiteral("NETSURE"), QStringLiteral("Net Süre")},
           {QStringLiteral("VERIM"), QStringLiteral("Verim (%)")}},
          {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("VERIM")});
    sekme(QStringLiteral("Makina"), dtMakina,
          {{QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
           {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")},
           {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
          {QStringLiteral("MAKINATANIMI")});
    // Names and efficiency are read-only because the query derives them; the codes, times,
    // minutes, capacity and quantity are the row's own values.
    const auto personel = sekme(QStringLiteral("Personel"), dtPersonel,
                                {{QStringLiteral("IKAKODU"), QStringLiteral("IKA Kodu")},
                                 {QStringLiteral("IKATANIMI"), QStringLiteral("IKA Tanımı")},
                                 {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                 {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                 {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                                 {QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
                                 {QStringLiteral("BITIS"), QStringLiteral("Bitiş")},
                                 {QStringLiteral("SAATKAPASITE"), QStringLiteral("Saat Kapasite")},
                                 {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                 {QStringLiteral("BRUTSURE"), QStringLiteral("Brüt Süre")},
                                 {QStringLiteral("NETSURE"), QStringLiteral("Net Süre")},
                                 {QStringLiteral("VERIM"), QStringLiteral("Verim (%)")}},
                                {QStringLiteral("IKATANIMI"), QStringLiteral("ADI"), QStringLiteral("SOYADI"),
                                 QStringLiteral("VERIM")});
    // The picker hands back the text the cell should hold. If no employee is chosen, that is the
    // number already in the row, so cancelling changes nothing.
    ekipman::hucreSecici(personel.izgara, QStringLiteral("SICILNO"), [this] {
        const PersonelSecimi p = personelSec();
        if (p.secildi && ekipman::satiraYaz(dtPersonel, {{QStringLiteral("SICILNO"), p.SicilNo}})) {
            // ADI and SOYADI come from the join with PERSONEL, so a newly picked number does not
            // bring them until the row is read again. They are set by hand to show the name at
            // once, and only after the number could be written.
            dtPersonel->setValue(QStringLiteral("ADI"), p.Adi);
            dtPersonel->setValue(QStringLiteral("SOYADI"), p.Soyadi);
        }
        return dtPersonel->text(QStringLiteral("SICILNO"));
    });
    const auto durus = sekme(QStringLiteral("Duruşlar"), dtDurus,
                             {{QStringLiteral("DURUSKODU"), QStringLiteral("Durus Kodu")},
                              {QStringLiteral("DURUSTANIMI"), QStringLiteral("Duruş Tanımı")},
                              {QStringLiteral("BASLAMA"), QStringLiteral("Başlama")},
                              {QStringLiteral("BITIS"), QStringLiteral("Bitiş")},
                              {QStringLiteral("BRUTSURE"), QStringLiteral("Brut Sure")},
                              {QStringLiteral("NETSURE"), QStringLiteral("Net Süre")}},
                             {QStringLiteral("DURUSTANIMI")});
    // durusSec writes the chosen code into the row itself, so the callback only reads the field
    // afterwards. Without a choice it returns the old code.
    ekipman::hucreSecici(durus.izgara, QStringLiteral("DURUSKODU"), [this] {
        durusSec();
        return dtDurus->text(QStringLiteral("DURUSKODU"));
    });
    // Opens the stop codes with GirisModu 1 and reads no result. The cell picker opens the same
    // form with GirisModu 2 and does take a selection, so the mode must be set before each
    // opening.
    connect(uretimTarvoDugmesi(durus.kutu, QStringLiteral("Duruş Kod Tanımları")), &QPushButton::clicked,
            this, [] {
                auto* w = Dmo->form<TfrmDurusListesi>();
                w->GirisModu = 1;
                yetkiyleAc(w);
            });
    // Unlike in the materials tab, BIRIM is read-only here: it comes only from the item code
    // through the STOKKODU handler.
    const auto fire =
        sekme(QStringLiteral("Fireler"), dtFire,
              {{QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
               {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
               {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cins")},
               {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
               {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
               {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
               {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
               {QStringLiteral("EVRAKNO"), QStringLiteral("Evrak No")},
               {QStringLiteral("LOTNO"), QStringLiteral("Batch No")}},
              {QStringLiteral("STOKCINSI"), QStringLiteral("GRUPKODU"), QStringLiteral("BIRIM")},
              QStringLiteral("Üretimde Çıkan Hurda Miktarları"));
    connect(uretimTarvoDugmesi(fire.kutu, QStringLiteral("Fireler için Üretim Agacından Aktar...")),
            &QPushButton::clicked, this, &TfrmUretimTarvo::fireleriAktar);
    connect(uretimTarvoDugmesi(fire.kutu, QStringLiteral("\"Miktarı 0\" olanları Sil...")),
            &QPushButton::clicked, this, &TfrmUretimTarvo::sifirFireleriSil);
    sekme(QStringLiteral("Yan Ürün"), dtYanUrun,
          {{QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
           {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
           {QStringLiteral("STOKTANIMI"), QStringLiteral("Stok Tanımı")},
           {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
           {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")}},
          {QStringLiteral("STOKTANIMI")});
    // A scrap row can name a second item it is turned into, with its own quantity and unit. Both
    // item names come from separate joins with STOKKART, so both are read-only.
    const auto hurda = sekme(QStringLiteral("Ürün Hurda"), dtHurda,
                             {{QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                              {QStringLiteral("HURDAKODU"), QStringLiteral("Hurda Kodu")},
                              {QStringLiteral("DEPOKODU"), QStringLiteral("Depo Kodu")},
                              {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                              {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                              {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                              {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                              {QStringLiteral("LOTNO"), QStringLiteral("Batch No")},
                              {QStringLiteral("DONUSUMSTOKKODU"), QStringLiteral("Dönüşüm Kodu")},
                              {QStringLiteral("DONUSUMSTOKCINSI"), QStringLiteral("Dönüşüm Stok Cinsi")},
                              {QStringLiteral("DONUSUMMIKTAR"), QStringLiteral("Donuşüm Miktarı")},
                              {QStringLiteral("DONUSUMBIRIM"), QStringLiteral("Dönüşüm Birimi")}},
                             {QStringLiteral("STOKCINSI"), QStringLiteral("DONUSUMSTOKCINSI")});
    // Works as in the stops tab: hurdaSec changes the row and the callback returns what the field
    // then holds.
    ekipman::hucreSecici(hurda.izgara, QStringLiteral("HURDAKODU"), [this] {
        hurdaSec();
        return dtHurda->text(QStringLiteral("HURDAKODU"));
    });
    connect(uretimTarvoDugmesi(hurda.kutu, QStringLiteral("Hurda Kod Tanımları")), &QPushButton::clicked,
            this, [] {
                auto* w = Dmo->form<TfrmHurdaTanimi>();
                w->GirisModu = 1;
                yetkiyleAc(w);
            });
    // Built by hand because sekme() would add a navigator and make the grid editable, while this
    // list is read-only.
    auto* kontrolKutusu = new QGroupBox(QStringLiteral("Kontrol Kriterleri"));
    auto* kontrolDuzen = new QVBoxLayout(kontrolKutusu);
    auto* gridKontrol = new DataGrid(kontrolKutusu);
    gridKontrol->setDataSet(dtKontrol);
    gridKontrol->setColumns({{QStringLiteral("KONTROLKODU"), QStringLiteral("Kontrol Kodu")},
                             {QStringLiteral("KONTROLTANIMI"), QStringLiteral("Kontrol Tanımı")}});
    kontrolDuzen->addWidget(gridKontrol);
    sekmeler->addTab(kontrolKutusu, QStringLiteral("Proses Kontroller"));
    // The stretch of 1 gives the tabs the extra height when the window grows; the navigator and
    // header are added without one.
    govde()->addWidget(sekmeler, 1);
    resize(1300, 720);
}

// Makes one detail list of the current production. The caller passes a SELECT without WHERE, since
// two endings are added here: one for all rows of the production, one for a single row by ID. With
// takma M the first reads WHERE M.URETIMID = :URETIMID ORDER BY M.ID. The alias must be the one
// the SELECT gives its main table.
DataSet* TfrmUretimTarvo::detay(const QString& select, const QString& tablo, const QString& takma)
{
    // arg applies only to the added ending, not to the caller's SELECT, so a %1 in that SELECT
    // must already have been filled in.
    DataSet* ds = ekipman::tabloVerisi(
        this, select + QStringLiteral(" WHERE %1.URETIMID = :URETIMID ORDER BY %1.ID").arg(takma), tablo,
        select + QStringLiteral(" WHERE %1.ID = :ID").arg(takma));
    ds->setMaster(dtUretim, {{QStringLiteral("URETIMID"), QStringLiteral("ID")}});
    // Gives each new row its link to the production. This is connected before the constructor's
    // own newRecord handlers, and Qt runs slots in the order of connection, so the key is set
    // before the default values.
    connect(ds, &DataSet::newRecord, this,
            [this, ds] { ds->setValue(QStringLiteral("URETIMID"), uretimId()); });
    return ds;
}

// The lists that are opened, refreshed and closed together. The read-only dtKontrol belongs here
// as well; a new detail list left out would never be opened.
QList<DataSet*> TfrmUretimTarvo::detaylar() const
{
    return {dtMalzeme, dtOperasyon, dtMakina, dtPersonel, dtDurus, dtFire, dtYanUrun, dtHurda, dtKontrol};
}

// Gives 0 when there is no current row, and also when the ID is still empty, because an empty
// value converts to 0. The actions take 0 or less to mean that there is no stored production to
// work on.
int TfrmUretimTarvo::uretimId() const
{
    return dtUretim->currentRow() < 0 ? 0 : dtUretim->value(QStringLiteral("ID")).toInt();
}

// The header's minutes follow its times, breaks and stops; the labour rows follow its net minutes.
void TfrmUretimTarvo::basliktanSureler(const QString& alan)
{
    // Moving between records or reading them must not recalculate stored minutes, so only a header
    // being edited is handled. The work goes in steps: a time sets breaks and gross minutes, those
    // set the net minutes, and the net minutes lead to the labour rows.
    if (!dtUretim->isEditing()) return;
    if (alan == QStringLiteral("BASLAMA") || alan == QStringLiteral("BITIS")) {
        const QDateTime bas = dtUretim->value(QStringLiteral("BASLAMA")).toDateTime(),
                        bit = dtUretim->value(QStringLiteral("BITIS")).toDateTime();
        // These two writes come back to this method as changes of MOLA and BRUTSURE and give the
        // net minutes in the branch below. The second one leaves NETSURE based on both new values.
        dtUretim->setValue(QStringLiteral("MOLA"), Dmo->Dinlenme(bas, bit));
        dtUretim->setValue(QStringLiteral("BRUTSURE"), kivra::uretim::dakikaFarki(bas, bit));
    } else if (alan == QStringLiteral("BRUTSURE") || alan == QStringLiteral("MOLA") ||
               alan == QStringLiteral("DURUSSURE")) {
        // With 510 gross minutes, 30 of breaks and 20 of stops the net time is 460. Empty fields
        // count as 0, so the result is usable before all three are filled.
        dtUretim->setValue(QStringLiteral("NETSURE"),
                           dtUretim->value(QStringLiteral("BRUTSURE")).toInt() -
                               dtUretim->value(QStringLiteral("MOLA")).toInt() -
                               dtUretim->value(QStringLiteral("DURUSSURE")).toInt());
    } else if (alan == QStringLiteral("NETSURE") && dtPersonel->isOpen() && !dtPersonel->isEditing()) {
        // Skipped while the list is closed or one of its rows is being edited, so that a row the
        // user is typing is not reread under them.
        dtPersonel->refresh();
    }
}

void TfrmUretimTarvo::gosterilirken()
{
    // The details take their key from the header's current row, so the header has to be open
    // before them.
    dtUretim->open();
    for (DataSet* ds : detaylar())
        ds->open();
    sekmeler->setCurrentIndex(0);
    // In other modes the window simply stays on the list it has opened. What follows treats
    // KayitID as a day record, not as the ID of a production.
    if (GirisModu != 1) return;
    const int gunId = KayitID;
    QString hata;
    // The result has three cases: negative is a failure with its text in hata, positive is the ID
    // of the production already made for this day, and 0 means there is none yet.
    const int mevcut = kivra::uretim::gunUretimi(QStringLiteral("pData"), gunId, &hata);
    if (mevcut < 0) {
        Dmo->ui().error(hata);
        return;
    }
    if (mevcut > 0) {
        // Going to the existing production instead of adding one keeps reopening the same day from
        // starting a second record.
        dtUretim->locate(QStringLiteral("ID"), mevcut);
        return;
    }
    kivra::uretim::GunUretimBasligi b;
    if (!kivra::uretim::gunUretimBasligi(QStringLiteral("pData"), gunId, b, &hata)) {
        Dmo->Mesaj(hata);
        // The window is still being shown at this point, so closing it is queued and happens once
        // the event loop runs again.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    if (!dtUretim->append()) return;
    // The order of the fields counts. Writing BASLAMA and BITIS makes basliktanSureler fill the
    // breaks and gross minutes by itself; MOLA and BRUTSURE come after them so that the day's own
    // figures replace those. Each of the two also recalculates NETSURE, which is therefore not in
    // the list.
    const QList<QPair<const char*, QVariant>> degerler = {
        {"URUNKODU", b.urunKodu}, {"BIRIM", b.birim},       {"TARIH", b.tarih},    {"MIKTAR", b.miktar},
        {"BASLAMA", b.baslama},   {"BITIS", b.bitis},       {"YMGUNID", b.gunId},  {"YMTARVOID", b.planId},
        {"DEPOKODU", b.depoKodu}, {"OTOLOTNO", b.otoLotNo}, {"MOLA", b.sure.mola}, {"BRUTSURE", b.sure.brut},
    };
    for (const auto& [alan, deger] : degerler)
        dtUretim->setValue(QLatin1String(alan), deger);
    // URUNTANIMI comes from a join that has not been run for an unsaved row, so the product name
    // is looked up and set for display.
    dtUretim->setValue(QStringLiteral("URUNTANIMI"), ticariAramalari().StokCinsi(b.urunKodu));
    // The batch of a numbered series is a preview; the series gives it when the production is saved.
    if (b.otoLotNo.toInt() > 0)
        dtUretim->setValue(QStringLiteral("LOTNO"), Dmo->OtomatikNo(b.otoLotNo.toInt()));
}

// Closes in the reverse order of opening, so no detail list is open on a header that is already
// closed.
void TfrmUretimTarvo::kapanirken()
{
    for (DataSet* ds : detaylar())
        ds->close();
    dtUretim->close();
}

// Saves the production if needed and fills its rows in one transaction, then reads everything
// again.
void TfrmUretimTarvo::malzemeleriKullan()
{
    // A header still being edited is accepted even without an ID, because the post below stores it
    // first. Only the lack of both ends the action.
    if (!dtUretim->isEditing() && uretimId() <= 0) return;
    if (!islemeIzinVar(dtMalzeme, DataSet::Operation::Insert)) return;
    kivra::uretim::UretimDolumu d;
    {
        // The post and the filling share this scope, so a production is not stored without its
        // materials when the filling fails. The block closes before the error is shown, which
        // keeps the transaction from staying open behind a message box.
        kivra::db::TransactionScope birim;
        if (dtUretim->isEditing() && !dtUretim->post()) return;
        // uretimId() is read after the post, since a new production has no ID before it.
        d = kivra::uretim::gunUretiminiDoldur(QStringLiteral("pData"), uretimId());
        // commit is tried only when the filling succeeded, because the condition stops at the
        // first failure. A failed commit is turned into the same error state, so one check after
        // the block covers both cases.
        if (d.durum != kivra::uretim::UretimDolumu::Tamam || !birim.commit()) {
            // The message of the filling is kept if there is one; otherwise the transaction's last
            // error is shown.
            if (d.hata.isEmpty()) d.hata = birim.lastError();
            d.durum = kivra::uretim::UretimDolumu::Hata;
        }
    }
    if (d.durum != kivra::uretim::UretimDolumu::Tamam) {
        Dmo->ui().error(d.hata);
        return;
    }
    // The header comes first because the details are read by its ID. All lists are refreshed,
    // since the filling may have written to more than the materials.
    dtUretim->refresh();
    for (DataSet* ds : detaylar())
        ds->refresh();
}

void TfrmUretimTarvo::fireleriAktar()
{
    // The rows are attached to a stored production, so an unsaved one is turned away here; unlike
    // malzemeleriKullan, this action does not save the header.
    if (uretimId() <= 0 || !islemeIzinVar(dtFire, DataSet::Operation::Insert)) return;
    // A wastage row still being typed is saved first, as the refresh at the end rereads the list.
    // If it cannot be saved, nothing is transferred.
    if (dtFire->isEditing() && !kivra::db::postAlone(dtFire)) return;
    const auto d = kivra::uretim::gunFireleriniAktar(QStringLiteral("pData"), uretimId());
    // An error does not end the method: both lists are read again either way, so the grids show
    // what the database holds.
    if (d.durum != kivra::uretim::UretimDolumu::Tamam) Dmo->ui().error(d.hata);
    dtMalzeme->refresh();
    dtFire->refresh();
}

void TfrmUretimTarvo::sifirFireleriSil()
{
    // Asks for the delete right, not the insert right, because the action only removes rows.
    if (uretimId() <= 0 || !islemeIzinVar(dtFire, DataSet::Operation::Delete)) return;
    // An open edit is dropped rather than saved, so values typed but not yet posted in the current
    // row are lost when this is used.
    if (dtFire->isEditing()) dtFire->cancel();
    QString hata;
    // Only a negative result is a failure; 0 is not reported as an error.
    if (kivra::uretim::sifirFireleriSil(QStringLiteral("pData"), uretimId(), &hata) < 0)
        Dmo->ui().error(hata);
    dtFire->refresh();
}

// Opens the list of stop codes for choosing and puts the choice into the current stop row. SecimOK
// is read straight after yetkiyleAc, so this relies on that call returning only when the user has
// finished.
void TfrmUretimTarvo::durusSec()
{
    auto* w = Dmo->form<TfrmDurusListesi>();
    w->GirisModu = 2;
    yetkiyleAc(w);
    // Any other value of SecimOK leaves the row untouched, which is what lets the cell picker
    // return the old code.
    if (w->SecimOK == 1) ekipman::satiraYaz(dtDurus, {{QStringLiteral("DURUSKODU"), w->DurusKodu()}});
}

// The same steps as durusSec, for the scrap codes and the current scrap row. GirisModu must be 2
// before the form opens, because the button on the tab opens this form with 1.
void TfrmUretimTarvo::hurdaSec()
{
    auto* w = Dmo->form<TfrmHurdaTanimi>();
    w->GirisModu = 2;
    yetkiyleAc(w);
    if (w->SecimOK == 1) ekipman::satiraYaz(dtHurda, {{QStringLiteral("HURDAKODU"), w->HurdaKodu()}});
}
