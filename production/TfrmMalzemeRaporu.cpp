/*
 * Shows the stored material plans above and, for the current one, its requirement, its
 * semi-finished items and its purchase orders on three tabs below. The two requirement lists
 * follow the plan as details, while the orders are loaded on request and emptied when the current
 * plan changes. durum_, read at each showing, supplies stock and pending quantities to the net
 * columns and to the list of quantities to buy. That list goes to the purchasing window, and when
 * the window reports success the plan is reread and its orders are shown.
 */
#include "TfrmMalzemeRaporu.h"

#include "MalzemePlaniSekmeleri.h"

#include "platform/db/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
using kivra::widgets::DataNavigator;
namespace uretim = kivra::uretim;

namespace
{
// The name under which the form registry is asked for the purchasing window. The values are passed
// as properties, so this unit needs no header of that window.
const QString kPlanSatinalmaPenceresi = QStringLiteral("TfrmPlanSatinalma");

// Builds a data set for display only, owned by the parent. A parameter in the SQL, such as :ID, is
// still unbound here; the caller supplies it through setMaster() or setParam() before the rows are
// read.
DataSet* malzemeRaporVerisi(QObject* parent, const char* ad, const QString& sql)
{
    auto* ds = new DataSet(parent);
    ds->setObjectName(QLatin1String(ad));
    ds->setSelectSql(sql);
    ds->setReadOnly(true);
    return ds;
}

// The optional step runs between setDataSet() and setColumns(): it needs the data set's model, and
// the columns may name the calculated fields it adds. The grid is returned without a parent, so
// the caller must put it into a layout, a tab or a splitter.
DataGrid* malzemeRaporIzgarasi(DataSet* ds, const QList<QPair<QString, QString>>& sutunlar,
                               const std::function<void(DataGrid*)>& hesaplanan = {})
{
    auto* g = new DataGrid;
    g->setDataSet(ds);
    if (hesaplanan) hesaplanan(g);
    g->setColumns(sutunlar);
    return g;
}
} // namespace

