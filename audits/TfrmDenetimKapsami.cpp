/*
 * Shows audit scopes above and the clauses of the current scope below, linked on KAPSAMI.
 * GirisModu decides the role of the window and has to be set before it is shown: in Secici both
 * sets are read-only and activating a scope picks it, otherwise both can be edited. In either mode
 * the picked code ends up in the public field Kapsami.
 */
#include "TfrmDenetimKapsami.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QSplitter>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

TfrmDenetimKapsami::TfrmDenetimKapsami(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmDenetimKapsami"));
    setWindowTitle(QStringLiteral("Denetim Kapsamı"));

    dtKapsam = new DataSet(this);
    dtKapsam->setSelectSql(
        QStringLiteral("SELECT KAPSAMI, KAPSAMTANIMI FROM DENETIMKAPSAMI ORDER BY KAPSAMI"));
    dtKapsam->setUpdateTable(QStringLiteral("DENETIMKAPSAMI"), {QStringLiteral("KAPSAMI")});
    dtDetay = new DataSet(this);
    dtDetay->setSelectSql(QStringLiteral("SELECT ID, KAPSAMI, MAMDDENO, MADDETANIMI FROM KAPSAMDETAYI WHERE "
                                         "KAPSAMI = :KAPSAMI ORDER BY MAMDDENO, ID"));
    dtDetay->setUpdateTable(QStringLiteral("KAPSAMDETAYI"), {QStringLiteral("ID")});
    dtDetay->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_KAPSAMDETAYI_ID"));
    dtDetay->setMaster(dtKapsam, {{QStringLiteral("KAPSAMI"), QStringLiteral("KAPSAMI")}});
    // The clause grid does not show KAPSAMI, so a new clause gets it from the current scope;
    // without it the row would fall outside the detail query.
    connect(dtDetay, &DataSet::newRecord, this, [this] {
        dtDetay->setValue(QStringLiteral("KAPSAMI"), dtKapsam->value(QStringLiteral("KAPSAMI")));
    });

    auto* bolme = new QSplitter(Qt::Vertical, this);
    const auto ust = gezginliIzgara(QStringLiteral("Denetim Kapsamı"), dtKapsam,
                                    {{QStringLiteral("KAPSAMI"), QStringLiteral("Kapsamı")},
                                     {QStringLiteral("KAPSAMTANIMI"), QStringLiteral("Kapsam Tanımı")}},
                                    bolme, 1);
    navKapsam_ = ust.gezgin;
    gridKapsam_ = ust.izgara;
    const auto alt = gezginliIzgara(QStringLiteral("Denetim Kapsam Detayı"), dtDetay,
                                    {{QStringLiteral("MAMDDENO"), QStringLiteral("Madde No")},
                                     {QStringLiteral("MADDETANIMI"), QStringLiteral("Madde Tanımı")}},
                                    bolme, 1);
    navDetay_ = alt.gezgin;
    gridDetay_ = alt.izgara;
    govde()->addWidget(bolme, 1);

    connect(gridKapsam_, &DataGrid::rowActivated, this, [this](int row) {
        // Activation counts only in picker mode. A negative row, or one the data set cannot move
        // to, leaves Kapsami as it was.
        if (GirisModu != Secici || row < 0 || !dtKapsam->setCurrentRow(row)) return;
        // Trimming comes before the cut to 20 characters, so a code of 20 letters with two leading
        // spaces keeps all its letters.
        Kapsami = dtKapsam->text(QStringLiteral("KAPSAMI")).trimmed().left(20);
        secimTamam();
    });
    connect(gridKapsam_, &DataGrid::doubleClicked, this, [this](const QModelIndex& i) {
        if (GirisModu == Secici) return; // handled as an activation
        // The index counts rows of the view, so it is translated to a data set row before the data
        // set is moved.
        const int row = gridKapsam_->dataSetRow(i.row());
        // Outside picker mode a double click picks as well, but not while a scope has a pending
        // edit, which moving the current row would disturb.
        if (row < 0 || dtKapsam->isEditing() || !dtKapsam->setCurrentRow(row)) return;
        Kapsami = dtKapsam->text(QStringLiteral("KAPSAMI")).trimmed().left(20);
        secimTamam();
    });
    resize(620, 560);
}

void TfrmDenetimKapsami::gosterilirken()
{
    // Drops the pick of an earlier showing, so that leaving without a choice gives an empty code.
    Kapsami.clear();
    const bool secici = GirisModu == Secici;
    for (DataSet* ds : {dtKapsam, dtDetay})
        ds->setReadOnly(secici);
    for (DataGrid* g : {gridKapsam_, gridDetay_}) {
        g->setEditable(!secici);
        g->setSelectionBehavior(secici ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    }
    navKapsam_->setDataSet(dtKapsam);
    navDetay_->setDataSet(dtDetay);
    dtKapsam->open();
    dtDetay->open();
}

void TfrmDenetimKapsami::kapanirken()
{
    dtDetay->close();
    dtKapsam->close();
}

bool TfrmDenetimKapsami::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    // The picker refuses each operation before the base class is asked, in addition to the
    // read-only state set on showing.
    if (GirisModu == Secici) return false;
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet == dtDetay && operation == DataSet::Operation::Insert)
        return ustKayitHazir(dtKapsam, QStringLiteral("Önce Denetim Kapsamını Kaydediniz..."));
    return true;
}
