/*
 * Builds a window with two linked grids: the person groups above and the members of the current
 * group below. The caller sets GirisModu before showing; gosterilirken then makes both grids
 * editable for maintenance or read-only for picking, and opens the groups before their members.
 * Adding a member first stores the group being typed, then stamps the new row with its GRUPKODU.
 * In picker mode, activating a group row copies its code into GrupKodu and ends the window through
 * secimTamam.
 */
#include "TfrmPersonelGrup.h"
#include "IzgaraSayfasi.h"
#include "TfrmPersonelListe.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QToolBar>
#include <QVBoxLayout>

TfrmPersonelGrup::TfrmPersonelGrup(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmPersonelGrup"));
    setWindowTitle(QStringLiteral("Personel Gruplama"));
    konumSaklanmaz();

    auto* gruplar = new kivra::db::DataSet(this);
    // The database gives the id: the list does not read it, so the insert does not send it.
    gruplar->setSelectSql(QStringLiteral("SELECT GRUPKODU, GRUPTANIMI FROM PERSONELGRUP ORDER BY GRUPKODU"));
    gruplar->setUpdateTable(QStringLiteral("PERSONELGRUP"), {QStringLiteral("GRUPKODU")});

    auto* uyeler = new kivra::db::DataSet(this);
    // The LEFT JOIN keeps a member whose SICILNO has no PERSONEL row; the names are then empty.
    uyeler->setSelectSql(
        QStringLiteral("SELECT G.ID, G.GRUP, G.SICILNO, P.ADI, P.SOYADI FROM PERSONELGRUPLARI G "
                       "LEFT JOIN PERSONEL P ON P.SICILNO = G.SICILNO WHERE G.GRUP = :GRUPKODU "
                       "ORDER BY G.SICILNO"));
    uyeler->setUpdateTable(QStringLiteral("PERSONELGRUPLARI"), {QStringLiteral("ID")});
    uyeler->setRefreshSql(
        QStringLiteral("SELECT G.ID, G.GRUP, G.SICILNO, P.ADI, P.SOYADI FROM PERSONELGRUPLARI G "
                       "LEFT JOIN PERSONEL P ON P.SICILNO = G.SICILNO WHERE G.ID = :ID"));
    uyeler->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_PERSONELGRUPLARI_ID"));
    uyeler->setMaster(gruplar, {{QStringLiteral("GRUPKODU"), QStringLiteral("GRUPKODU")}});
    // A group still being typed is saved before a member is added to it.
    uyeler->setGuard([this, gruplar, uyeler](kivra::db::DataSet::Operation op) {
        if (op == kivra::db::DataSet::Operation::Insert) {
            if (gruplar->currentRow() < 0) return false;
            if (!kivra::db::postAlone(gruplar)) return false;
        }
        return islemeIzinVar(uyeler, op);
    });
    // A new member belongs to the current group.
    connect(uyeler, &kivra::db::DataSet::newRecord, this, [gruplar, uyeler] {
        uyeler->setValue(QStringLiteral("GRUP"), gruplar->value(QStringLiteral("GRUPKODU")));
    });

    raporMenusu = yaziciEkle({gruplar, uyeler}, false);

    auto* kutu1 = new QGroupBox(QStringLiteral("Personel Grupları"), this);
    auto* l1 = new QVBoxLayout(kutu1);
    grup_ = new IzgaraSayfasi(gruplar,
                              {{QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                               {QStringLiteral("GRUPTANIMI"), QStringLiteral("Grup Tanımı")}},
                              kutu1);
    l1->addWidget(grup_);
    auto* kutu2 = new QGroupBox(QStringLiteral("Personel Listesi"), this);
    auto* l2 = new QVBoxLayout(kutu2);
    uye_ = new IzgaraSayfasi(uyeler,
                             {{QStringLiteral("SICILNO"), QStringLiteral("Sicil  No")},
                              {QStringLiteral("ADI"), QStringLiteral("Adı")},
                              {QStringLiteral("SOYADI"), QStringLiteral("Soyadı")}},
                             kutu2);
    uye_->izgara()->setReadOnlyFields({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    // Column 0 is SICILNO in the list given to uye_ above; moving that column means changing this
    // number too.
    uye_->izgara()->setItemDelegateForColumn(
        0, new kivra::widgets::EllipsisDelegate([this](const QModelIndex&) { return uyeSec(); },
                                                uye_->izgara()));
    l2->addWidget(uye_);
    govde()->addWidget(kutu1, 1);
    govde()->addWidget(kutu2, 1);

    auto* ara = araVeBulEkle(grup_->izgara());
    Q_UNUSED(ara);
    connect(grup_->izgara(), &kivra::widgets::DataGrid::rowActivated, this, [this](int row) {
        // Outside picker mode an activated row does nothing. GrupKodu is filled before secimTamam,
        // since the caller reads it once the choice is confirmed; the code is cut to 15
        // characters.
        if (GirisModu != Secici || row < 0 || !dtGrup()->setCurrentRow(row)) return;
        GrupKodu = dtGrup()->text(QStringLiteral("GRUPKODU")).trimmed().left(15);
        secimTamam();
    });
    // "Yardım..." closes the window as "Çıkış..." does.
    for (QAction* a : araCubugu()->actions())
        if (a->text() == QStringLiteral("Yardım...")) {
            a->disconnect(this);
            connect(a, &QAction::triggered, this, &QDialog::close);
        }
    resize(640, 620);
}

kivra::db::DataSet* TfrmPersonelGrup::dtGrup() const
{
    return grup_->veri();
}

kivra::db::DataSet* TfrmPersonelGrup::dtUyeler() const
{
    return uye_->veri();
}

// The mode is read here, not in the constructor, because callers set GirisModu after the form
// exists. dtUyeler filters on the current group, so the groups are opened first.
void TfrmPersonelGrup::gosterilirken()
{
    const bool secici = GirisModu == Secici;
    grup_->saltOkunur(secici);
    uye_->saltOkunur(secici);
    dtGrup()->open();
    dtUyeler()->open();
}

// Returns the picked number to the cell editor, or an empty string when the list is read-only, no
// row is current or nothing is picked. satiraSec gets the dataset itself, so the pick goes into
// the row; after a successful save the list is re-read, because ADI and SOYADI come from the join.
QString TfrmPersonelGrup::uyeSec()
{
    auto* ds = dtUyeler();
    if (ds->isReadOnly() || ds->currentRow() < 0) return {};
    const QString sicil = TfrmPersonelListe::satiraSec(ds);
    if (sicil.isEmpty()) return {};
    if (kivra::db::postAlone(ds)) ds->refresh();
    return sicil;
}