TfrmMalzemeRaporu::TfrmMalzemeRaporu(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmMalzemeRaporu"));
    setWindowTitle(QStringLiteral("Malzeme Planlama Raporları"));
    dtPlanlar = new DataSet(this);
    dtPlanlar->setObjectName(QStringLiteral("dtPlanlar"));
    // SATINALMA has no column in the grid but is needed by tedarikcileriBelirle(). The left join
    // keeps a plan whose SICILNO has no personnel record.
    dtPlanlar->setSelectSql(
        QStringLiteral("SELECT A.ID, A.TARIH, A.SICILNO, P.ADI, P.SOYADI, A.SATINALMA FROM PLANANA A "
                       "LEFT JOIN PERSONEL P ON P.SICILNO = A.SICILNO ORDER BY A.ID"));
    // The one data set of this form that is not read-only. Naming PLANANA and its key directs
    // changes to the plan table and not to the joined PERSONEL.
    dtPlanlar->setUpdateTable(QStringLiteral("PLANANA"), {QStringLiteral("ID")});
    dtIhtiyac = malzemeRaporVerisi(
        this, "dtIhtiyac",
        QStringLiteral("SELECT P.STOKKODU, K.STOKCINSI, P.MIKTAR FROM SP_PLANYMDAHIL(:ID) P LEFT "
                       "JOIN STOKKART K ON K.STOKKODU = P.STOKKODU"));
    // Binds :ID to the ID of the current plan, so the list follows the selection in dtPlanlar.
    dtIhtiyac->setMaster(dtPlanlar, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    // The procedure's rows are filtered by the text in TIP, so this literal must match what the
    // procedure returns letter for letter, dotless ı included; otherwise the tab stays empty.
    dtYariMamul = malzemeRaporVerisi(
        this, "dtYariMamul",
        QStringLiteral(
            "SELECT P.TIP, P.STOKKODU, K.STOKCINSI, P.MIKTAR FROM SP_PLANMALZEMEIHTIYAC(:ID) P LEFT JOIN "
            "STOKKART K ON K.STOKKODU = P.STOKKODU WHERE P.TIP = 'Yarı Mamul'"));
    dtYariMamul->setMaster(dtPlanlar, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    // Has no master, unlike the two lists above: siparisleriGoster() sets :ID itself, so moving
    // through the plans does not query their orders.
    dtSiparisler = malzemeRaporVerisi(
        this, "dtSiparisler",
        QStringLiteral(
            "SELECT T.ID, T.EMIRNO, T.TALEPTARIHI, T.TEDARIKCIKODU, C.UNVANI AS TEDARIKCIADI, T.OZELKOD, "
            "T.GRUPKODU, T.TALEPOK, T.KAPAT, T.TALEPZAMANI FROM TALEP T LEFT JOIN CARIKART C ON "
            "C.HESAPKODU = T.TEDARIKCIKODU WHERE T.PLANLAMADANGELENID = :ID ORDER BY T.ID"));
    // The inner query works out GELENMIKTAR and the outer one subtracts it, because a column alias
    // cannot be used in the select list that defines it. With 50 ordered and receipts of 20 and
    // 10, KALANMIKTAR is 20. COALESCE makes a line without receipts count as 0 received; without
    // it the sum, and with it the remainder, would be NULL.
    dtSiparisSatirlari = malzemeRaporVerisi(
        this, "dtSiparisSatirlari",
        QStringLiteral(
            "SELECT X.*, X.MIKTAR - X.GELENMIKTAR AS KALANMIKTAR FROM (SELECT L.ID, L.STOKKODU, "
            "K.STOKCINSI, L.BIRIM, L.MIKTAR, L.BIRIMFIYAT, L.MIKTAR * L.BIRIMFIYAT AS TOPLAMFIYAT, "
            "L.PARABIRIMI, L.TERMINTARIHI, (SELECT COALESCE(SUM(H.GIRENMIKTAR), 0) FROM STOKHAREKET H "
            "WHERE H.SATINALMAID = L.ID) AS GELENMIKTAR, L.TALEPOK, L.KAPATILDI FROM TALEPLER L LEFT "
            "JOIN STOKKART K ON K.STOKKODU = L.STOKKODU WHERE L.TALEPID = :TALEP) X ORDER BY X.ID"));
    dtSiparisSatirlari->setMaster(dtSiparisler, {{QStringLiteral("TALEP"), QStringLiteral("ID")}});

    auto* bolme = new QSplitter(Qt::Vertical, this);
    auto* ust = new QGroupBox(QStringLiteral("Malzeme Planları"), bolme);
    auto* ustDuzen = new QVBoxLayout(ust);
    auto* gezgin = kayitGezgini(ust, dtPlanlar);
    // With these actions hidden, a plan cannot be added or altered through the navigator.
    for (auto b : {DataNavigator::Insert, DataNavigator::Edit, DataNavigator::Post, DataNavigator::Cancel})
        gezgin->action(b)->setVisible(false);
    ustDuzen->addWidget(gezgin);
    gridPlanlar = malzemeRaporIzgarasi(dtPlanlar, {{QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                                                   {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                                   {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                                   {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    gridPlanlar->setSelectionBehavior(QAbstractItemView::SelectRows);
    ustDuzen->addWidget(gridPlanlar, 1);
    araVeBulEkle(gridPlanlar);

    sekmeler = new QTabWidget(bolme);
    auto* s1 = new QWidget;
    auto* d1 = new QVBoxLayout(s1);
    gridIhtiyac =
        malzemeRaporIzgarasi(dtIhtiyac,
                             {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                              {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                              {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                              {QStringLiteral("STOKBAKIYE"), QStringLiteral("Stok Miktarı")},
                              {QStringLiteral("BEKLEYEN"), QStringLiteral("Satınalma Bekleyen")},
                              {QStringLiteral("ACILACAKMIKTAR"), QStringLiteral("Açılacak Sipariş Miktarı")}},
                             [this](DataGrid* g) {
                                 // The address of durum_ is passed because stock is read only
                                 // later, in gosterilirken(). ACILACAKMIKTAR is what the user
                                 // sees, and satinalinacaklar() works out the same quantity for
                                 // purchasing, so a change to the netting rule has to reach both.
                                 ihtiyacNetSutunlari(g, &durum_, QStringLiteral("ACILACAKMIKTAR"),
                                                     IhtiyacNetKurali::StokVeBekleyen);
                             });
    d1->addWidget(gridIhtiyac, 1);
    auto* dugmeler1 = new QHBoxLayout;
    auto* belirle = new QPushButton(QStringLiteral("Satın Alma Siparişi İçin Tedarikçileri Belirle..."));
    connect(belirle, &QPushButton::clicked, this, &TfrmMalzemeRaporu::tedarikcileriBelirle);
    dugmeler1->addWidget(belirle);
    dugmeler1->addStretch(1);
    d1->addLayout(dugmeler1);
    sekmeler->addTab(s1, QStringLiteral("Malzeme İhtiyacı(Yarı Mamuldeki  Malzemeler Dahil)"));

    gridYariMamul = malzemeRaporIzgarasi(dtYariMamul,
                                         {{QStringLiteral("TIP"), QStringLiteral("Ürün Tipi")},
                                          {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                          {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                          {QStringLiteral("STOKBAKIYE"), QStringLiteral("Stok Miktarı")},
                                          {QStringLiteral("IHTIYAC"), QStringLiteral("İhtiyaç Miktarı")}},
                                         [this](DataGrid* g) {
                                             // Semi-finished items are netted against stock alone,
                                             // which is why this grid has no BEKLEYEN column.
                                             ihtiyacNetSutunlari(g, &durum_, QStringLiteral("IHTIYAC"),
                                                                 IhtiyacNetKurali::YalnizStok);
                                         });
    sekmeler->addTab(gridYariMamul, QStringLiteral("Yarı Mamul İhtiyaçları"));

    auto* s3 = new QWidget;
    auto* d3 = new QVBoxLayout(s3);
    auto* goster = new QPushButton(QStringLiteral("Açılan Satınalma Siparişlerini n Listesini Göster..."));
    connect(goster, &QPushButton::clicked, this, &TfrmMalzemeRaporu::siparisleriGoster);
    auto* dugmeler3 = new QHBoxLayout;
    dugmeler3->addWidget(goster);
    dugmeler3->addStretch(1);
    d3->addLayout(dugmeler3);
    auto* siparisBolme = new QSplitter(Qt::Vertical, s3);
    // A QSplitter takes in a widget that becomes its child, so setParent() is enough to place the
    // grid. The order of the two calls puts the orders above their lines.
    malzemeRaporIzgarasi(dtSiparisler, {{QStringLiteral("EMIRNO"), QStringLiteral("Talep No")},
                                        {QStringLiteral("TALEPTARIHI"), QStringLiteral("Talep Tarihi")},
                                        {QStringLiteral("TEDARIKCIKODU"), QStringLiteral("Tedarikçi Kodu")},
                                        {QStringLiteral("TEDARIKCIADI"), QStringLiteral("Tedarikçi Tanımı")},
                                        {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                                        {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                                        {QStringLiteral("TALEPOK"), QStringLiteral("OK")},
                                        {QStringLiteral("KAPAT"), QStringLiteral("Kapat")},
                                        {QStringLiteral("TALEPZAMANI"), QStringLiteral("Talep Zamanı")}})
        ->setParent(siparisBolme);
    malzemeRaporIzgarasi(dtSiparisSatirlari,
                         {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                          {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                          {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Bİrimi")},
                          {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")},
                          {QStringLiteral("GELENMIKTAR"), QStringLiteral("Gelen Miktar")},
                          {QStringLiteral("KALANMIKTAR"), QStringLiteral("Kalan Miktar")},
                          {QStringLiteral("TALEPOK"), QStringLiteral("OK")},
                          {QStringLiteral("KAPATILDI"), QStringLiteral("Kapat")}})
        ->setParent(siparisBolme);
    d3->addWidget(siparisBolme, 1);
    sekmeler->addTab(s3, QStringLiteral("Planlamay Göre Açılan Siparişlerim Listesi"));
    // Another plan empties the order list until it is asked for again.
    connect(dtPlanlar, &DataSet::currentRowChanged, this, [this] {
        // The lines are closed before the orders they depend on.
        dtSiparisSatirlari->close();
        dtSiparisler->close();
    });

    rapor_ = raporMenusuEkle({dtPlanlar, dtIhtiyac});
    govde()->addWidget(bolme, 1);
    bolme->setStretchFactor(0, 1);
    bolme->setStretchFactor(1, 2);
    resize(1180, 700);
}

void TfrmMalzemeRaporu::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    sekmeler->setCurrentIndex(0);
    QString hata;
    // A failed stock read is reported, but the plans are still listed.
    if (!uretim::stokDurumuOku(QStringLiteral("pData"), durum_, &hata)) Dmo->ui().error(hata);
    // Closed and not opened again here, so the order tab starts empty at each showing until its
    // button is pressed.
    dtSiparisSatirlari->close();
    dtSiparisler->close();
    dtPlanlar->close();
    // The plans are opened first, as the two lists below take their :ID from the current plan.
    dtPlanlar->open();
    dtIhtiyac->open();
    dtYariMamul->open();
    // In mode 1 locate() also moves to the plan, and the detail lists follow it. In other modes
    // the condition ends before the search.
    if (GirisModu == 1 && !dtPlanlar->locate(QStringLiteral("ID"), KayitID)) {
        // A plan that is not found opens nothing.
        Dmo->Mesaj(QStringLiteral("Aradığınız Malzeme Planı Bulunamamıştır..."));
        // Queued, because the form is still in the middle of being shown; reject() runs once
        // control is back in the event loop. It is called by name, so it must remain a slot or
        // invokable method.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
    }
}

void TfrmMalzemeRaporu::kapanirken()
{
    // Details come before their masters, with the plans last.
    for (DataSet* ds : {dtSiparisSatirlari, dtSiparisler, dtYariMamul, dtIhtiyac, dtPlanlar})
        ds->close();
}

void TfrmMalzemeRaporu::siparisleriGoster()
{
    // Without a current plan there is no ID to ask for.
    if (dtPlanlar->currentRow() < 0) return;
    dtSiparisSatirlari->close();
    dtSiparisler->close();
    // The parameter is set while the data set is closed, so the open below already uses the new
    // plan. The lines are opened last because they take :TALEP from the current order.
    dtSiparisler->setParam(QStringLiteral("ID"), dtPlanlar->value(QStringLiteral("ID")));
    dtSiparisler->open();
    dtSiparisSatirlari->open();
}

// Walks the rows by index, so the current row of the grid does not move.
QVariantList TfrmMalzemeRaporu::satinalinacaklar() const
{
    QVariantList l;
    const int kod = dtIhtiyac->fieldIndex(QStringLiteral("STOKKODU"));
    const int miktar = dtIhtiyac->fieldIndex(QStringLiteral("MIKTAR"));
    for (int r = 0; r < dtIhtiyac->rowCount(); ++r) {
        const QString k = dtIhtiyac->value(r, kod).toString();
        const double acilacak = uretim::acilacakMiktar(dtIhtiyac->value(r, miktar).toDouble(),
                                                       durum_.stokMiktari(k), durum_.bekleyenMiktar(k));
        // Items whose stock and pending purchases leave nothing to order are skipped, so the list
        // can be empty. The two keys are part of the agreement with the purchasing window and must
        // not be renamed on one side only.
        if (acilacak > 0)
            l << QVariantMap{{QStringLiteral("STOKKODU"), k}, {QStringLiteral("ACILACAKMIKTAR"), acilacak}};
    }
    return l;
}

void TfrmMalzemeRaporu::tedarikcileriBelirle()
{
    if (dtPlanlar->currentRow() < 0) return;
    // Another user may have opened orders for this plan since the list was loaded, so SATINALMA is
    // read again before it is tested. An empty value converts to 0 and counts as not yet
    // purchased.
    dtPlanlar->refresh();
    if (dtPlanlar->value(QStringLiteral("SATINALMA")).toInt() != 0) {
        Dmo->Mesaj(QStringLiteral("Dikkat...Bu Planlama İçin Satın Alma Siparişi Açılmıştır..."));
        return;
    }
    // Plan-based purchasing receives the plan and its quantities to buy; it marks the plan purchased in the
    // unit that opens the orders.
    auto* w = qobject_cast<KivraForm*>(Dmo->formlar().instance(kPlanSatinalmaPenceresi));
    // qobject_cast returns null both for a missing window and for one that is not a KivraForm, so
    // this one test covers the two cases.
    if (!w) {
        Dmo->Mesaj(QStringLiteral("Plana Göre Satınalma Penceresi Henüz Kullanılamamaktadır..."));
        return;
    }
    // Cleared first, so that a 1 left from an earlier use cannot be taken for the answer to this
    // call.
    w->SecimOK = 0;
    // setProperty() accepts undeclared names without complaint, so a misspelt one would go
    // unnoticed; both must match what the window reads.
    w->setProperty("PlanID", dtPlanlar->value(QStringLiteral("ID")));
    w->setProperty("Kalemler", satinalinacaklar());
    yetkiyleAc(w);
    // The answer is read straight after yetkiyleAc(), so the window has to have set SecimOK by the
    // time that call returns.
    if (w->SecimOK != 1) return;
    // Brings in the plan as purchasing left it. The orders are then requested explicitly, since
    // they do not follow the plan by themselves.
    dtPlanlar->refresh();
    siparisleriGoster();
}
