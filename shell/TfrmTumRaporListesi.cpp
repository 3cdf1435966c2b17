/*
 * Lists the rows of RAPORLISTESI in an editable grid, ordered by RAPORID. The constructor prepares
 * the dataset, its write-back and the columns but reads nothing; the query runs in gosterilirken.
 */
#include "TfrmTumRaporListesi.h"
#include "Dmo.h"

#include "platform/widgets/DataGrid.h"

TfrmTumRaporListesi::TfrmTumRaporListesi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmTumRaporListesi"));
    setWindowTitle(QStringLiteral("Tanımlı Rapor Listesi"));
    resize(1100, 560);
    araCubugu();
    dtRapor_ = new kivra::db::DataSet(this);
    // The designs stay in the database: the list does not need them.
    dtRapor_->setSelectSql(QStringLiteral(
        "SELECT ID, RAPORID, RAPORKODU, RAPORTANIMI, TEKIL, SERVER, DOKUMANKODU, DOKUMANTIPI, DOKUMANGRUBU, "
        "RAPORYOLU FROM RAPORLISTESI ORDER BY RAPORID"));
    // Changes go back to RAPORLISTESI by the key ID, so ID has to stay in the SELECT above.
    dtRapor_->setUpdateTable(QStringLiteral("RAPORLISTESI"), {QStringLiteral("ID")});
    grid_ = new kivra::widgets::DataGrid(this);
    // The grid needs its dataset before the columns and the check fields are set, because both
    // refer to the dataset's fields by name.
    grid_->setDataSet(dtRapor_);
    grid_->setColumns({{QStringLiteral("ID"), QStringLiteral("ID")},
                       {QStringLiteral("RAPORID"), QStringLiteral("Rapor ID")},
                       {QStringLiteral("RAPORKODU"), QStringLiteral("Rapor Kodu")},
                       {QStringLiteral("RAPORTANIMI"), QStringLiteral("Rapor Tanımı")},
                       {QStringLiteral("TEKIL"), QStringLiteral("Tekil")},
                       {QStringLiteral("SERVER"), QStringLiteral("Server")},
                       {QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
                       {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
                       {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
                       {QStringLiteral("RAPORYOLU"), QStringLiteral("Rapor Yolu")}});
    grid_->setEditable(true);
    // These two fields are shown as check boxes; the names must match the selected columns.
    grid_->dataModel()->setCheckFields({QStringLiteral("TEKIL"), QStringLiteral("SERVER")});
    govde()->addWidget(grid_, 1);
}

void TfrmTumRaporListesi::gosterilirken()
{
    dtRapor_->open();
}
