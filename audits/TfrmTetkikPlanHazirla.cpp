/*
 * Runs a master-detail window over four linked datasets: the current main group drives the plans,
 * and the current plan drives both its auditors and its standard groups. The constructor wires
 * queries, links, grids and layout; gosterilirken then turns GirisModu into the read-only state
 * and opens the sets, parents first. For new rows, islemeIzinVar insists on a stored parent and
 * the newRecord handlers write that parent's key into the row. The cell pickers put their choice
 * into the current record and also return the code to the cell that asked for it.
 */
#include "TfrmTetkikPlanHazirla.h"
#include "DenetimSecimleri.h"
#include "TfrmTetkikciListesi.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QSplitter>
#include <QTabWidget>

using denetim::kutu;
using kivra::db::DataSet;
using kivra::widgets::DataGrid;
using kivra::widgets::EllipsisDelegate;

namespace
{
// Has no WHERE clause, because the constructor appends one for the list and another for re-reading
// a single row; both must yield the same columns. The LEFT JOINs keep a plan in the list even when
// its department, responsible person or type has no matching row, in which case the joined name is
// null.
const QString kPlanlar = QStringLiteral(
    "SELECT P.ID, P.TETKIKANAGRUPKODU, P.LOKASYONKODU, P.TETKIKKDEPARTMANKODU, D.DEPARTMANTANIMI, "
    "P.SORUMLUSICILNO, CAST(TRIM(S.ADI) || ' ' || TRIM(S.SOYADI) AS VARCHAR(36)) AS SORUMLUADISOYADI, "
    "P.TETKIKTIPKODU, T.TETKIKTIPTANIMI, P.TETKIKTARIHI, P.TETKIKBITIS, P.GERCEKLESENTARIH, P.GERCEKLESME, "
    "P.OK FROM TETKIKPLANI P LEFT JOIN DEPARTMAN D ON D.DEPARTMANKODU = P.TETKIKKDEPARTMANKODU "
    "LEFT JOIN PERSONEL S ON S.SICILNO = P.SORUMLUSICILNO "
    "LEFT JOIN TETKIKTIPTANIMLARI T ON T.TETKIKTIPKODU = P.TETKIKTIPKODU");
// Shared by the list and the single-row query in the same way as kPlanlar. The person's name
// exists only through the join, so TETKIKCILER itself stores just SICILNO.
const QString kTetkikciler = QStringLiteral(
    "SELECT C.ID, C.TETKIKPLANID, C.SICILNO, CAST(TRIM(P.ADI) || ' ' || TRIM(P.SOYADI) AS VARCHAR(36)) AS "
    "ADISOYADI, C.GOREVI, C.GOREVTARIHI, C.GERCEKLESMETARIHI, C.BASLAMA, C.BITIS FROM TETKIKCILER C "
    "LEFT JOIN PERSONEL P ON P.SICILNO = C.SICILNO");
} // namespace

