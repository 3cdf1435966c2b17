/*
 * Builds a master and detail pair of grids, groups above and authorised persons below, and runs it
 * either as a maintenance window or as a picker. The constructor links the two datasets, so the
 * lower grid follows the current group. The caller sets GirisModu before opening, because
 * gosterilirken reads it to make datasets, grids and navigators writable or read-only. In
 * maintenance, islemeIzinVar decides on writes; in the picker, grupSec checks the user's right to
 * the group and leaves the code in ToplantiGrup for the caller.
 */
#include "TfrmToplantiYetkilendirme.h"
#include "TfrmPersonelListe.h"
#include "rules/ToplantiKurallari.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/KivraListeForm.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
using kivra::widgets::DataNavigator;

namespace
{
// Common head of the select and the refresh statement, which append their own WHERE. The LEFT JOIN
// keeps a right whose number has no PERSONEL row; its name columns are then null.
const QString kYetkililer = QStringLiteral(
    "SELECT Y.ID, Y.TOPLANTIGRUP, Y.TOPLANTIYETKISICILNO, P.ADI, P.SOYADI FROM TOPLANTIYETKI Y "
    "LEFT JOIN PERSONEL P ON P.SICILNO = Y.TOPLANTIYETKISICILNO");

} // namespace

TfrmToplantiYetkilendirme::TfrmToplantiYetkilendirme(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmToplantiYetkilendirme"));
    setWindowTitle(QStringLiteral("Toplantı Yetkilendirme"));
    konumSaklanmaz();

    dtGruplar = new DataSet(this);
    dtGruplar->setSelectSql(
        QStringLiteral("SELECT TOPLANTIGRUP, TOPLANTITANIM FROM TOPGRUP ORDER BY TOPLANTIGRUP"));
    dtGruplar->setUpdateTable(QStringLiteral("TOPGRUP"), {QStringLiteral("TOPLANTIGRUP")});

    dtYetkililer = new DataSet(this);
    dtYetkililer->setSelectSql(kYetkililer + QStringLiteral(" WHERE Y.TOPLANTIGRUP = :TG ORDER BY Y.ID"));
    dtYetkililer->setUpdateTable(QStringLiteral("TOPLANTIYETKI"), {QStringLiteral("ID")});
    dtYetkililer->setRefreshSql(kYetkililer + QStringLiteral(" WHERE Y.ID = :ID"));
    dtYetkililer->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_TOPLANTIYETKI_ID"));
    // :TG takes the code of the current group, so dtGruplar has to exist before this line.
    dtYetkililer->setMaster(dtGruplar, {{QStringLiteral("TG"), QStringLiteral("TOPLANTIGRUP")}});
    // The group code is not a column of the lower grid, so nobody could type it. Without this copy
    // a new right would belong to no group and miss the :TG filter.
    connect(dtYetkililer, &DataSet::newRecord, this, [this] {
        dtYetkililer->setValue(QStringLiteral("TOPLANTIGRUP"),
                               dtGruplar->value(QStringLiteral("TOPLANTIGRUP")));
    });

    raporMenusu = yaziciEkle({dtGruplar, dtYetkililer}, false);

    const auto ust =
        gezginliIzgara(QStringLiteral("Toplantı Grup"), dtGruplar,
                       {{QStringLiteral("TOPLANTIGRUP"), QStringLiteral("Toplantı Grup Kodu")},
                        {QStringLiteral("TOPLANTITANIM"), QStringLiteral("Toplantı Grup Tanımı")}},
                       this);
    navGruplar_ = ust.gezgin;
    gridGruplar_ = ust.izgara;

    const auto alt = gezginliIzgara(QStringLiteral("Toplantı Sonuçlarına Erişim Hakkı"), dtYetkililer,
                                    {{QStringLiteral("TOPLANTIYETKISICILNO"), QStringLiteral("Sicil No")},
                                     {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                     {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}},
                                    this);
    navYetkililer_ = alt.gezgin;
    gridYetkililer_ = alt.izgara;
    // The names come from the PERSONEL join and are not part of TOPLANTIYETKI, the table this
    // dataset writes.
    gridYetkililer_->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    // Column 0 is "Sicil No", the first in the list above; reordering that list would put the
    // picker on another column.
    gridYetkililer_->setItemDelegateForColumn(
        0, new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return yetkiliSec(); },
                                                gridYetkililer_));
    connect(gridGruplar_, &DataGrid::rowActivated, this, &TfrmToplantiYetkilendirme::grupSec);
    connect(gridYetkililer_, &DataGrid::rowActivated, this, &TfrmToplantiYetkilendirme::grupSec);

    araVeBulEkle(gridGruplar_);
    govde()->addWidget(ust.kutu, 1);
    govde()->addWidget(alt.kutu, 1);
    resize(640, 600);
}

void TfrmToplantiYetkilendirme::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    // The picker is read-only all the way down; maintenance writes under the rights of 1611.
    const bool secici = GirisModu == Secici;
    // Both branches set the state explicitly, so a showing as picker leaves nothing locked for a
    // later maintenance showing of the same window.
    for (DataSet* ds : {dtGruplar, dtYetkililer}) {
        if (secici)
            TDmo::SaltOkunur(ds);
        else
            TDmo::Yazilabilir(ds);
    }
    for (DataGrid* g : {gridGruplar_, gridYetkililer_}) {
        g->setEditable(!secici);
        g->setSelectionBehavior(secici ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    }
    navGruplar_->setDataSet(dtGruplar);
    navYetkililer_->setDataSet(dtYetkililer);
    navGruplar_->setVisible(!secici);
    navYetkililer_->setVisible(!secici);
    // The master opens first because the detail query needs the current group; kapanirken closes
    // them in reverse.
    dtGruplar->open();
    dtYetkililer->open();
}

void TfrmToplantiYetkilendirme::kapanirken()
{
    dtYetkililer->close();
    dtGruplar->close();
}

bool TfrmToplantiYetkilendirme::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // The picker refuses all operations here, before the rights of the base class are asked.
    if (GirisModu == Secici) return false;
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // An authorised person never hangs on an unsaved group.
    if (dataSet == dtYetkililer && operation == DataSet::Operation::Insert) {
        if (!ustKayitHazir(dtGruplar, QStringLiteral("Önce Toplantı Grubunu Kaydediniz..."))) return false;
    }
    return true;
}

QString TfrmToplantiYetkilendirme::yetkiliSec()
{
    // An empty result means no person was chosen: in the picker, or with no current row to write
    // to.
    if (GirisModu == Secici || dtYetkililer->currentRow() < 0) return {};
    return TfrmPersonelListe::satiraSec(dtYetkililer, QStringLiteral("TOPLANTIYETKISICILNO"));
}

void TfrmToplantiYetkilendirme::grupSec()
{
    // Both grids lead here, so a double click on a person also picks the group that person is
    // listed under. In maintenance a double click does nothing here.
    if (GirisModu != Secici || dtGruplar->currentRow() < 0) return;
    const QString grup = dtGruplar->text(QStringLiteral("TOPLANTIGRUP")).trimmed();
    // On refusal the result stays untouched and secimTamam is not called, so the user can try
    // another group.
    if (!toplanti::HasMeetingRight(Dmo->pData(), grup, Dmo->Oturum.KullaniciSicilNo)) {
        Dmo->Mesaj(QStringLiteral("Bu Toplantı Grubu İçin Yetkiniz Yoktur.."));
        return;
    }
    // The result is stored before secimTamam completes the choice, so it is in place when the
    // caller looks for it.
    ToplantiGrup = KivraListeForm::sabit(grup, 15);
    secimTamam();
}
