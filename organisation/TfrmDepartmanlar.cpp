/*
 * Shows the departments with the person responsible for each, both as a maintenance list and as a
 * picker for other windows. The constructor prepares the queries and the grid but opens nothing;
 * gosterilirken opens the department list and the locations behind the combo each time the window
 * is shown. In picker mode the chosen row is copied by secimiAl into the public result fields,
 * which the caller reads afterwards.
 */
#include "TfrmDepartmanlar.h"
#include "TfrmPersonelListe.h"
#include "shell/RaporMenusu.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

namespace
{
// Ends before WHERE and ORDER BY because the list query and the single-row refresh each append
// their own. The LEFT JOIN keeps a department whose SICILNO is empty or matches nobody.
const QString kSelect = QStringLiteral(
    "SELECT D.*, P.ADI, P.SOYADI FROM DEPARTMAN D LEFT JOIN PERSONEL P ON P.SICILNO = D.SICILNO");
}

TfrmDepartmanlar::TfrmDepartmanlar(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDepartmanlar"));
    setWindowTitle(QStringLiteral("Departmanlar"));
    raporMenusu = yaziciEkle();
    araVeBulEkle();
    excelEkle();
    gezginEkle();
    govde()->insertWidget(0, kalinBaslik(QStringLiteral("Departmanlar-Bölümler"), this));

    auto* ds = liste();
    ds->setSelectSql(kSelect + QStringLiteral(" ORDER BY D.DEPARTMANKODU"));
    ds->setUpdateTable(QStringLiteral("DEPARTMAN"));
    // Uses the same join as the list, so a row read again by its code also brings the name
    // belonging to its current SICILNO.
    ds->setRefreshSql(kSelect + QStringLiteral(" WHERE D.DEPARTMANKODU = :DEPARTMANKODU"));

    dtLokasyon = new kivra::db::DataSet(this);
    dtLokasyon->setSelectSql(
        QStringLiteral("SELECT LOKASYONKODU, LOKASYONTANIMI FROM LOKASYON ORDER BY LOKASYONKODU"));
    TDmo::SaltOkunur(dtLokasyon);

    auto* grid = izgara();
    grid->setColumns(
        {{QStringLiteral("DEPARTMANKODU"), QStringLiteral("Departman Kodu")},
         {QStringLiteral("DEPARTMANTANIMI"), QStringLiteral("Departman")},
         {QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
         {QStringLiteral("ADI"), QStringLiteral("Adı")},
         {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
         {QStringLiteral("VEKALET"), QStringLiteral("Vek.")},
         {QStringLiteral("LOKASYONKODU"), QStringLiteral("Lokasyon Kodu")},
         {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
         {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
         {QStringLiteral("BIRIMTANIMI"), QStringLiteral("Birim Tanımı")},
         {QStringLiteral("DEPARTMENTDESCRIPTION"), QStringLiteral("Description of The Department")}});
    grid->setCheckFields({QStringLiteral("VEKALET")});
    // These two come from PERSONEL through the join, while the update table is DEPARTMAN; they
    // change by choosing another SICILNO.
    grid->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    grid->setFieldDelegate(
        QStringLiteral("SICILNO"),
        new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return sorumluSec(); }, grid));
    grid->setFieldDelegate(QStringLiteral("LOKASYONKODU"),
                           new kivra::widgets::LookupComboDelegate(dtLokasyon, QStringLiteral("LOKASYONKODU"),
                                                                   QStringLiteral("LOKASYONTANIMI"), grid));
    resize(980, 520);
}

void TfrmDepartmanlar::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // GirisModu is read at each showing, so the caller must set it before opening: 2 turns the
    // picker mode on, 1 leaves it off.
    seciciModu(GirisModu == Secici);
    liste()->open();
    dtLokasyon->open();
}

void TfrmDepartmanlar::secimiAl()
{
    auto* ds = liste();
    // The widths 30, 75, 15, 15 and 20 match the lengths noted beside the fields in the header and
    // must change together with them.
    DepartmanKodu = sabit(ds->value(QStringLiteral("DEPARTMANKODU")), 30);
    DepartmanTanimi = sabit(ds->value(QStringLiteral("DEPARTMANTANIMI")), 75);
    SicilNo = sabit(ds->value(QStringLiteral("SICILNO")), 15);
    Adi = sabit(ds->value(QStringLiteral("ADI")), 15);
    Soyadi = sabit(ds->value(QStringLiteral("SOYADI")), 20);
}

QString TfrmDepartmanlar::sorumluSec()
{
    auto* ds = liste();
    // Without a writable current row there is nowhere to put the pick, so the personnel picker
    // does not open and the result is empty.
    if (ds->isReadOnly() || ds->currentRow() < 0) return {};
    return TfrmPersonelListe::satiraSec(ds);
}
