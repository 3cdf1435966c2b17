/*
 * Shows the stored results of one planning run: starting quantities, requirement tree, material
 * totals with a purchase worksheet, and semi-finished needs. calismayiOku binds the five datasets
 * to the run given by calisma() and reopens them. Four of them are read-only; the worksheet alone
 * can be edited, which islemeIzinVar enforces. Its supplier can be picked through tedarikciSec,
 * and activating a semi-finished row returns that row's item and quantity. A constructor flag
 * turns the same window into the requirement calculation.
 */
#include "TfrmUretimPlanlama.h"
#include "AgacGorunumu.h"

#include "commercial/TfrmStokTedarikci.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataTreeModel.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"

#include <QGroupBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// The owner passed in deletes the dataset. Each query given to this helper depends on :PLAN, which
// has no value until calismayiOku sets it.
DataSet* uretimPlanlamaVerisi(QObject* sahip, const QString& sql)
{
    auto* ds = new DataSet(sahip);
    ds->setSelectSql(sql);
    ds->setReadOnly(true);
    return ds;
}
} // namespace

TfrmUretimPlanlama::TfrmUretimPlanlama(QWidget* parent) : TfrmUretimPlanlama(false, parent) {}

// The flag changes the object name and title, shows hesapKutusu and adds the STOKCINSI column to
// the material totals; the queries and the rest of the layout are the same either way.
TfrmUretimPlanlama::TfrmUretimPlanlama(bool hesaplama, QWidget* parent) : KivraForm(0, parent)
{
    setObjectName(hesaplama ? QStringLiteral("frmMalzemeIhtitaci") : QStringLiteral("frmUretimPlanlama"));
    setWindowTitle(hesaplama ? QStringLiteral("Malzeme Ihtiyaç Hesapla") : QStringLiteral("Üretim Planlama"));
    araCubugu();
    dtBaslangic = uretimPlanlamaVerisi(
        this, QStringLiteral("SELECT S.ID, S.STOKKODU, K.STOKCINSI, S.MIKTAR FROM SATINSTOK S LEFT JOIN "
                             "STOKKART K ON K.STOKKODU = S.STOKKODU WHERE S.PLANID = :PLAN ORDER BY S.ID"));
    dtAgac = uretimPlanlamaVerisi(
        this, QStringLiteral("SELECT G.ID, G.PARENTID, G.STOKKODU, K.STOKCINSI, K.BIRIM, G.MIKTAR, G.TIP, "
                             "G.KADEME, G.SIPARISICINGEREKEN, G.STOKBAKIYE, G.SATINALMABEKLEYEN, "
                             "G.IHTIYACMIKTARI FROM SATINALMAGEREKEN G LEFT JOIN STOKKART K ON "
                             "K.STOKKODU = G.STOKKODU WHERE G.SATPLANLAMAID = :PLAN ORDER BY G.ID"));
    dtMalzeme = uretimPlanlamaVerisi(
        this, QStringLiteral("SELECT L.SK AS STOKKODU, K.STOKCINSI, K.BIRIM, L.TOPLAMMIKTAR FROM "
                             "SP_SATMALZEMELISTE(:PLAN) L LEFT JOIN STOKKART K ON K.STOKKODU = L.SK"));
    dtYariMamul = uretimPlanlamaVerisi(
        this,
        QStringLiteral("SELECT L.SK AS STOKKODU, K.STOKCINSI, L.TOPLAMMIKTAR FROM SP_SATYARMAMUL(:PLAN) L "
                       "LEFT JOIN STOKKART K ON K.STOKKODU = L.SK"));
    // Shared by the list query and the single-row refresh below, so both return the same columns;
    // they differ in the filter, :PLAN for the run and :ID for one row.
    const QString satinalma = QStringLiteral(
        "SELECT P.ID, P.SATPLANLAMAID, P.STOKKODU, S.STOKCINSI, P.TEDARIKCIKODU, C.UNVANI, P.TARIH, P.BIRIM, "
        "P.MIKTAR, P.PARABIRIMI, P.BIRIMFIYAT, P.TERMINTARIHI, P.VADE, P.TERMINGUN FROM SATPLANSATINALMA P "
        "LEFT JOIN STOKKART S ON S.STOKKODU = P.STOKKODU LEFT JOIN CARIKART C ON C.HESAPKODU = "
        "P.TEDARIKCIKODU");
    dtSatinalma = new DataSet(this);
    dtSatinalma->setSelectSql(
        satinalma + QStringLiteral(" WHERE P.SATPLANLAMAID = :PLAN ORDER BY P.TEDARIKCIKODU, P.ID"));
    // Writes go to SATPLANSATINALMA alone, keyed by ID. STOKCINSI and UNVANI come from joined
    // tables, and the refresh query rereads them for the row, so UNVANI can follow a changed
    // TEDARIKCIKODU.
    dtSatinalma->setUpdateTable(QStringLiteral("SATPLANSATINALMA"), {QStringLiteral("ID")});
    dtSatinalma->setRefreshSql(satinalma + QStringLiteral(" WHERE P.ID = :ID"));

    sekmeler = new QTabWidget(this);
    // "Malzeme İhtiyacı Hesabı": the starting quantities and the tree.
    auto* s0 = new QWidget;
    auto* d0 = new QVBoxLayout(s0);
    hesapKutusu = new QGroupBox(s0);
    // The box gets an empty layout so that contents can be added later; without the flag it is
    // hidden and takes no room.
    hesapKutusu->setLayout(new QVBoxLayout);
    hesapKutusu->setVisible(hesaplama);
    d0->addWidget(hesapKutusu);
    auto* bolme = new QSplitter(Qt::Vertical, s0);
    auto* k0 = new QGroupBox(QStringLiteral("Kümülatif Bakiye Sipariş Listesi"), bolme);
    auto* l0 = new QVBoxLayout(k0);
    gridBaslangic = new DataGrid(k0);
    gridBaslangic->setDataSet(dtBaslangic);
    gridBaslangic->setColumns(
        {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
         {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
         {QStringLiteral("MIKTAR"), QStringLiteral("Satınalma İçin Hesaplanacak Miktar")}});
    l0->addWidget(gridBaslangic);
    auto* k1 = new QGroupBox(QStringLiteral("İhtiyaç Listesi"), bolme);
    auto* l1 = new QVBoxLayout(k1);
    agac = new QTreeView(k1);
    agacModeli = new kivra::db::DataTreeModel(dtAgac, QStringLiteral("ID"), QStringLiteral("PARENTID"), this);
    agacModeli->setColumns(
        {{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
         {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
         {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
         {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
         {QStringLiteral("TIP"), QStringLiteral("Tip")},
         {QStringLiteral("KADEME"), QStringLiteral("Kademe")},
         {QStringLiteral("SIPARISICINGEREKEN"), QStringLiteral("Sipariş İçin Gereken Miktar")},
         {QStringLiteral("STOKBAKIYE"), QStringLiteral("Stok Bakiye")},
         {QStringLiteral("SATINALMABEKLEYEN"), QStringLiteral("Satınalmada Bekleyen")},
         {QStringLiteral("IHTIYACMIKTARI"), QStringLiteral("Satınalma/Üretim İhtiyaç Miktarı")}});
    // Groups are given by first and last column index: 0 to 1, 2 to 5 and 6 to 9 cover the ten
    // columns above without a gap. A column added in the middle shifts the ranges after it.
    agacGorunumuKur(agac, agacModeli,
                    {{QStringLiteral("Stok Tanımları"), 0, 1},
                     {QStringLiteral("Kullanım Miktarları"), 2, 5},
                     {QStringLiteral("Stok Değerlendirme"), 6, 9}});
    l1->addWidget(agac);
    bolme->setStretchFactor(1, 3);
    d0->addWidget(bolme, 1);
    sekmeler->addTab(s0, QStringLiteral("Malzeme İhtiyacı Hesabı"));

    // "Toplam Malzeme İhtiyacı": the material totals and the worksheet.
    auto* s1 = new QWidget;
    auto* d1 = new QVBoxLayout(s1);
    auto* bolme1 = new QSplitter(Qt::Vertical, s1);
    auto* k2 = new QGroupBox(QStringLiteral("Toplam Malzeme İhtiyaç"), bolme1);
    auto* l2 = new QVBoxLayout(k2);
    gridMalzeme = new DataGrid(k2);
    gridMalzeme->setDataSet(dtMalzeme);
    QList<QPair<QString, QString>> malzeme{{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                           {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                           {QStringLiteral("TOPLAMMIKTAR"), QStringLiteral("Toplam Miktar")}};
    // Position 1 puts the item name straight after the code, giving STOKKODU, STOKCINSI, BIRIM,
    // TOPLAMMIKTAR. It has to happen before setColumns receives the list.
    if (hesaplama) malzeme.insert(1, {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")});
    gridMalzeme->setColumns(malzeme);
    l2->addWidget(gridMalzeme);
    satinalmaKutusu = new QGroupBox(QStringLiteral("Satın Alma "), bolme1);
    auto* l3 = new QVBoxLayout(satinalmaKutusu);
    gridSatinalma = new DataGrid(satinalmaKutusu);
    gridSatinalma->setDataSet(dtSatinalma);
    gridSatinalma->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                               {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                               {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                               {QStringLiteral("TEDARIKCIKODU"), QStringLiteral("Tedarikçi Kodu")},
                               {QStringLiteral("UNVANI"), QStringLiteral("Tedarikçi Tanımı")},
                               {QStringLiteral("TARIH"), QStringLiteral("Tarih")},
                               {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                               {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                               {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                               {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")},
                               {QStringLiteral("VADE"), QStringLiteral("Vade")},
                               {QStringLiteral("TERMINGUN"), QStringLiteral("Termin Gün")}});
    gridSatinalma->setEditable(true);
    gridSatinalma->setReadOnlyFields({QStringLiteral("STOKKODU"), QStringLiteral("BIRIM"),
                                      QStringLiteral("STOKCINSI"), QStringLiteral("UNVANI")});
    gridSatinalma->setFieldDelegate(QStringLiteral("TEDARIKCIKODU"),
                                    new kivra::widgets::EllipsisDelegate(
                                        [this](const QModelIndex&) {
                                            tedarikciSec();
                                            // The value is read back from the dataset rather than
                                            // taken from the picker: after a cancelled pick this
                                            // returns the old code, and after a choice the code as
                                            // cut by tedarikciSec.
                                            return dtSatinalma->text(QStringLiteral("TEDARIKCIKODU"));
                                        },
                                        gridSatinalma));
    l3->addWidget(gridSatinalma, 1);
    d1->addWidget(bolme1, 1);
    sekmeler->addTab(s1, QStringLiteral("Toplam Malzeme İhtiyacı"));

    // "Yarı Mamul İhtiyacı": a double click chooses the row.
    gridYariMamul = new DataGrid;
    gridYariMamul->setDataSet(dtYariMamul);
    gridYariMamul->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                               {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                               {QStringLiteral("TOPLAMMIKTAR"), QStringLiteral("Toplam İhtiyaç Miktarı")}});
    // A negative row or one that cannot be made current is ignored. StokKodu and Miktar are filled
    // before secimTamam, so the results are in place when the pick completes.
    connect(gridYariMamul, &DataGrid::rowActivated, this, [this](int satir) {
        if (satir < 0 || !dtYariMamul->setCurrentRow(satir)) return;
        StokKodu = dtYariMamul->text(QStringLiteral("STOKKODU"));
        Miktar = dtYariMamul->value(QStringLiteral("TOPLAMMIKTAR")).toDouble();
        secimTamam();
    });
    sekmeler->addTab(gridYariMamul, QStringLiteral("Yarı Mamul İhtiyacı"));
    govde()->addWidget(sekmeler, 1);
    resize(1200, 700);
}

void TfrmUretimPlanlama::gosterilirken()
{
    // Cleared at each showing, so a result left by an earlier pick cannot pass for a new one.
    SecimOK = 0;
    calismayiOku();
}

// Each dataset is closed before its parameter changes, so the open runs the query again for the
// current run. The tree is expanded last because expandAll acts on the rows present at that
// moment.
void TfrmUretimPlanlama::calismayiOku()
{
    for (DataSet* ds : {dtBaslangic, dtAgac, dtMalzeme, dtSatinalma, dtYariMamul}) {
        ds->close();
        ds->setParam(QStringLiteral("PLAN"), calisma());
        ds->open();
    }
    agac->expandAll();
}

void TfrmUretimPlanlama::kapanirken()
{
    // A worksheet row still being edited, such as one just changed by tedarikciSec, is posted
    // before the datasets close.
    if (dtSatinalma->isEditing()) kivra::db::postAlone(dtSatinalma);
    for (DataSet* ds : {dtBaslangic, dtAgac, dtMalzeme, dtSatinalma, dtYariMamul})
        ds->close();
}

// Worksheet rows are edited only: they come from the run's material totals.
bool TfrmUretimPlanlama::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // Inserts, deletes and changes to the other datasets are refused before the base class is
    // asked, so no user right can allow them.
    if (dataSet != dtSatinalma || operation != DataSet::Operation::Edit) return false;
    return KivraForm::islemeIzinVar(dataSet, operation);
}

// The picker needs the current row's item code, so a row is required. edit() comes after the
// choice, which keeps a cancelled pick from putting the row into edit state. The code is cut to 15
// characters and not posted here; a row still in edit when the window closes is posted by
// kapanirken.
void TfrmUretimPlanlama::tedarikciSec()
{
    if (dtSatinalma->currentRow() < 0) return;
    const QString tedarikci = TfrmStokTedarikci::sec(dtSatinalma->text(QStringLiteral("STOKKODU")));
    if (tedarikci.isEmpty() || !dtSatinalma->edit()) return;
    dtSatinalma->setValue(QStringLiteral("TEDARIKCIKODU"), tedarikci.left(15));
}
