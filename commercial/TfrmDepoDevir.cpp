/*
 * Shows and edits the DEPODEVIR rows of one item, whose code the caller puts in StokKodu before
 * showing the window. That code filters the query and is also written into each new record, so
 * added rows belong to the same item.
 */
#include "TfrmDepoDevir.h"
#include "StokAraclari.h"

#include "commercial/TicariServisleri.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"

#include <QToolBar>

using kivra::db::DataSet;

TfrmDepoDevir::TfrmDepoDevir(QWidget* parent) : KivraListeForm(800, parent)
{
    setObjectName(QStringLiteral("frmDepoDevir"));
    setWindowTitle(QStringLiteral("Depo Devirleri"));
    konumSaklanmaz();
    auto* gezgin = gezginEkle();
    connect(dugmeEkle(QStringLiteral("Depo Kodu Seç...")), &QAction::triggered, this,
            &TfrmDepoDevir::depoSec);
    // The left join keeps rows whose warehouse code has no definition; their name is simply empty.
    liste()->setSelectSql(
        QStringLiteral("SELECT D.*, T.DEPOTANIMI FROM DEPODEVIR D LEFT JOIN DEPOTANIMLARI T ON "
                       "T.DEPOKODU = D.DEPO WHERE D.STOKKODU = :SK ORDER BY D.ID"));
    liste()->setUpdateTable(QStringLiteral("DEPODEVIR"), {QStringLiteral("ID")});
    liste()->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_DEPODEVIR_ID"));
    connect(liste(), &DataSet::newRecord, this, [this] {
        liste()->setValue(QStringLiteral("STOKKODU"), StokKodu);
        // The date comes from the server, so the clock of the workstation does not matter.
        liste()->setValue(QStringLiteral("TARIH"), Dmo->SunucuZamani().date());
    });
    izgara()->setColumns({{QStringLiteral("DEPO"), QStringLiteral("Depo Kodu")},
                          {QStringLiteral("DEPOTANIMI"), QStringLiteral("Depo Tanımı")},
                          {QStringLiteral("TARIH"), QStringLiteral("Devir Tarihi")},
                          {QStringLiteral("DEVIRMIKTARI"), QStringLiteral("Devir Miktarı")}});
    // The warehouse cannot be typed in the grid; depoSec sets code and name together, which keeps
    // them matching.
    izgara()->setReadOnlyFields({QStringLiteral("DEPO"), QStringLiteral("DEPOTANIMI")});
    Q_UNUSED(gezgin);
    seciciModu(false);
    resize(640, 420);
}

void TfrmDepoDevir::gosterilirken()
{
    seciciModu(false);
    liste()->setParam(QStringLiteral("SK"), StokKodu);
    liste()->open();
}

void TfrmDepoDevir::kapanirken()
{
    liste()->close();
}

void TfrmDepoDevir::depoSec()
{
    const QString d = stokAraclari::depoSec();
    if (d.isEmpty()) return;
    // An empty list has no row to receive the warehouse, so one is appended first; if that is
    // refused, the choice is dropped.
    if (!liste()->isEditing() && liste()->isEmpty() && !liste()->append()) return;
    // DEPOTANIMI comes from the join, so it is filled by hand to show the new name before the
    // query runs again.
    if (stokAraclari::alanaSec(liste(), QStringLiteral("DEPO"), d))
        liste()->setValue(QStringLiteral("DEPOTANIMI"), ticariAramalari().DepoTanimi(d));
}
