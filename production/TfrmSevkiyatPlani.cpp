/*
 * Lists shipment plans with their materials as a two-level tree and edits the free production
 * parameters of the current plan. GirisModu decides how the window works: in mode 1 it is a picker
 * for one production date, otherwise it shows the current month and allows the parameters to be
 * edited. The constructor builds the datasets and widgets, and gosterilirken completes the queries
 * for the mode and opens them. In mode 1 a double click on a plan goes to planSecildi, which opens
 * the order detail and closes the picker with its result.
 */
#include "TfrmSevkiyatPlani.h"

#include "PlanPenceresi.h"
#include "commercial/TfrmSiparisDetayi.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/TwoLevelGrid.h"
#include "quality/EkipmanParcalari.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/PersonelSecimi.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{
// Ends in WHERE so that gosterilirken can append the filter of the mode. IIMIKTAR is the quantity
// in the second unit: MIKTAR 120 with BIRIMORANI 12 gives 10. A missing or zero ratio gives NULL
// and avoids a division by zero. The left joins keep plans whose stock card or customer is not
// found.
const QString kSevkPlanSecimi = QStringLiteral(
    "SELECT P.*, S.STOKCINSI, S.BIRIMORANI, S.IIBIRIM, IIF(COALESCE(S.BIRIMORANI, 0) <> 0, P.MIKTAR / "
    "S.BIRIMORANI, "
    "NULL) AS IIMIKTAR, C.UNVANI AS MUSTERIADI FROM SEVKIYATPLANLAMA P LEFT JOIN STOKKART S ON S.STOKKODU = "
    "P.STOKKODU LEFT JOIN CARIKART C ON C.HESAPKODU = P.MUSTERIKODU WHERE ");
// Joins the plan under the same alias P, so the filter written for the plan query works here
// unchanged and the materials belong to the plans listed.
const QString kSevkMalzemeSecimi = QStringLiteral(
    "SELECT M.*, S.STOKCINSI FROM SEVKPLANLAMAMALZEME M JOIN SEVKIYATPLANLAMA P ON P.ID = M.SEVKID LEFT JOIN "
    "STOKKART S ON S.STOKKODU = M.STOKKODU WHERE ");
} // namespace

