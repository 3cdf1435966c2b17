/*
 * Shows the semi-finished plans as a tree with their materials underneath, and the operations and
 * in-process criteria of the current plan in tabs below. dtPlan and dtMalzemeler feed the two
 * levels of the tree and must carry the same HEPSI filter; dtMalzeme, dtOperasyon and dtKontrol
 * follow the current row of dtPlan. The data is opened each time the window is shown and closed
 * when it goes. A double click on a material leads to malzemeSecildi(), which copies the plan into
 * the result fields and completes the choice.
 */
#include "TfrmYariMamulPlani.h"

#include "PlanPenceresi.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/TwoLevelGrid.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{
// HEPSI = 1 lets every plan through; with 0 only rows whose URETIM is 0 or null remain, the
// COALESCE being needed because a null never equals 0. The text stops before the ORDER BY, which
// the constructor appends.
const QString kYariPlanSecimi =
    QStringLiteral("SELECT P.*, S.STOKCINSI FROM YARIMAMULPLANLAMA P LEFT JOIN STOKKART S ON S.STOKKODU = "
                   "P.STOKKODU WHERE (:HEPSI = 1 OR COALESCE(P.URETIM, 0) = 0)");
// An item without a row in V_STOKBAKIYE gets a balance of 0 instead of null. The statement ends
// after its joins because one use adds a further join and the other goes straight to a WHERE.
const QString kYariMalzemeSecimi =
    QStringLiteral("SELECT M.*, S.STOKCINSI, COALESCE((SELECT BAKIYE FROM V_STOKBAKIYE V WHERE V.STOKKODU = "
                   "M.STOKKODU), 0) AS BAKIYE FROM "
                   "YARIPLANLAMAMALZEME M LEFT JOIN STOKKART S ON S.STOKKODU = M.STOKKODU");

// Each dataset is a child of the window passed in, which deletes it, so the raw pointers kept in
// the members need no clean-up.
DataSet* yariPlanVerisi(QObject* parent, const QString& sql)
{
    auto* d = new DataSet(parent);
    d->setReadOnly(true);
    d->setSelectSql(sql);
    return d;
}
} // namespace

