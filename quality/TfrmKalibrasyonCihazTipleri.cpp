/*
 * Lists the device types either for editing or for picking one, depending on GirisModu when the
 * window is shown. gosterilirken switches the mode, hides the navigator while picking and opens
 * the list. In picking mode islemeIzinVar refuses writes and secimiAl copies the chosen type into
 * CihazTipi for the caller.
 */
#include "TfrmKalibrasyonCihazTipleri.h"
#include "EkipmanParcalari.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QLabel>

namespace
{
// Ends without WHERE or ORDER BY, so the constructor can append either one: sorting for the whole
// list, the key for a single row.
const QString kTipler =
    QStringLiteral("SELECT T.CIHAZTIPI, T.CIHAZTANIMI, T.TAKIPSORUMLU, T.HATIRLATMAGUN, P.ADI, "
                   "P.SOYADI FROM CIHAZTIPLERI T LEFT JOIN PERSONEL P ON P.SICILNO = "
                   "T.TAKIPSORUMLU");
}

TfrmKalibrasyonCihazTipleri::TfrmKalibrasyonCihazTipleri(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmKalibrasyonCihazTipleri"));
    setWindowTitle(QStringLiteral("Kalibrasyon Cihaz Tipleri"));
    araVeBulEkle();
    rapor_ = yaziciEkle(false);
    auto* ds = liste();
    ds->setSelectSql(kTipler + QStringLiteral(" ORDER BY T.CIHAZTIPI"));
    ds->setRefreshSql(kTipler + QStringLiteral(" WHERE T.CIHAZTIPI = :CIHAZTIPI"));
    // Only CIHAZTIPLERI is written, with the type code as key; ADI and SOYADI come from PERSONEL.
    ds->setUpdateTable(QStringLiteral("CIHAZTIPLERI"), {QStringLiteral("CIHAZTIPI")});
    // HATIRLATMAGUN has no column in the grid, so a new type gets 10 here.
    connect(ds, &kivra::db::DataSet::newRecord, this,
            [ds] { ds->setValue(QStringLiteral("HATIRLATMAGUN"), 10); });
    auto* gezgin = gezginEkle();
    silmeSorusu(gezgin);
    govde()->insertWidget(0, kalinBaslik(QStringLiteral("Cihaz Tipleri"), this));
    izgara()->setColumns({{QStringLiteral("CIHAZTIPI"), QStringLiteral("Cihaz Tipi")},
                          {QStringLiteral("CIHAZTANIMI"), QStringLiteral("Cihaz Tanımı")},
                          {QStringLiteral("TAKIPSORUMLU"), QStringLiteral("Takip Sicil No")},
                          {QStringLiteral("ADI"), QStringLiteral("Adı")},
                          {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}});
    // These names follow from TAKIPSORUMLU and cannot be stored through this table.
    izgara()->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    ekipman::hucreSecici(izgara(), QStringLiteral("TAKIPSORUMLU"), [this] {
        // While picking, the cell button returns an empty code without opening the staff list.
        if (seciciModda()) return QString();
        return TfrmPersonelListe::satiraSec(liste(), QStringLiteral("TAKIPSORUMLU"));
    });
    resize(760, 480);
}

void TfrmKalibrasyonCihazTipleri::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    // Clears the earlier pick, so a caller cannot mistake it for a new one when the window closes
    // without a choice.
    SecimOK = 0;
    CihazTipi.clear();
    const bool secici = GirisModu == Secici;
    seciciModu(secici);
    gezginEkle()->setVisible(!secici);
    liste()->open();
}

void TfrmKalibrasyonCihazTipleri::kapanirken()
{
    liste()->close();
}

void TfrmKalibrasyonCihazTipleri::secimiAl()
{
    CihazTipi = sabit(liste()->value(QStringLiteral("CIHAZTIPI")), 20);
}

bool TfrmKalibrasyonCihazTipleri::islemeIzinVar(kivra::db::DataSet* dataSet,
                                                kivra::db::DataSet::Operation operation)
{
    // Picking mode is tested first, so the base guard is not even asked then.
    return !seciciModda() && KivraListeForm::islemeIzinVar(dataSet, operation);
}
