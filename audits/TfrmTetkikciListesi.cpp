/*
 * Shows the auditor list either for editing or as a picker, depending on the GirisModu set before
 * it is shown. A pick travels from the current row through secimiAl into SicilNo, which the caller
 * reads once the window has closed. In editing mode, personelSec fills a row from the personnel
 * records.
 */
#include "TfrmTetkikciListesi.h"
#include "DenetimSecimleri.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"

namespace
{
const QString kSelect =
    QStringLiteral("SELECT T.ID, T.SICILNO, P.ADI, P.SOYADI, T.GOREVI FROM TETKIKCILISTESI T "
                   "LEFT JOIN PERSONEL P ON P.SICILNO = T.SICILNO");
}

TfrmTetkikciListesi::TfrmTetkikciListesi(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTetkikciListesi"));
    setWindowTitle(QStringLiteral("Yetkili Tetkikçi Listesi"));
    konumSaklanmaz();
    araVeBulEkle();
    gezginEkle();
    auto* ds = liste();
    ds->setSelectSql(kSelect + QStringLiteral(" ORDER BY T.ID"));
    ds->setRefreshSql(kSelect + QStringLiteral(" WHERE T.ID = :ID"));
    ds->setUpdateTable(QStringLiteral("TETKIKCILISTESI"), {QStringLiteral("ID")});
    ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TETKIKCILISTESI_ID"));
    auto* grid = izgara();
    grid->setColumns({{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                      {QStringLiteral("ADI"), QStringLiteral("Adı")},
                      {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")},
                      {QStringLiteral("GOREVI"), QStringLiteral("Görevi")}});
    grid->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    grid->setFieldDelegate(
        QStringLiteral("SICILNO"),
        new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return personelSec(); }, grid));
    // In the editing mode too a double click picks the row and closes the window.
    connect(grid, &kivra::widgets::DataGrid::doubleClicked, this, [this](const QModelIndex& i) {
        // Picker mode leaves here so that the choice is not handled twice; this handler serves the
        // editing mode only.
        if (seciciModda()) return;
        // A grid row is translated into a dataset row first, and a negative result means there is
        // none. A row still being edited cannot be picked, and the record must become current
        // before secimiAl reads it.
        const int row = izgara()->dataSetRow(i.row());
        if (row < 0 || liste()->isEditing() || !liste()->setCurrentRow(row)) return;
        secimiAl();
        secimTamam();
    });
    resize(640, 460);
}

void TfrmTetkikciListesi::gosterilirken()
{
    // Drops the number from an earlier showing, so a cancelled pick cannot return it.
    SicilNo.clear();
    seciciModu(GirisModu == Secici);
    liste()->open();
}

void TfrmTetkikciListesi::kapanirken()
{
    liste()->close();
}

void TfrmTetkikciListesi::secimiAl()
{
    SicilNo = sabit(liste()->value(QStringLiteral("SICILNO")), 30);
}

QString TfrmTetkikciListesi::personelSec()
{
    if (seciciModda()) return {};
    const auto s = denetim::personel();
    if (!s.secildi || !denetim::duzenlemeyeAl(liste())) return {};
    const AdSoyad ad = Dmo->AdSoyadi(s.kod);
    liste()->setValue(QStringLiteral("SICILNO"), s.kod);
    // The names belong to PERSONEL and are read-only in the grid, so they are filled here for
    // display beside the new number.
    liste()->setValue(QStringLiteral("ADI"), ad.Adi);
    liste()->setValue(QStringLiteral("SOYADI"), ad.Soyadi);
    return s.kod;
}
