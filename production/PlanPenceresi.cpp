/*
 * Builds and runs a planning window from a Tanim that supplies the tables, selects, columns and
 * captions, so the same code serves different kinds of plan. The plan dataset is the master of
 * four detail datasets: materials, operations and personnel follow the plan's ID, while the
 * criteria follow its item code. Showing the window runs the full list through planlamaRaporu(),
 * which sets the filter, reads the plans and then the details. Pending plan edits are posted
 * before the list is filtered anew or a plan is handed over. uretimiKapat() copies the current
 * plan into the production window, opens it, and rereads everything afterwards.
 */
#include "PlanPenceresi.h"
#include "TfrmUretimler.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/TwoLevelGrid.h"
#include "production/rules/PlanDeposu.h"
#include "production/rules/UretimKayitKurallari.h"
#include "quality/EkipmanParcalari.h"
#include "quality/TfrmMakOpListe.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/PersonelSecimi.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

// Builds datasets first, then the toolbar, then the grids, since gezgin, the report menu and the
// grids take the datasets as arguments. No dataset is opened here; that happens in
// gosterilirken().
PlanPenceresi::PlanPenceresi(const Tanim& tanim, QWidget* parent)
    : KivraForm(tanim.formKodu, parent), tanim_(tanim)
{
    setObjectName(QLatin1String(tanim.ad));
    setWindowTitle(QString::fromUtf8(tanim.baslik));

    // HEPSI = 1 switches the production filter off; otherwise URETIM picks produced (1) or
    // unproduced (0) plans. COALESCE makes a plan with a null flag count as unproduced. The second
    // select reads a single plan by ID, without the filter.
    dtPlan = ekipman::tabloVerisi(
        this,
        tanim.planSecimi + QStringLiteral(" WHERE (:HEPSI = 1 OR COALESCE(P.URETIM, 0) = :URETIM) ") +
            tanim.planSirasi,
        tanim.planTablosu, tanim.planSecimi + QStringLiteral(" WHERE P.ID = :ID"));
    // These handlers run after the constructor has returned, so they read the copy in tanim_ and
    // not the tanim reference.
    connect(dtPlan, &DataSet::newRecord, this,
            [this] { dtPlan->setValue(tanim_.tarihAlani, QDate::currentDate()); });
    // Posting a plan can change what hangs under it, as the database writes its materials and
    // operations, so the details are read again.
    connect(dtPlan, &DataSet::posted, this, &PlanPenceresi::detaylariOku);

    const QString planBagi = QStringLiteral("PLAN");
    // The arg() call applies to the WHERE literal alone, not to the select in front of it, and
    // puts in the name of the column that ties a material to its plan.
    dtMalzeme = ekipman::tabloVerisi(
        this,
        tanim.malzemeSecimi + QStringLiteral(" WHERE M.%1 = :PLAN ORDER BY M.ID").arg(tanim.malzemeBagi),
        tanim.malzemeTablosu, tanim.malzemeSecimi + QStringLiteral(" WHERE M.ID = :ID"));
    // The left joins keep an operation row in the list even when its operation or machine code has
    // no definition; the name is then null.
    const QString opSecimi =
        QStringLiteral("SELECT O.*, T.OPERASYONTANIMI, K.MAKINATANIMI FROM %1 O LEFT JOIN "
                       "OPERASYONTANIM T ON T.OPERASYONKODU = O.OPERASYONKODU LEFT JOIN "
                       "BAKIMMAKINALARI K ON K.MAKINAKODU = O.MAKINAKODU")
            .arg(tanim.operasyonTablosu);
    dtOperasyon =
        ekipman::tabloVerisi(this, opSecimi + QStringLiteral(" WHERE O.YARIID = :PLAN ORDER BY O.ID"),
                             tanim.operasyonTablosu, opSecimi + QStringLiteral(" WHERE O.ID = :ID"));
    const QString kontrolSecimi = QStringLiteral(
        "SELECT K.ID, K.STOKKODU, K.KONTROLKODU, G.KRITERTANIMI FROM PROSESSTOKTANIMLARI K LEFT "
        "JOIN GIRISKONTROLTANIMLARI G ON G.KRITERKODU = K.KONTROLKODU");
    dtKontrol = ekipman::tabloVerisi(
        this, kontrolSecimi + QStringLiteral(" WHERE K.STOKKODU = :SK ORDER BY K.ID"),
        QStringLiteral("PROSESSTOKTANIMLARI"), kontrolSecimi + QStringLiteral(" WHERE K.ID = :ID"));
    const QString personelSecimi =
        QStringLiteral("SELECT R.*, P.ADI, P.SOYADI, K.MAKINATANIMI, T.OPERASYONTANIMI FROM %1 R LEFT JOIN "
                       "PERSONEL P ON P.SICILNO = R.SICILNO LEFT JOIN BAKIMMAKINALARI K ON K.MAKINAKODU = "
                       "R.MAKINAKODU LEFT JOIN OPERASYONTANIM T ON T.OPERASYONKODU = R.OPERASYONKODU")
            .arg(tanim.personelTablosu);
    dtPersonel =
        ekipman::tabloVerisi(this, personelSecimi + QStringLiteral(" WHERE R.YARIID = :PLAN ORDER BY R.ID"),
                             tanim.personelTablosu, personelSecimi + QStringLiteral(" WHERE R.ID = :ID"));
    // The :PLAN parameter of these three selects is filled from the ID of the current plan.
    for (DataSet* d : {dtMalzeme, dtOperasyon, dtPersonel})
        d->setMaster(dtPlan, {{planBagi, QStringLiteral("ID")}});
    // Criteria are stored per item, not per plan: two plans for the same STOKKODU show the same
    // rows, and a change made under one appears under the other.
    dtKontrol->setMaster(dtPlan, {{QStringLiteral("SK"), QStringLiteral("STOKKODU")}});
    // A new detail row gets its link to the plan here. The material link column differs by plan
    // kind and comes from tanim_, whereas operations and personnel use YARIID.
    connect(dtMalzeme, &DataSet::newRecord, this,
            [this] { dtMalzeme->setValue(tanim_.malzemeBagi, dtPlan->value(QStringLiteral("ID"))); });
    for (DataSet* d : {dtOperasyon, dtPersonel})
        connect(d, &DataSet::newRecord, this,
                [this, d] { d->setValue(QStringLiteral("YARIID"), dtPlan->value(QStringLiteral("ID"))); });
    connect(dtKontrol, &DataSet::newRecord, this, [this] {
        dtKontrol->setValue(QStringLiteral("STOKKODU"), dtPlan->value(QStringLiteral("STOKKODU")));
    });
    // A new operation or machine changes the target time, so it is worked out again. Editing
    // SAATLIKKAPASITE alone does not trigger this.
    connect(dtPersonel, &DataSet::fieldChanged, this, [this](const QString& alan) {
        if (alan == QLatin1String("OPERASYONKODU") || alan == QLatin1String("MAKINAKODU")) personelDakikasi();
    });
    rapor_ = raporMenusuEkle({dtPlan, dtMalzeme, dtOperasyon, dtKontrol, dtPersonel});

    // Toolbar: record buttons, "Üretimi Kapat", "Planlama Raporu", the item source.
    auto* gezgin = kayitGezgini(this, dtPlan);
    // Inserting before the first action puts the record buttons at the left end. On an empty
    // toolbar value(0) is null, and Qt then appends.
    araCubugu()->insertWidget(araCubugu()->actions().value(0), gezgin);
    connect(dugmeEkle(QStringLiteral("Üretimi Kapat")), &QAction::triggered, this,
            &PlanPenceresi::uretimiKapat);
    auto* raporDugmesi = dugmeEkle(QStringLiteral("Planlama Raporu"));
    auto* raporlar = new QMenu(this);
    raporlar->addAction(QStringLiteral("Tüm Planlama Raporu"), this, [this] { planlamaRaporu(TumPlanlar); });
    raporlar->addAction(QStringLiteral("Üretimi Gerçekleştirilmi Planlama Raporu"), this,
                        [this] { planlamaRaporu(Uretilenler); });
    raporlar->addAction(QStringLiteral("Üretilmemiş Planlama Raporu"), this,
                        [this] { planlamaRaporu(Uretilmeyenler); });
    raporDugmesi->setMenu(raporlar);
    // InstantPopup opens the menu on a plain click, as the button has no action of its own
    // connected here.
    if (auto* b = qobject_cast<QToolButton*>(araCubugu()->widgetForAction(raporDugmesi)))
        b->setPopupMode(QToolButton::InstantPopup);
    cbStokKarti = new QCheckBox(QStringLiteral("Stok Kartından Bilgileri Seç"), this);
    // Places the check box directly after the report button. If that button is the last action,
    // value() gives null and the box is appended.
    araCubugu()->insertWidget(araCubugu()->actions().value(araCubugu()->actions().indexOf(raporDugmesi) + 1),
                              cbStokKarti);

    auto* sekmeler = new QTabWidget(this);
    auto* sayfa = new QWidget;
    sekmeler->addTab(sayfa, QString::fromUtf8(tanim.sekme));
    auto* sayfaDuzeni = new QVBoxLayout(sayfa);
    auto* grup = new QGroupBox(QString::fromUtf8(tanim.grup), sayfa);
    sayfaDuzeni->addWidget(grup);
    auto* grupDuzeni = new QVBoxLayout(grup);
    auto* bolme = new QSplitter(Qt::Vertical, grup);
    grupDuzeni->addWidget(bolme);

    gridPlan = new DataGrid(bolme);
    gridPlan->setDataSet(dtPlan);
    gridPlan->setColumns(tanim.planSutunlari);
    gridPlan->setEditable(true);
    gridPlan->setCheckFields({QStringLiteral("URETIM")});
    // URETIM is shown but not typed in, because uretimiKapat() relies on it to tell whether a plan
    // is still open. The other fields are kept from typing too, among them the item and customer
    // names.
    QStringList saltPlan{QStringLiteral("URETIM"),     QStringLiteral("STOKCINSI"),
                         QStringLiteral("BIRIMORANI"), QStringLiteral("IIBIRIM"),
                         QStringLiteral("IIMIKTAR"),   QStringLiteral("MUSTERIADI")};
    gridPlan->setReadOnlyFields(saltPlan);
    // The picker writes the row through stokKoduSec(), which the derived window supplies; the cell
    // then takes whatever code the dataset holds, which is the old one if nothing was picked.
    ekipman::hucreSecici(gridPlan, QStringLiteral("STOKKODU"), [this] {
        stokKoduSec();
        return dtPlan->text(QStringLiteral("STOKKODU"));
    });
    araVeBulEkle(gridPlan);

    detaylar = new QTabWidget(bolme);
    // Makes one detail tab, with record buttons above an editable grid, and returns the grid so
    // the caller can restrict its columns. The page starts without a parent; addTab() takes
    // ownership. Captions are fetched with value(), so a short caption list gives an empty title
    // instead of an index failure.
    const auto detay = [this](DataSet* ds, const Sutunlar& sutunlar, const QString& baslik) {
        auto* w = new QWidget;
        auto* d = new QVBoxLayout(w);
        d->setContentsMargins(0, 0, 0, 0);
        d->addWidget(kayitGezgini(w, ds));
        auto* g = new DataGrid(w);
        g->setDataSet(ds);
        g->setColumns(sutunlar);
        g->setEditable(true);
        d->addWidget(g, 1);
        detaylar->addTab(w, baslik);
        return g;
    };
    gridMalzeme = detay(dtMalzeme, tanim.malzemeSutunlari, tanim.sekmeler.value(0));
    gridMalzeme->setReadOnlyFields({QStringLiteral("STOKCINSI"), QStringLiteral("BAKIYE"),
                                    QStringLiteral("KARISIMTANIMI"), QStringLiteral("KARISIMBAKIYE")});
    gridMalzeme->setCheckFields({QStringLiteral("ORANDAHIL")});
    auto* gridOperasyon = detay(dtOperasyon, tanim.operasyonSutunlari, tanim.sekmeler.value(1));
    gridOperasyon->setReadOnlyFields({QStringLiteral("OPERASYONTANIMI"), QStringLiteral("MAKINATANIMI")});
    auto* gridKontrol = detay(dtKontrol,
                              {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                               {QStringLiteral("KONTROLKODU"), QStringLiteral("Kontrol Kodu")},
                               {QStringLiteral("KRITERTANIMI"), QStringLiteral("Kontrol Tanımı")}},
                              tanim.sekmeler.value(2));
    // The item code is filled in from the plan by the newRecord handler, so only KONTROLKODU is
    // left to enter.
    gridKontrol->setReadOnlyFields({QStringLiteral("STOKKODU"), QStringLiteral("KRITERTANIMI")});
    gridPersonel = detay(dtPersonel, tanim.personelSutunlari, tanim.sekmeler.value(3));
    gridPersonel->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI"),
                                     QStringLiteral("MAKINATANIMI"), QStringLiteral("OPERASYONTANIMI")});
    ekipman::hucreSecici(gridPersonel, QStringLiteral("SICILNO"), [this] {
        personelSec();
        return dtPersonel->text(QStringLiteral("SICILNO"));
    });
    // Both cells open the same picker, which fills machine, operation and capacity together; alan
    // only decides which value goes back to the cell.
    for (const QString& alan : {QStringLiteral("MAKINAKODU"), QStringLiteral("OPERASYONKODU")})
        ekipman::hucreSecici(gridPersonel, alan, [this, alan] {
            makinaOperasyonSec();
            return dtPersonel->text(alan);
        });
    // Spare height is shared 3 to 2 between the plan grid and the detail tabs.
    bolme->setStretchFactor(0, 3);
    bolme->setStretchFactor(1, 2);
    govde()->addWidget(sekmeler, 1);
    resize(1240, 700);
}

