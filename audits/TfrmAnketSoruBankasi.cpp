/*
 * Edits survey question groups on the left and the questions of the current group on the right.
 * The question set follows the group set through a master link on GRUPKODU, so the right grid
 * depends on the current row of the left one. Showing the window opens both sets, closing it
 * closes them, and islemeIzinVar has a pending group stored before new rows are added.
 */
#include "TfrmAnketSoruBankasi.h"

#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"
#include "shell/RaporMenusu.h"

#include <QGroupBox>
#include <QSplitter>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

TfrmAnketSoruBankasi::TfrmAnketSoruBankasi(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmAnketSoruBankasi"));
    setWindowTitle(QStringLiteral("Anket Soru Bankası"));
    yalnizCikistaSor();
    dtGruplar = new DataSet(this);
    dtGruplar->setSelectSql(
        QStringLiteral("SELECT GRUPKODU, GRUPTANIMI, EVETHAYIR FROM ANKETGRUPLARI ORDER BY GRUPKODU"));
    dtGruplar->setUpdateTable(QStringLiteral("ANKETGRUPLARI"), {QStringLiteral("GRUPKODU")});
    dtSorular = new DataSet(this);
    dtSorular->setSelectSql(QStringLiteral(
        "SELECT ID, GRUPKODU, ANKETSORUSU FROM ANKETSORULARI WHERE GRUPKODU = :GRUPKODU ORDER BY ID"));
    dtSorular->setUpdateTable(QStringLiteral("ANKETSORULARI"), {QStringLiteral("ID")});
    // ID has no column in the grid, so the user cannot type it; the generator supplies it for a
    // new question.
    dtSorular->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_ANKETSORULARI_ID"));
    dtSorular->setMaster(dtGruplar, {{QStringLiteral("GRUPKODU"), QStringLiteral("GRUPKODU")}});
    // A new question takes its group code from the current group. The grid does not show the code,
    // and a row stored without it would not match the WHERE of the select.
    connect(dtSorular, &DataSet::newRecord, this, [this] {
        dtSorular->setValue(QStringLiteral("GRUPKODU"), dtGruplar->value(QStringLiteral("GRUPKODU")));
    });
    rapor_ = yaziciEkle({dtGruplar, dtSorular});

    auto* bolme = new QSplitter(Qt::Horizontal, this);
    auto* sol = new QGroupBox(QStringLiteral("Anket Grupları"), bolme);
    auto* solDuzen = new QVBoxLayout(sol);
    auto* gridGrup = new DataGrid(sol);
    gridGrup->setDataSet(dtGruplar);
    gridGrup->setColumns({{QStringLiteral("GRUPKODU"), QStringLiteral("Anket Grup Kodu")},
                          {QStringLiteral("GRUPTANIMI"), QStringLiteral("Anket Grup Tanımı")},
                          {QStringLiteral("EVETHAYIR"), QStringLiteral("Evet/ Hayır")}});
    gridGrup->setCheckFields({QStringLiteral("EVETHAYIR")});
    gridGrup->setEditable(true);
    solDuzen->addWidget(kayitGezgini(sol, dtGruplar));
    solDuzen->addWidget(gridGrup, 1);
    auto* sag = new QGroupBox(QStringLiteral("Anket Soruları"), bolme);
    auto* sagDuzen = new QVBoxLayout(sag);
    auto* gridSoru = new DataGrid(sag);
    gridSoru->setDataSet(dtSorular);
    gridSoru->setColumns({{QStringLiteral("ANKETSORUSU"), QStringLiteral("Anket Sorusu")}});
    gridSoru->setEditable(true);
    sagDuzen->addWidget(kayitGezgini(sag, dtSorular));
    sagDuzen->addWidget(gridSoru, 1);
    bolme->setStretchFactor(0, 2);
    bolme->setStretchFactor(1, 3);
    govde()->addWidget(bolme, 1);
    resize(980, 560);
}

void TfrmAnketSoruBankasi::gosterilirken()
{
    Dmo->YetkiMenu(rapor_, FormKodu);
    // The master opens first, because the question query takes its GRUPKODU parameter from the
    // current group. kapanirken closes in the reverse order.
    dtGruplar->open();
    dtSorular->open();
}

void TfrmAnketSoruBankasi::kapanirken()
{
    dtSorular->close();
    dtGruplar->close();
}

// Adds a check for inserts on top of the base class's rules; other operations pass once the base
// agrees.
bool TfrmAnketSoruBankasi::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (operation != DataSet::Operation::Insert) return true;
    // Pending group changes are stored before a group or a question is added.
    if (dataSet == dtSorular)
        return ustKayitHazir(dtGruplar, QStringLiteral("Önce Anket Grubunu Kaydediniz..."));
    // With no group being edited this is true without posting. Otherwise the insert goes ahead
    // only if the pending group could be stored.
    return !dtGruplar->isEditing() || kivra::db::postAlone(dtGruplar);
}
