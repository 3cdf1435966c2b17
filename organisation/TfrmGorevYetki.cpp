/*
 * Defines which people each authorised person may reach: the upper grid lists the authorised
 * persons and the lower one the persons accessible to the current one. dtErisim follows dtYetkili,
 * and every new access row takes its owner from there. The upper list is filled one person at a
 * time, while the lower picker also accepts several at once and writes them in one transaction.
 */
#include "TfrmGorevYetki.h"
#include "TfrmPersonelListe.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QCheckBox>
#include <QGroupBox>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;
using kivra::widgets::DataNavigator;

namespace
{
const QString kYetkili = QStringLiteral("SELECT Y.SICILNO, P.ADI, P.SOYADI FROM BILGILENDIRMEYETKILILER Y "
                                        "LEFT JOIN PERSONEL P ON P.SICILNO = Y.SICILNO");
// The join runs on E.SICILNO, the person who can be reached, so the names shown are not those of
// the owner held in YETKISICILNO.
const QString kErisim =
    QStringLiteral("SELECT E.ID, E.SICILNO, E.YETKISICILNO, P.ADI, P.SOYADI FROM BILGILENDIRMEERISIM E "
                   "LEFT JOIN PERSONEL P ON P.SICILNO = E.SICILNO");

// Both grids share these columns, and their pickers are attached to column 0, so SICILNO has to
// stay first.
const QList<QPair<QString, QString>> kSutunlar{{QStringLiteral("SICILNO"), QStringLiteral("Sicil No")},
                                               {QStringLiteral("ADI"), QStringLiteral("Adı")},
                                               {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}};
} // namespace

TfrmGorevYetki::TfrmGorevYetki(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmGorevYetki"));
    setWindowTitle(QStringLiteral("Görev Yetkilendirme"));
    yalnizCikistaSor(); // "Çıkış..." asks about unsaved rows; closing otherwise drops them

    dtYetkili = new DataSet(this);
    dtYetkili->setSelectSql(kYetkili + QStringLiteral(" ORDER BY Y.SICILNO"));
    dtYetkili->setUpdateTable(QStringLiteral("BILGILENDIRMEYETKILILER"), {QStringLiteral("SICILNO")});
    dtYetkili->setRefreshSql(kYetkili + QStringLiteral(" WHERE Y.SICILNO = :SICILNO"));

    dtErisim = new DataSet(this);
    dtErisim->setSelectSql(kErisim + QStringLiteral(" WHERE E.YETKISICILNO = :YS ORDER BY E.ID"));
    dtErisim->setUpdateTable(QStringLiteral("BILGILENDIRMEERISIM"), {QStringLiteral("ID")});
    dtErisim->setRefreshSql(kErisim + QStringLiteral(" WHERE E.ID = :ID"));
    dtErisim->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_BILGILENDIRMEERISIM_ID"));
    // The authorised person's SICILNO becomes :YS. Here the link is the personnel number, not a
    // generated ID.
    dtErisim->setMaster(dtYetkili, {{QStringLiteral("YS"), QStringLiteral("SICILNO")}});
    connect(dtErisim, &DataSet::newRecord, this, [this] {
        // Without the owner, a saved row would not match the :YS filter and would be missing from
        // the list after the next read.
        dtErisim->setValue(QStringLiteral("YETKISICILNO"), dtYetkili->value(QStringLiteral("SICILNO")));
    });

    raporMenusu = yaziciEkle({dtYetkili, dtErisim});

    const auto ust = gezginliIzgara(QStringLiteral("Yetkili Personel"), dtYetkili, kSutunlar, this);
    navYetkili_ = ust.gezgin;
    gridYetkili_ = ust.izgara;
    gridYetkili_->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    gridYetkili_->setItemDelegateForColumn(
        0, new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return yetkiliSec(); },
                                                gridYetkili_));

    const auto alt =
        gezginliIzgara(QStringLiteral("Erişebileceği Personel Tanımı"), dtErisim, kSutunlar, this);
    navErisim_ = alt.gezgin;
    gridErisim_ = alt.izgara;
    gridErisim_->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    gridErisim_->setItemDelegateForColumn(
        0, new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return erisimSec(); },
                                                gridErisim_));

    araVeBulEkle(gridYetkili_);
    govde()->addWidget(ust.kutu, 1);
    govde()->addWidget(alt.kutu, 1);
    resize(760, 620);
}