// Each showing starts over with the full list, whichever report was chosen last time.
void PlanPenceresi::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, tanim_.formKodu);
    SecimOK = 0;
    raporTuru_ = TumPlanlar;
    planlamaRaporu(TumPlanlar);
}

// The details are closed before dtPlan, the master they take their parameters from.
void PlanPenceresi::kapanirken()
{
    for (DataSet* d : {dtPersonel, dtKontrol, dtOperasyon, dtMalzeme, dtPlan})
        d->close();
}

// The base class may refuse first. Beyond that only inserts into a detail are checked, since the
// new row needs the ID or item code of a plan that exists; edits and deletes pass.
bool PlanPenceresi::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // A detail row belongs to a saved plan.
    if (dataSet != dtPlan && operation == DataSet::Operation::Insert) return ustKayitHazir(dtPlan);
    return true;
}

// Sets the two filter parameters and reads the list. All plans give HEPSI 1 and URETIM 0, produced
// ones 0 and 1, unproduced ones 0 and 0. If a pending edit cannot be posted, the old list and the
// user's entry stay as they are.
void PlanPenceresi::planlamaRaporu(Rapor rapor)
{
    if (dtPlan->isEditing() && !kivra::db::postAlone(dtPlan)) return;
    raporTuru_ = rapor;
    dtPlan->setParam(QStringLiteral("HEPSI"), rapor == TumPlanlar ? 1 : 0);
    dtPlan->setParam(QStringLiteral("URETIM"), rapor == Uretilenler ? 1 : 0);
    if (dtPlan->isOpen())
        dtPlan->refresh();
    else
        dtPlan->open();
    detaylariOku();
}