TfrmTetkikPlanHazirla::TfrmTetkikPlanHazirla(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTetkikPlanHazirla"));
    setWindowTitle(QStringLiteral("Tetkik Planı Hazırlaması"));
    yalnizCikistaSor();

    dtAnaGrup = new DataSet(this);
    dtAnaGrup->setSelectSql(
        QStringLiteral("SELECT YIL, GRUPKODU, GRUPTANIMI FROM TETKIKANAGRUP ORDER BY YIL, GRUPKODU"));
    // No generator is set for this table, unlike the other three: GRUPKODU is typed in the grid
    // and serves both as the update key and as the value that plans are linked by.
    dtAnaGrup->setUpdateTable(QStringLiteral("TETKIKANAGRUP"), {QStringLiteral("GRUPKODU")});

    dtPlan = new DataSet(this);
    dtPlan->setSelectSql(kPlanlar + QStringLiteral(" WHERE P.TETKIKANAGRUPKODU = :GRUPKODU ORDER BY P.ID"));
    dtPlan->setRefreshSql(kPlanlar + QStringLiteral(" WHERE P.ID = :ID"));
    dtPlan->setUpdateTable(QStringLiteral("TETKIKPLANI"), {QStringLiteral("ID")});
    dtPlan->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKPLANI_ID"));
    // Feeds the current group's GRUPKODU into the :GRUPKODU parameter of the plan query, so the
    // plan list follows the selected group.
    dtPlan->setMaster(dtAnaGrup, {{QStringLiteral("GRUPKODU"), QStringLiteral("GRUPKODU")}});
    // TETKIKANAGRUPKODU is not a grid column, so the user cannot enter it. Without this value a
    // new plan would not match the WHERE clause of its own list.
    connect(dtPlan, &DataSet::newRecord, this, [this] {
        dtPlan->setValue(QStringLiteral("TETKIKANAGRUPKODU"), dtAnaGrup->value(QStringLiteral("GRUPKODU")));
    });

    dtTetkikci = new DataSet(this);
    dtTetkikci->setSelectSql(kTetkikciler + QStringLiteral(" WHERE C.TETKIKPLANID = :ID ORDER BY C.ID"));
    // The :ID parameter means two different things here: in the select query it is the plan's ID,
    // supplied by the master link, while in this refresh query it is the auditor row's own ID.
    dtTetkikci->setRefreshSql(kTetkikciler + QStringLiteral(" WHERE C.ID = :ID"));
    dtTetkikci->setUpdateTable(QStringLiteral("TETKIKCILER"), {QStringLiteral("ID")});
    dtTetkikci->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKCILER_ID"));
    dtTetkikci->setMaster(dtPlan, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    // Besides the plan key, a new auditor starts with the plan's foreseen start and end dates.
    // Neither date is a column of the auditor grid, and they are copied once, so this handler does
    // not carry a later change of the plan's dates over to existing auditors.
    connect(dtTetkikci, &DataSet::newRecord, this, [this] {
        dtTetkikci->setValue(QStringLiteral("TETKIKPLANID"), dtPlan->value(QStringLiteral("ID")));
        dtTetkikci->setValue(QStringLiteral("BASLAMA"), dtPlan->value(QStringLiteral("TETKIKTARIHI")));
        dtTetkikci->setValue(QStringLiteral("BITIS"), dtPlan->value(QStringLiteral("TETKIKBITIS")));
    });

    // Needs no joined names, so it has no refresh query like those of the plan and auditor sets.
    // It hangs on the plan, beside the auditors and not below them.
    dtStandart = new DataSet(this);
    dtStandart->setSelectSql(QStringLiteral("SELECT ID, TETKIKPLANID, STANDARTGRUPKODU, ACIKLAMA FROM "
                                            "TETKIKPLANSTANDART WHERE TETKIKPLANID = :ID ORDER BY ID"));
    dtStandart->setUpdateTable(QStringLiteral("TETKIKPLANSTANDART"), {QStringLiteral("ID")});
    dtStandart->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKPLANSTANDART_ID"));
    dtStandart->setMaster(dtPlan, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtStandart, &DataSet::newRecord, this, [this] {
        dtStandart->setValue(QStringLiteral("TETKIKPLANID"), dtPlan->value(QStringLiteral("ID")));
    });

    gridAnaGrup_ = new DataGrid(this);
    gridAnaGrup_->setDataSet(dtAnaGrup);
    gridAnaGrup_->setColumns({{QStringLiteral("YIL"), QStringLiteral("Yıl")},
                              {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                              {QStringLiteral("GRUPTANIMI"), QStringLiteral("Grup Tanımı")}});
    gridAnaGrup_->setEditable(true);
    navAnaGrup_ = kayitGezgini(this, dtAnaGrup);

    gridPlan_ = new DataGrid(this);
    gridPlan_->setDataSet(dtPlan);
    gridPlan_->setColumns({{QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon Kodu")},
                           {QStringLiteral("TETKIKKDEPARTMANKODU"), QStringLiteral("Departman Kodu")},
                           {QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("Departman Tanımı")},
                           {QStringLiteral("SORUMLUSICILNO"), QStringLiteral("Sorumlu Sicil No")},
                           {QStringLiteral("SORUMLUADISOYADI"), QStringLiteral("Sorumlu Adı Soyadı")},
                           {QStringLiteral("TETKIKTIPKODU"), QStringLiteral("Tetkik Tip Kodu")},
                           {QStringLiteral("TETKIKTIPTANIMI"), QStringLiteral("Tetkik Tip Tanımı")},
                           {QStringLiteral("TETKIKTARIHI"), QStringLiteral("Ön Görü Tetkik Tarihi")},
                           {QStringLiteral("TETKIKBITIS"), QStringLiteral("Öngörü Tetkik Bitiş Tarihi")},
                           {QStringLiteral("GERCEKLESENTARIH"), QStringLiteral("Gerçekleşen Tetkik Tarihi")},
                           {QStringLiteral("GERCEKLESME"), QStringLiteral("Gerçekleşme")},
                           {QStringLiteral("OK"), QStringLiteral("OK")}});
    gridPlan_->setCheckFields({QStringLiteral("GERCEKLESME"), QStringLiteral("OK")});
    // The three names come from joins and are not columns of TETKIKPLANI. SORUMLUSICILNO is a
    // stored column, but it is locked because departmanSec fills it together with the department.
    gridPlan_->setReadOnlyFields({QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("SORUMLUADISOYADI"),
                                  QStringLiteral("TETKIKTIPTANIMI"), QStringLiteral("SORUMLUSICILNO")});
    // The delegates ignore the model index they are given, because each picker works on the
    // dataset's current record. The string a picker returns is the code for the cell, and an empty
    // one means nothing was picked.
    gridPlan_->setFieldDelegate(
        QStringLiteral("LOKASYONKODU"),
        new EllipsisDelegate([this](const QModelIndex&) { return lokasyonSec(); }, gridPlan_));
    gridPlan_->setFieldDelegate(
        QStringLiteral("TETKIKKDEPARTMANKODU"),
        new EllipsisDelegate([this](const QModelIndex&) { return departmanSec(); }, gridPlan_));
    gridPlan_->setFieldDelegate(
        QStringLiteral("TETKIKTIPKODU"),
        new EllipsisDelegate([this](const QModelIndex&) { return tetkikTipiSec(); }, gridPlan_));
    navPlan_ = kayitGezgini(this, dtPlan);

    gridTetkikci_ = new DataGrid(this);
    gridTetkikci_->setDataSet(dtTetkikci);
    gridTetkikci_->setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                               {QStringLiteral("ADISOYADI"), QStringLiteral("Adı Soyadı")},
                               {QStringLiteral("GOREVI"), QStringLiteral("Görevi")}});
    gridTetkikci_->setReadOnlyFields({QStringLiteral("ADISOYADI")});
    gridTetkikci_->setFieldDelegate(
        QStringLiteral("SICILNO"),
        new EllipsisDelegate([this](const QModelIndex&) { return tetkikciSec(); }, gridTetkikci_));
    navTetkikci_ = kayitGezgini(this, dtTetkikci);

    gridStandart_ = new DataGrid(this);
    gridStandart_->setDataSet(dtStandart);
    gridStandart_->setColumns({{QStringLiteral("STANDARTGRUPKODU"), QStringLiteral("Standart Grup Kodu")},
                               {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}});
    gridStandart_->setFieldDelegate(
        QStringLiteral("STANDARTGRUPKODU"),
        new EllipsisDelegate([this](const QModelIndex&) { return standartSec(); }, gridStandart_));
    navStandart_ = kayitGezgini(this, dtStandart);

    raporMenusu = yaziciEkle({dtAnaGrup, dtPlan, dtTetkikci, dtStandart});
    araVeBulEkle(gridPlan_);

    auto* ust = new QSplitter(Qt::Horizontal, this);
    ust->addWidget(kutu(QStringLiteral("Tetkik Ana Grupları"), navAnaGrup_, gridAnaGrup_));
    ust->addWidget(kutu(QStringLiteral("Tetkik Planları"), navPlan_, gridPlan_));
    // The stretch factors let the plans take most of the extra width when the window grows, while
    // setSizes below gives the starting split.
    ust->setStretchFactor(0, 1);
    ust->setStretchFactor(1, 4);
    ust->setSizes({340, 900});
    auto* sekmeler = new QTabWidget(this);
    sekmeler->addTab(kutu(QStringLiteral("Tetkikçiler"), navTetkikci_, gridTetkikci_),
                     QStringLiteral("Tetkikçiler"));
    sekmeler->addTab(kutu(QStringLiteral("Denetim Standart Kapsamı"), navStandart_, gridStandart_),
                     QStringLiteral("Denetim Standart Kapsamı"));
    auto* dikey = new QSplitter(Qt::Vertical, this);
    dikey->addWidget(ust);
    dikey->addWidget(sekmeler);
    dikey->setStretchFactor(0, 3);
    dikey->setStretchFactor(1, 2);
    govde()->addWidget(dikey, 1);
    resize(1260, 760);
}

void TfrmTetkikPlanHazirla::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // The view mode is read-only all the way down: groups, plans, auditors and standards.
    const bool salt = GirisModu != Duzenleme;
    // The dataset flag is what the pickers and islemeIzinVar test, so it blocks changes there as
    // well; the grid settings below only adapt the cells and the selection, whole rows for viewing
    // and single cells for editing.
    for (DataSet* ds : {dtAnaGrup, dtPlan, dtTetkikci, dtStandart})
        ds->setReadOnly(salt);
    for (DataGrid* g : {gridAnaGrup_, gridPlan_, gridTetkikci_, gridStandart_}) {
        g->setEditable(!salt);
        g->setSelectionBehavior(salt ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    }
    navPlan_->setVisible(!salt);
    navTetkikci_->setVisible(!salt);
    navStandart_->setVisible(!salt);
    navAnaGrup_->setDataSet(dtAnaGrup);
    // Parents open before their details, because each detail query takes its parameter from the
    // current record of its master.
    dtAnaGrup->open();
    dtPlan->open();
    dtTetkikci->open();
    dtStandart->open();
}

void TfrmTetkikPlanHazirla::kapanirken()
{
    // Closes in the reverse order of opening, so that no detail stays open on a master that is
    // already closed.
    for (DataSet* ds : {dtStandart, dtTetkikci, dtPlan, dtAnaGrup})
        ds->close();
}

bool TfrmTetkikPlanHazirla::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (dataSet->isReadOnly()) return false;
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // Only an insert needs a parent check, since an existing row already carries its parent's key.
    // Main groups have no parent, so their inserts match neither branch below and are allowed once
    // the base class agrees.
    if (operation != DataSet::Operation::Insert) return true;
    if (dataSet == dtPlan) {
        // A plan hangs on a stored main group.
        if (!ustKayitHazir(dtAnaGrup, QStringLiteral("Önce Tetkik Ana Grubunu Kaydediniz..."))) return false;
    } else if (dataSet == dtTetkikci || dataSet == dtStandart) {
        // Auditors and standards hang on a stored plan: a plan still being typed is posted first.
        if (!ustKayitHazir(dtPlan, QStringLiteral("Önce Tetkik Planını Kaydediniz..."))) return false;
    }
    return true;
}