void TfrmGorevYetki::gosterilirken()
{
    Dmo->YetkiMenu(raporMenusu, FormKodu);
    dtYetkili->open();
    // Opened second, when its master already has a current row to supply :YS.
    dtErisim->open();
}

void TfrmGorevYetki::kapanirken()
{
    dtErisim->close();
    dtYetkili->close();
}

bool TfrmGorevYetki::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    // An access row never hangs on an unsaved follower.
    if (dataSet == dtErisim && operation == DataSet::Operation::Insert) {
        // The same check also covers the rows erisimSec appends, both single and multiple.
        if (!ustKayitHazir(dtYetkili, QStringLiteral("Önce Yetkili Personeli Seçiniz..."))) return false;
    }
    return true;
}

QString TfrmGorevYetki::yetkiliSec()
{
    // With no row there is nothing to receive the pick; the user has to insert one first.
    if (dtYetkili->currentRow() < 0) return {};
    return TfrmPersonelListe::satiraSec(dtYetkili);
}

QString TfrmGorevYetki::erisimSec()
{
    auto* picker = Dmo->form<TfrmPersonelListe>();
    picker->CokluSecim = 1;
    yetkiyleAc(picker);
    // Multiple choice is turned on for this one opening and reset even if the user cancels, so the
    // setting does not stay on the picker for its next use.
    picker->CokluSecim = 0;
    if (picker->SecimOK != 1) return {};
    // SonSecilen is the index of the last chosen person, not a count: 2 means three entries, 0 to
    // 2. Without the checkbox, or with no entry, the single pick further down applies.
    if (picker->CB1->isChecked() && picker->SonSecilen >= 0) {
        // One access row per chosen person; a person already listed for the follower is skipped.
        QStringList varolan;
        // The numbers are gathered before the pending row is posted, so a person just being
        // entered there counts as listed too.
        for (int r = 0; r < dtErisim->rowCount(); ++r)
            varolan
                << dtErisim->value(r, dtErisim->fieldIndex(QStringLiteral("SICILNO"))).toString().trimmed();
        // Posted outside the transaction, so a refused selection does not undo the row the user
        // was already editing.
        if (!kivra::db::postAlone(dtErisim)) return {};
        {
            // All chosen persons or none: a refused row gives up the rows added before it.
            kivra::db::TransactionScope birim(dtErisim->connectionName());
            bool tamam = true;
            for (int i = 0; tamam && i <= picker->SonSecilen; ++i) {
                const QString sicil = picker->Secilenler[size_t(i)].trimmed();
                // Comparing trimmed numbers keeps padding from hiding a match. With 100 already
                // listed and 100, 200, 200 chosen, only one row for 200 is added, because each
                // number joins varolan once handled.
                if (sicil.isEmpty() || varolan.contains(sicil)) continue;
                tamam = dtErisim->append();
                if (!tamam) break;
                dtErisim->setValue(QStringLiteral("SICILNO"), sicil);
                tamam = kivra::db::postAlone(dtErisim);
                if (!tamam) dtErisim->cancel();
                varolan << sicil;
            }
            // A refused row ends the loop with tamam false, so the commit is skipped and the block
            // rolls everything back.
            if (tamam) birim.commit();
        }
        // The list shows what the database holds now (nothing of a unit that was given up).
        dtErisim->refresh();
        // The rows are already written, so there is no single value to hand back to the cell.
        return {};
    }
    // With an empty list the pick creates its own row; otherwise it replaces the person in the
    // current one.
    if (dtErisim->currentRow() < 0 && !dtErisim->append()) return {};
    if (!dtErisim->isEditing() && !dtErisim->edit()) return {};
    dtErisim->setValue(QStringLiteral("SICILNO"), picker->SicilNo);
    // The names normally arrive through the join, so they are set here for the row to show the
    // right person before it is saved and read again.
    dtErisim->setValue(QStringLiteral("ADI"), picker->Adi);
    dtErisim->setValue(QStringLiteral("SOYADI"), picker->Soyadi);
    return picker->SicilNo;
}