// Opens or refreshes the details for the current plan. One that is being edited is skipped, so the
// refresh cannot discard an unsaved row.
void PlanPenceresi::detaylariOku()
{
    for (DataSet* d : {dtMalzeme, dtOperasyon, dtKontrol, dtPersonel}) {
        if (d->isEditing()) continue;
        if (d->isOpen())
            d->refresh();
        else
            d->open();
    }
}

// Returns true when the plan row can be written to. An edit or insert already under way is kept,
// so repeated calls do no harm.
bool PlanPenceresi::planDuzenle()
{
    if (dtPlan->isEditing()) return true;
    if (dtPlan->currentRow() < 0) return dtPlan->append();
    return dtPlan->edit();
}

// Appends a plan, writes the given fields in list order and posts it. If the post fails the new
// row is cancelled, so no half-filled plan stays in the grid.
bool PlanPenceresi::planEkle(const QList<QPair<QString, QVariant>>& degerler)
{
    if (!dtPlan->append()) return false;
    for (const auto& [alan, deger] : degerler)
        dtPlan->setValue(alan, deger);
    if (kivra::db::postAlone(dtPlan)) return true;
    dtPlan->cancel();
    return false;
}

// Acts only on a saved, unproduced plan; a null URETIM reads as 0 and passes. The common fields
// are copied to members first, and uretimAlanlari() runs after the shared ones are set, so a
// derived window can override them.
void PlanPenceresi::uretimiKapat()
{
    if (dtPlan->isEditing() && !kivra::db::postAlone(dtPlan)) return;
    if (dtPlan->currentRow() < 0 || dtPlan->value(QStringLiteral("URETIM")).toInt() != 0) return;
    // The texts are cut to the lengths noted beside the members, 30 and 5.
    StokKodu = dtPlan->text(QStringLiteral("STOKKODU")).left(30);
    Birim = dtPlan->text(QStringLiteral("BIRIM")).left(5);
    Miktar = dtPlan->value(QStringLiteral("MIKTAR")).toDouble();
    PlanUretimTarihi = dtPlan->value(tanim_.tarihAlani).toDate();
    PlanID = dtPlan->value(QStringLiteral("ID")).toInt();
    detaylariOku();
    // The production window books the plan with its rows.
    const bool yariMamul = tanim_.uretimModu == TfrmUretimler::YariMamulPlani;
    auto* u = Dmo->form<TfrmUretimler>();
    QString hata;
    // Fills u->Plan from the database. On failure the reason is shown and the production window is
    // not opened.
    if (!kivra::uretim::planBilgisiOku(dtPlan->connectionName(), yariMamul, PlanID, u->Plan, &hata)) {
        Dmo->ui().error(hata);
        return;
    }
    u->GirisModu = tanim_.uretimModu;
    u->KayitID = 0;
    u->UrunKodu = StokKodu;
    u->Birim = Birim;
    u->Tarih = PlanUretimTarihi;
    u->Miktar = Miktar;
    // Exactly one of the two IDs carries the plan and the other is 0. Plan 12 of the semi-finished
    // kind gives YariMamulPlanID 12 and PlanID 0; of another kind, the reverse.
    u->YariMamulPlanID = yariMamul ? PlanID : 0;
    u->PlanID = yariMamul ? 0 : PlanID;
    u->SiparisNo.clear();
    u->MusteriKodu.clear();
    u->SiparislerID = 0;
    u->SiparisID = 0;
    uretimAlanlari(u);
    u->PlanVar = true;
    yetkiyleAc(u);
    // The plan is withdrawn once the call returns, so a later use of the same window object does
    // not start from it. The lists are then reread to show what was booked.
    u->PlanVar = false;
    u->Plan = {};
    dtPlan->refresh();
    detaylariOku();
}

