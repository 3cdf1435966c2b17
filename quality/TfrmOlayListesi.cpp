/*
 * Lists the events in an upper grid and, below it, the people subscribed to the current event. The
 * two datasets are linked as master and detail, so moving in the upper grid decides which
 * subscriptions are read. GirisModu decides on each showing whether the lower half can be edited;
 * the events stay read-only in either case. New subscriptions take their event keys from the
 * current event, and the employee number can be picked from the personnel list.
 */
#include "TfrmOlayListesi.h"

#include "organisation/TfrmPersonelListe.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

namespace
{
// Shared by the list and the single-row refresh, each adding its own WHERE. The left join keeps a
// subscription visible, with empty names, when its SICILNO has no match in PERSONEL.
const QString kSorumlular = QStringLiteral(
    "SELECT L.ID, L.AKSIYONID, L.AKSIYONNO, L.SICILNO, P.ADI, P.SOYADI FROM KIVRAAKSIYONLISTESI L "
    "LEFT JOIN PERSONEL P ON P.SICILNO = L.SICILNO");
}

TfrmOlayListesi::TfrmOlayListesi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmOlayListesi"));
    setWindowTitle(QStringLiteral("Olay Listesi"));

    dtOlaylar = new DataSet(this);
    dtOlaylar->setSelectSql(
        QStringLiteral("SELECT ID, AKSIYONNO, AKSIYON FROM KIVRAAKSIYON ORDER BY AKSIYONNO"));
    TDmo::SaltOkunur(dtOlaylar);

    dtSorumlular = new DataSet(this);
    dtSorumlular->setSelectSql(
        kSorumlular + QStringLiteral(" WHERE L.AKSIYONID = :OLAY AND L.AKSIYONNO = :NO ORDER BY L.ID"));
    // The select joins two tables, so edits are directed to KIVRAAKSIYONLISTESI alone, with ID as
    // the key.
    dtSorumlular->setUpdateTable(QStringLiteral("KIVRAAKSIYONLISTESI"), {QStringLiteral("ID")});
    // Rereads one row by ID through the same join, which brings in the names belonging to a
    // changed SICILNO.
    dtSorumlular->setRefreshSql(kSorumlular + QStringLiteral(" WHERE L.ID = :ID"));
    dtSorumlular->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_KIVRAAKSIYONLISTESI_ID"));
    // Fills :OLAY and :NO from the current event: with ID 7 and AKSIYONNO 12 above, only rows
    // holding both 7 and 12 appear.
    dtSorumlular->setMaster(dtOlaylar, {{QStringLiteral("OLAY"), QStringLiteral("ID")},
                                        {QStringLiteral("NO"), QStringLiteral("AKSIYONNO")}});
    // A subscription belongs to the event chosen above; the database sets its number from it.
    connect(dtSorumlular, &DataSet::newRecord, this, [this] {
        // Both keys are needed, since the detail query filters on both; a row missing either would
        // not come back under its event.
        dtSorumlular->setValue(QStringLiteral("AKSIYONID"), dtOlaylar->value(QStringLiteral("ID")));
        dtSorumlular->setValue(QStringLiteral("AKSIYONNO"), dtOlaylar->value(QStringLiteral("AKSIYONNO")));
    });

    raporMenusu = yaziciEkle({dtOlaylar, dtSorumlular}, false);

    auto* ustKutu = new QGroupBox(QStringLiteral("Aksiyonlar"), this);
    auto* ustDuzen = new QVBoxLayout(ustKutu);
    gridOlaylar_ = new DataGrid(ustKutu);
    gridOlaylar_->setDataSet(dtOlaylar);
    gridOlaylar_->setColumns({{QStringLiteral("AKSIYONNO"), QStringLiteral("Akisyon/Olay No")},
                              {QStringLiteral("AKSIYON"), QStringLiteral("Aksiyon/Olay Tanımı")}});
    gridOlaylar_->setEditable(false);
    gridOlaylar_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ustDuzen->addWidget(gridOlaylar_);

    const auto alt = gezginliIzgara(QStringLiteral("Aksiyon Sorumluları"), dtSorumlular,
                                    {{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                     {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                     {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}},
                                    this, 1);
    navSorumlular_ = alt.gezgin;
    gridSorumlular_ = alt.izgara;
    // The names come from PERSONEL through the join and are not part of the updated table, so they
    // change only by way of SICILNO.
    gridSorumlular_->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    gridSorumlular_->setFieldDelegate(
        QStringLiteral("SICILNO"), new kivra::widgets::EllipsisDelegate(
                                       [this](const QModelIndex&) { return sorumluSec(); }, gridSorumlular_));

    araVeBulEkle(gridOlaylar_);
    govde()->addWidget(ustKutu, 1);
    govde()->addWidget(alt.kutu, 1);
    resize(700, 620);
}

void TfrmOlayListesi::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    const bool duzenle = GirisModu == Duzenleme;
    if (duzenle)
        TDmo::Yazilabilir(dtSorumlular);
    else
        TDmo::SaltOkunur(dtSorumlular);
    gridSorumlular_->setEditable(duzenle);
    gridSorumlular_->setSelectionBehavior(duzenle ? QAbstractItemView::SelectItems
                                                  : QAbstractItemView::SelectRows);
    navSorumlular_->setDataSet(dtSorumlular);
    navSorumlular_->setEnabled(duzenle);
    // The events open first because the detail query takes its parameters from the current event;
    // kapanirken closes in the reverse order.
    dtOlaylar->open();
    dtSorumlular->open();
}

void TfrmOlayListesi::kapanirken()
{
    dtSorumlular->close();
    dtOlaylar->close();
}

bool TfrmOlayListesi::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // The events are fixed; subscriptions change only in the maintenance mode, under the rights of 3300.
    if (dataSet != dtSorumlular || GirisModu != Duzenleme) return false;
    // The base check runs only after the dataset and the mode have passed, so it can narrow the
    // permission but not widen it.
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // Without a current event a new subscription would have no ID and AKSIYONNO to take over.
    if (operation == DataSet::Operation::Insert && dtOlaylar->currentRow() < 0) return false;
    return true;
}

QString TfrmOlayListesi::sorumluSec()
{
    if (GirisModu != Duzenleme || dtSorumlular->isReadOnly()) return {};
    // A row being edited is accepted even when there is no current row; with neither, there is
    // nothing to write the pick into and the result is empty.
    if (dtSorumlular->currentRow() < 0 && !dtSorumlular->isEditing()) return {};
    return TfrmPersonelListe::satiraSec(dtSorumlular, QStringLiteral("SICILNO"));
}