QString TfrmTetkikPlanHazirla::lokasyonSec()
{
    if (dtPlan->isReadOnly()) return {};
    const auto s = denetim::lokasyon();
    // The order matters: a cancelled choice short-circuits the test, so the plan is not put into
    // edit mode for nothing. If edit mode is refused, nothing is written either.
    if (!s.secildi || !denetim::duzenlemeyeAl(dtPlan)) return {};
    // The code is cut to 10 characters both in the record and in the returned text, so the two
    // agree: ABCDEFGHIJKL becomes ABCDEFGHIJ in both places.
    dtPlan->setValue(QStringLiteral("LOKASYONKODU"), s.kod.left(10));
    return s.kod.left(10);
}

// One choice fills four fields: the department code and name, and the number and name of the
// responsible person, whose number arrives as the second value of the selection. The names are set
// by hand so that the row shows them without waiting for the joins to be read again.
QString TfrmTetkikPlanHazirla::departmanSec()
{
    if (dtPlan->isReadOnly()) return {};
    const auto s = denetim::departman();
    if (!s.secildi || !denetim::duzenlemeyeAl(dtPlan)) return {};
    dtPlan->setValue(QStringLiteral("TETKIKKDEPARTMANKODU"), s.kod);
    dtPlan->setValue(QStringLiteral("DEPARTMANTANIMI"), Dmo->DepartmanSicil(s.kod).DT);
    dtPlan->setValue(QStringLiteral("SORUMLUSICILNO"), s.ikinci);
    const AdSoyad ad = Dmo->AdSoyadi(s.ikinci);
    dtPlan->setValue(QStringLiteral("SORUMLUADISOYADI"),
                     (ad.Adi.trimmed() + QLatin1Char(' ') + ad.Soyadi.trimmed()).trimmed());
    return s.kod;
}