TfrmSevkiyatPlani::TfrmSevkiyatPlani(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmSevkiyatPlani"));
    setWindowTitle(QStringLiteral("Sevkiyat Planı"));
    // Gets no SQL here, because the filter depends on GirisModu, which is read when the window is
    // shown.
    dtPlan = new DataSet(this);
    dtPlan->setReadOnly(true);
    dtMalzeme = new DataSet(this);
    dtMalzeme->setReadOnly(true);
    const QString parametreSecimi = QStringLiteral(
        "SELECT E.*, K.MAKINATANIMI, TRIM(R.ADI || ' ' || R.SOYADI) AS SORUMLUADI FROM PLANURETIMEK "
        "E LEFT JOIN BAKIMMAKINALARI K ON K.MAKINAKODU = E.MAKINAKODU LEFT JOIN PERSONEL R ON "
        "R.SICILNO = E.SORUMLUSICILNO");
    // The two statements share their columns and joins and differ in the condition: the first
    // takes the rows of a plan, the second a single row by its own ID.
    dtParametre = ekipman::tabloVerisi(this, parametreSecimi + QStringLiteral(" WHERE E.PLANID = :PLAN"),
                                       QStringLiteral("PLANURETIMEK"),
                                       parametreSecimi + QStringLiteral(" WHERE E.ID = :ID"));
    // The PLAN parameter follows the ID of the current dtPlan row, so the parameters shown are
    // those of the selected plan.
    dtParametre->setMaster(dtPlan, {{QStringLiteral("PLAN"), QStringLiteral("ID")}});
    // Ties a new parameter row to the current plan. Without PLANID the query above would not find
    // the row again.
    connect(dtParametre, &DataSet::newRecord, this,
            [this] { dtParametre->setValue(QStringLiteral("PLANID"), dtPlan->value(QStringLiteral("ID"))); });
    rapor_ = raporMenusuEkle({dtPlan, dtMalzeme, dtParametre});

    auto* ac = dugmeEkle(QStringLiteral("Listeyi Aç"));
    auto* kapa = dugmeEkle(QStringLiteral("Listeyi Kapa"));
    auto* ara = dugmeEkle(QStringLiteral("Ara ve Bul"));

    auto* sekmeler = new QTabWidget(this);
    auto* sayfa = new QWidget;
    sekmeler->addTab(sayfa, QStringLiteral("Plan"));
    auto* bolme = new QSplitter(Qt::Vertical, sayfa);
    auto* sayfaDuzeni = new QVBoxLayout(sayfa);
    sayfaDuzeni->addWidget(bolme);
    auto* planKutusu = new QGroupBox(QStringLiteral("Sevkiyat Planı/Üretim Planı"), bolme);
    auto* planDuzeni = new QVBoxLayout(planKutusu);
    // SEVKID is the material field that holds the ID of its plan and places it under that plan in
    // the tree.
    const auto agac =
        planMalzemeAgaci(planKutusu, dtPlan, dtMalzeme, QStringLiteral("SEVKID"),
                         {{QStringLiteral("PLANSEVKTARIHI"), QStringLiteral("Planlanan Sevk Tarihi")},
                          {QStringLiteral("PLANURETIMRARIHI"), QStringLiteral("Planlanan Üretim Tarihi")},
                          {QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No")},
                          {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("StokCinsi")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                          {QStringLiteral("BIRIMORANI"), QStringLiteral("Birim Oranı")},
                          {QStringLiteral("IIBIRIM"), QStringLiteral("Birim II")},
                          {QStringLiteral("IIMIKTAR"), QStringLiteral("Birim II Miktarı")},
                          {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
                          {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Tanımı")}},
                         {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                          {QStringLiteral("TARIH"), QStringLiteral("Tarih")}});
    izgara = agac.izgara;
    model = agac.model;
    planDuzeni->addWidget(izgara);
    connect(ac, &QAction::triggered, izgara, &QTreeView::expandAll);
    connect(kapa, &QAction::triggered, izgara, &QTreeView::collapseAll);
    connect(ara, &QAction::triggered, izgara, &kivra::widgets::TwoLevelGrid::showFilterDialog);
    // Double clicks on material rows are ignored. The model translates the tree index into a
    // dataset row, which is what planSecildi expects.
    connect(izgara, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        if (model->isMaster(i)) planSecildi(model->dataSetRow(i));
    });

    // The plan's free production parameters.
    auto* parametreler = new QGroupBox(QStringLiteral("Üretim Plan Parametreleri"), bolme);
    auto* pd = new QVBoxLayout(parametreler);
    pd->addWidget(kayitGezgini(parametreler, dtParametre));
    auto* alanKutusu = new QWidget(parametreler);
    pd->addWidget(alanKutusu);
    kart = new kivra::widgets::CardBinding(dtParametre, this);
    ekipman::Alanlar a(alanKutusu, kart);
    a.sutun(0);
    a.secici(QStringLiteral("Makina Kodu"), QStringLiteral("MAKINAKODU"), this, [this] {
        const auto m = ekipman::makinaSec();
        // The description is set only if the code could be written, so the two stay in step.
        // MAKINATANIMI comes from the joined machine table, and setting it here shows the new name
        // beside the new code.
        if (ekipman::satiraYaz(dtParametre, {{QStringLiteral("MAKINAKODU"), m.kod}}))
            dtParametre->setValue(QStringLiteral("MAKINATANIMI"), m.tanim);
    });
    a.yazi(QStringLiteral("Makina Tanımı"), QStringLiteral("MAKINATANIMI"), true);
    a.secici(QStringLiteral("Sorumlu"), QStringLiteral("SORUMLUSICILNO"), this, [this] {
        const PersonelSecimi p = personelSec();
        // An abandoned choice leaves the row as it was, since secildi is tested before anything is
        // written. The name is put together as in the query, and trimming drops the joining blank
        // when either part is empty.
        if (p.secildi && ekipman::satiraYaz(dtParametre, {{QStringLiteral("SORUMLUSICILNO"), p.SicilNo}}))
            dtParametre->setValue(QStringLiteral("SORUMLUADI"),
                                  (p.Adi + QLatin1Char(' ') + p.Soyadi).trimmed());
    });
    a.yazi(QString(), QStringLiteral("SORUMLUADI"), true);
    a.yazi(QStringLiteral("Alan I"), QStringLiteral("ALAN_I"));
    a.yazi(QStringLiteral("Alan II"), QStringLiteral("ALAN_II"));
    a.sutun(1);
    a.yazi(QStringLiteral("Alan III"), QStringLiteral("ALAN_III"));
    a.yazi(QStringLiteral("Alan IV"), QStringLiteral("ALAN_IV"));
    a.yazi(QStringLiteral("Alan V"), QStringLiteral("ALAN_V"));
    a.tarih(QStringLiteral("Tarih I"), QStringLiteral("TARIH_I"));
    a.tarih(QStringLiteral("Tarih II"), QStringLiteral("TARIH_II"));
    a.sutun(2);
    a.yazi(QStringLiteral("Değer I"), QStringLiteral("SAYI_I"));
    a.yazi(QStringLiteral("Değer II"), QStringLiteral("SAYI_II"));
    a.ekle(QString(), new QCheckBox(QStringLiteral("Çek I")), QStringLiteral("CEK_I"));
    a.ekle(QString(), new QCheckBox(QStringLiteral("Çek II")), QStringLiteral("CEK_II"));
    a.sutun(3);
    auto* aciklama1 = new QPlainTextEdit;
    aciklama1->setMaximumHeight(60);
    a.ekle(QStringLiteral("Açıklama I"), aciklama1, QStringLiteral("ACIKLAMA_I"));
    auto* aciklama2 = new QPlainTextEdit;
    aciklama2->setMaximumHeight(60);
    a.ekle(QStringLiteral("Açıklama II"), aciklama2, QStringLiteral("ACIKLAMA_II"));
    bolme->setStretchFactor(0, 3);
    bolme->setStretchFactor(1, 1);
    govde()->addWidget(sekmeler, 1);
    resize(1240, 700);
}

void TfrmSevkiyatPlani::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    // Clears the previous choice, so that a caller does not see an old plan when nothing is picked
    // this time.
    SecimOK = 0;
    PlanID = 0;
    // Mode 0: the plans shipping this month; mode 1: the plans of the production date.
    const QString filtre = GirisModu == 1 ? QStringLiteral("P.PLANURETIMRARIHI = :BAS")
                                          : QStringLiteral("P.PLANSEVKTARIHI BETWEEN :BAS AND :BIT");
    const QDate bugun = QDate::currentDate();
    // Mode 1 needs PlanUretimTarihi set before the window is shown. Otherwise the range starts on
    // the first day of the current month.
    const QDate bas = GirisModu == 1 ? PlanUretimTarihi : QDate(bugun.year(), bugun.month(), 1);
    dtPlan->setSelectSql(kSevkPlanSecimi + filtre + QStringLiteral(" ORDER BY P.PLANSEVKTARIHI, P.ID"));
    dtMalzeme->setSelectSql(kSevkMalzemeSecimi + filtre + QStringLiteral(" ORDER BY M.SEVKID, M.ID"));
    for (DataSet* d : {dtPlan, dtMalzeme}) {
        d->setParam(QStringLiteral("BAS"), bas);
        // The filter of mode 1 has no BIT parameter, so it is set only for the month range. The
        // last day is found by going a month on and a day back: 1 April becomes 1 May, then 30
        // April, whatever the length of the month.
        if (GirisModu != 1) d->setParam(QStringLiteral("BIT"), bas.addMonths(1).addDays(-1));
        d->open();
    }
    // Opened after dtPlan, whose current row supplies its PLAN parameter.
    dtParametre->open();
    // Matches islemeIzinVar, which refuses every operation in mode 1.
    kart->setReadOnly(GirisModu == 1);
}

void TfrmSevkiyatPlani::kapanirken()
{
    // Details are closed before the plans they depend on.
    for (DataSet* d : {dtParametre, dtMalzeme, dtPlan})
        d->close();
}

bool TfrmSevkiyatPlani::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // The picker only picks.
    if (GirisModu == 1) return false;
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // A new parameter row needs a plan that passes ustKayitHazir and has no parameter row yet, so
    // this form adds at most one per plan. Other operations need only the base class's consent.
    if (operation == DataSet::Operation::Insert) return ustKayitHazir(dtPlan) && dtParametre->isEmpty();
    return true;
}

void TfrmSevkiyatPlani::planSecildi(int satir)
{
    // Making the row current comes last in the test, because the reads below take their values
    // from dtPlan's current row. Outside mode 1 a double click does nothing here.
    if (GirisModu != 1 || satir < 0 || !dtPlan->setCurrentRow(satir)) return;
    PlanID = dtPlan->value(QStringLiteral("ID")).toInt();
    auto* d = Dmo->form<TfrmSiparisDetayi>();
    d->SiparislerID = dtPlan->value(QStringLiteral("SIPARISID")).toInt();
    // Reset before opening, so that an approval left from an earlier use of the order form is not
    // taken for this one.
    d->OnayOK = 0;
    yetkiyleAc(d);
    // The order form's answer becomes this form's result. The picker closes either way, and PlanID
    // is already set even if the order was not approved, so callers must test SecimOK before using
    // PlanID.
    SecimOK = d->OnayOK;
    accept();
}