void PlanPenceresi::personelSec()
{
    // A row under edit is accepted even if currentRow() is negative.
    if (dtPersonel->currentRow() < 0 && !dtPersonel->isEditing()) return;
    // The leading :: reaches the free function; the bare name would find this method.
    const PersonelSecimi p = ::personelSec();
    if (!p.secildi) return;
    if (ekipman::satiraYaz(dtPersonel, {{QStringLiteral("SICILNO"), p.SicilNo}})) {
        // ADI and SOYADI come from the joined PERSONEL table, so they are set by hand to show the
        // name before the row is reread.
        dtPersonel->setValue(QStringLiteral("ADI"), p.Adi);
        dtPersonel->setValue(QStringLiteral("SOYADI"), p.Soyadi);
    }
}

// Offers the machines and operations for the plan's item and writes the choice into the current
// personnel row. Without a confirmed choice (SecimOK 1) nothing is changed.
void PlanPenceresi::makinaOperasyonSec()
{
    if (dtPersonel->currentRow() < 0 && !dtPersonel->isEditing()) return;
    auto* w = Dmo->form<TfrmMakOpListe>();
    w->StokKodu = dtPlan->text(QStringLiteral("STOKKODU"));
    yetkiyleAc(w);
    if (w->SecimOK != 1) return;
    // The capacity is listed ahead of the two codes because a change of either code triggers
    // personelDakikasi(), which reads SAATLIKKAPASITE.
    ekipman::satiraYaz(dtPersonel, {{QStringLiteral("SAATLIKKAPASITE"), w->Miktar},
                                    {QStringLiteral("OPERASYONKODU"), w->OperasyonKodu.left(15)},
                                    {QStringLiteral("MAKINAKODU"), w->MakinaKodu.left(20)}});
}