QString TfrmTetkikPlanHazirla::tetkikTipiSec()
{
    if (dtPlan->isReadOnly()) return {};
    const auto s = denetim::kodListesi(2324);
    if (!s.secildi || !denetim::duzenlemeyeAl(dtPlan)) return {};
    // Only the code is written, cut to 15 characters; the type's description is supplied by the
    // join in kPlanlar when the row is read.
    dtPlan->setValue(QStringLiteral("TETKIKTIPKODU"), s.kod.left(15));
    return s.kod.left(15);
}

QString TfrmTetkikPlanHazirla::tetkikciSec()
{
    if (dtTetkikci->isReadOnly()) return {};
    auto* w = Dmo->form<TfrmTetkikciListesi>();
    // Must be set before the window opens, because its gosterilirken reads the mode to decide
    // between picking and editing.
    w->GirisModu = TfrmTetkikciListesi::Secici;
    yetkiyleAc(w);
    // SecimOK is 1 only after a confirmed choice; closing the window without one leaves the
    // auditor row as it was.
    if (w->SecimOK != 1 || !denetim::duzenlemeyeAl(dtTetkikci)) return {};
    // The list window hands over up to 30 characters, while this row takes at most 15. The
    // shortened number is also the one used for the name lookup below.
    const QString sicil = w->SicilNo.trimmed().left(15);
    dtTetkikci->setValue(QStringLiteral("SICILNO"), sicil);
    const AdSoyad ad = Dmo->AdSoyadi(sicil);
    dtTetkikci->setValue(QStringLiteral("ADISOYADI"),
                         (ad.Adi.trimmed() + QLatin1Char(' ') + ad.Soyadi.trimmed()).trimmed());
    return sicil;
}

QString TfrmTetkikPlanHazirla::standartSec()
{
    if (dtStandart->isReadOnly()) return {};
    const auto s = denetim::kodListesi(6060);
    if (!s.secildi || !denetim::duzenlemeyeAl(dtStandart)) return {};
    // Fills the group code alone, cut to 10 characters; ACIKLAMA is left for the user to type.
    dtStandart->setValue(QStringLiteral("STANDARTGRUPKODU"), s.kod.left(10));
    return s.kod.left(10);
}