TfrmYariMamulPlani::TfrmYariMamulPlani(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmYariMamulPlani"));
    setWindowTitle(QStringLiteral("Yarı Mamul Üretim Planı"));
    dtPlan = yariPlanVerisi(this, kYariPlanSecimi + QStringLiteral(" ORDER BY P.ID"));
    // Materials of all listed plans at once, for the lower level of the tree. The join to the plan
    // exists to repeat the filter of dtPlan; without it, materials of plans that are not listed
    // would be loaded too.
    dtMalzemeler = yariPlanVerisi(
        this,
        kYariMalzemeSecimi + QStringLiteral(" JOIN YARIMAMULPLANLAMA P ON P.ID = M.YARIID WHERE (:HEPSI = 1 "
                                            "OR COALESCE(P.URETIM, 0) = 0) ORDER BY M.YARIID, M.ID"));
    // The same columns for the current plan alone; this set serves the report menu, not the tree.
    dtMalzeme =
        yariPlanVerisi(this, kYariMalzemeSecimi + QStringLiteral(" WHERE M.YARIID = :PLAN ORDER BY M.ID"));
    dtOperasyon = yariPlanVerisi(
        this,
        QStringLiteral("SELECT O.*, T.OPERASYONTANIMI, K.MAKINATANIMI FROM YARIPLANLAMAOPERASYON O LEFT JOIN "
                       "OPERASYONTANIM T ON T.OPERASYONKODU = O.OPERASYONKODU LEFT JOIN BAKIMMAKINALARI K ON "
                       "K.MAKINAKODU = O.MAKINAKODU WHERE O.YARIID = :PLAN ORDER BY O.ID"));
    dtKontrol = yariPlanVerisi(
        this, QStringLiteral(
                  "SELECT K.STOKKODU, K.KONTROLKODU, G.KRITERTANIMI FROM PROSESSTOKTANIMLARI K LEFT JOIN "
                  "GIRISKONTROLTANIMLARI G ON G.KRITERKODU = K.KONTROLKODU WHERE K.STOKKODU = :SK ORDER "
                  "BY K.ID"));
    // Materials and operations hang on the plan's ID. The criteria below hang on its item code
    // instead, so two plans of the same item show the same criteria.
    for (DataSet* d : {dtMalzeme, dtOperasyon})
        d->setMaster(dtPlan, {{QStringLiteral("PLAN"), QStringLiteral("ID")}});
    dtKontrol->setMaster(dtPlan, {{QStringLiteral("SK"), QStringLiteral("STOKKODU")}});
    rapor_ = raporMenusuEkle({dtPlan, dtMalzeme, dtKontrol, dtOperasyon});

    auto* ac = dugmeEkle(QStringLiteral("Listeyi Aç"));
    auto* kapa = dugmeEkle(QStringLiteral("Listeyi Kapa"));
    auto* ara = dugmeEkle(QStringLiteral("Ara ve Bul"));

    auto* sekmeler = new QTabWidget(this);
    auto* sayfa = new QWidget;
    sekmeler->addTab(sayfa, QStringLiteral("Plan"));
    auto* grup = new QGroupBox(QStringLiteral("Yarı Mamul Üretim Planı"), sayfa);
    (new QVBoxLayout(sayfa))->addWidget(grup);
    auto* bolme = new QSplitter(Qt::Vertical, grup);
    (new QVBoxLayout(grup))->addWidget(bolme);
    const auto agac = planMalzemeAgaci(bolme, dtPlan, dtMalzemeler, QStringLiteral("YARIID"),
                                       {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                        {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                        {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                        {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                        {QStringLiteral("STOKMIKTARI"), QStringLiteral("Stok Miktarı")}},
                                       {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                        {QStringLiteral("STOKCINSI"), QStringLiteral("StokCinsi")},
                                        {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                        {QStringLiteral("BAKIYE"), QStringLiteral("Stok Miktarı")},
                                        {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")}});
    izgara = agac.izgara;
    model = agac.model;
    bolme->addWidget(izgara);
    connect(ac, &QAction::triggered, izgara, &QTreeView::expandAll);
    connect(kapa, &QAction::triggered, izgara, &QTreeView::collapseAll);
    connect(ara, &QAction::triggered, izgara, &kivra::widgets::TwoLevelGrid::showFilterDialog);
    // Only the lower level chooses: a double click on a plan row is ignored here. The tree index
    // is turned into a row of dtMalzemeler, which is what malzemeSecildi() expects.
    connect(izgara, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && !model->isMaster(i)) malzemeSecildi(model->dataSetRow(i));
    });

    auto* detaylar = new QTabWidget(bolme);
    const auto liste = [detaylar](DataSet* ds, const QList<QPair<QString, QString>>& sutunlar,
                                  const QString& baslik) {
        auto* g = new kivra::widgets::DataGrid(detaylar);
        g->setDataSet(ds);
        g->setColumns(sutunlar);
        detaylar->addTab(g, baslik);
    };
    liste(dtOperasyon,
          {{QStringLiteral("OPERASYONKODU"), QStringLiteral("Operasyon Kodu")},
           {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("Operasyon Tanımı")},
           {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
           {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
           {QStringLiteral("BIRIMALIYET"), QStringLiteral("Birim Maliyet")},
           {QStringLiteral("MALIYET"), QStringLiteral("Maliyet")},
           {QStringLiteral("MAKINAKODU"), QStringLiteral("Makina Kodu")},
           {QStringLiteral("MAKINATANIMI"), QStringLiteral("Makina Tanımı")}},
          QStringLiteral("Operasyonlar"));
    liste(dtKontrol,
          {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
           {QStringLiteral("KONTROLKODU"), QStringLiteral("Kontrol Kodu")},
           {QStringLiteral("KRITERTANIMI"), QStringLiteral("Kontrol Tanımı")}},
          QStringLiteral("Proses Kontrol Parametreleri"));
    bolme->setStretchFactor(0, 3);
    bolme->setStretchFactor(1, 1);
    govde()->addWidget(sekmeler, 1);
    resize(1100, 680);
}

void TfrmYariMamulPlani::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    // Cleared on each showing, so that closing without a choice is not taken by the caller for the
    // previous one.
    SecimOK = 0;
    // The picker offers only the plans still to produce.
    for (DataSet* d : {dtPlan, dtMalzemeler}) {
        // The parameter has to be set before the open that uses it. With GirisModu 1 HEPSI becomes
        // 0 and produced plans drop out; any other mode gives 1 and shows all.
        d->setParam(QStringLiteral("HEPSI"), GirisModu == 1 ? 0 : 1);
        d->open();
    }
    // The details come after dtPlan because their parameters are taken from its current row.
    for (DataSet* d : {dtMalzeme, dtOperasyon, dtKontrol})
        d->open();
}

void TfrmYariMamulPlani::kapanirken()
{
    // The reverse of the opening order: the details close before the plan they depend on.
    for (DataSet* d : {dtKontrol, dtOperasyon, dtMalzeme, dtMalzemeler, dtPlan})
        d->close();
}

void TfrmYariMamulPlani::malzemeSecildi(int satir)
{
    if (satir < 0) return;
    // The plan is taken from the material row itself, and dtPlan is then moved to it, so the
    // choice does not depend on which plan was current. If the plan cannot be found, nothing is
    // chosen and the result fields keep their values.
    const int plan = dtMalzemeler->value(satir, dtMalzemeler->fieldIndex(QStringLiteral("YARIID"))).toInt();
    if (!dtPlan->locate(QStringLiteral("ID"), plan)) return;
    // The texts are cut to the lengths noted in the header: a unit of KILOGRAM would be handed
    // over as KILOG.
    StokKodu = dtPlan->text(QStringLiteral("STOKKODU")).left(34);
    Birim = dtPlan->text(QStringLiteral("BIRIM")).left(5);
    Miktar = dtPlan->value(QStringLiteral("MIKTAR")).toDouble();
    PlanID = plan;
    // Comes last, once all four result fields are filled, because the caller reads them when the
    // choice is complete.
    secimTamam();
}