// Derives the person's MIKTAR from the plan quantity and the hourly capacity. When hedefSure()
// gives no result, the value already there is kept.
void PlanPenceresi::personelDakikasi()
{
    if (!dtPersonel->isEditing()) return;
    const auto dakika =
        kivra::uretim::hedefSure(dtPlan->value(QStringLiteral("MIKTAR")).toDouble(),
                                 dtPersonel->value(QStringLiteral("SAATLIKKAPASITE")).toDouble());
    if (dakika) dtPersonel->setValue(QStringLiteral("MIKTAR"), *dakika);
}

PlanMalzemeAgaci planMalzemeAgaci(QWidget* parent, DataSet* plan, DataSet* malzeme, const QString& bag,
                                  const PlanPenceresi::Sutunlar& planSutunlari,
                                  const PlanPenceresi::Sutunlar& malzemeSutunlari)
{
    auto* izgara = new kivra::widgets::TwoLevelGrid(parent);
    auto* model = new kivra::widgets::TwoLevelModel(plan, malzeme, QStringLiteral("ID"), bag, parent);
    model->setMasterColumns(planSutunlari);
    model->setDetailColumns(malzemeSutunlari);
    izgara->setModel(model);
    // Connected after setModel(), since Qt gives a view a new selection model with each model. A
    // material row is mapped to its parent, so choosing a material makes its plan current; a
    // negative row leaves the current plan alone.
    QObject::connect(izgara->selectionModel(), &QItemSelectionModel::currentChanged, parent,
                     [model, plan](const QModelIndex& i) {
                         const int satir = model->dataSetRow(model->isMaster(i) ? i : i.parent());
                         if (satir >= 0) plan->setCurrentRow(satir);
                     });
    return {izgara, model};
}
