/*
 * Builds a master-detail pair of grids over HIZMETANA and HIZMETDETAY and runs it as editor,
 * viewer or picker according to GirisModu. The detail set follows the current main row through
 * ANAHIZMETKODU. GirisModu has to be set before the window is shown, because the form code, the
 * read-only state and the permission check are all derived from it. In picker mode an activated
 * row is copied into the public code fields and the selection is completed.
 */
#include "TfrmHizmet_Tanim.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "shell/Dmo.h"
#include "shell/PencereParcalari.h"

#include <QSplitter>

using kivra::db::DataSet;
using kivra::widgets::DataGrid;

TfrmHizmet_Tanim::TfrmHizmet_Tanim(QWidget* parent) : KivraForm(2310, parent)
{
    setObjectName(QStringLiteral("frmHizmet_Tanim"));
    setWindowTitle(QStringLiteral("Hizmet Tanımları"));
    dtAna = new DataSet(this);
    dtAna->setSelectSql(
        QStringLiteral("SELECT ANAHIZMETKODU, ANAHIZMETTANIMI, ACIKLAMA FROM HIZMETANA ORDER BY "
                       "ANAHIZMETKODU"));
    dtAna->setUpdateTable(QStringLiteral("HIZMETANA"), {QStringLiteral("ANAHIZMETKODU")});
    dtDetay = new DataSet(this);
    dtDetay->setSelectSql(
        QStringLiteral("SELECT ID, ANAHIZMETKODU, DETAYHIZMETKODU, DETAYHIZMETTANIMI, ACIKLAMA FROM "
                       "HIZMETDETAY WHERE ANAHIZMETKODU = :ANAHIZMETKODU ORDER BY DETAYHIZMETKODU"));
    dtDetay->setUpdateTable(QStringLiteral("HIZMETDETAY"), {QStringLiteral("ID")});
    dtDetay->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_HIZMETDETAY_ID"));
    dtDetay->setMaster(dtAna, {{QStringLiteral("ANAHIZMETKODU"), QStringLiteral("ANAHIZMETKODU")}});
    // The detail SELECT filters on this key, so a new detail takes it from the current main row;
    // without it the row would belong to no main service.
    connect(dtDetay, &DataSet::newRecord, this, [this] {
        dtDetay->setValue(QStringLiteral("ANAHIZMETKODU"), dtAna->value(QStringLiteral("ANAHIZMETKODU")));
    });

    auto* bolme = new QSplitter(Qt::Horizontal, this);
    const auto ana =
        gezginliIzgara(QStringLiteral("Hizmet Ana Grupları"), dtAna,
                       {{QStringLiteral("ANAHIZMETKODU"), QStringLiteral("Ana Hizmet Kodu")},
                        {QStringLiteral("ANAHIZMETTANIMI"), QStringLiteral("Ana Hizmet Tanımı")}},
                       bolme, 1);
    navAna_ = ana.gezgin;
    gridAna_ = ana.izgara;
    const auto detay = gezginliIzgara(QStringLiteral("Hizmet Detay Grupları"), dtDetay,
                                      {{QStringLiteral("DETAYHIZMETKODU"), QStringLiteral("Detay Kodu")},
                                       {QStringLiteral("DETAYHIZMETTANIMI"), QStringLiteral("Detay Tanımı")}},
                                      bolme, 1);
    navDetay_ = detay.gezgin;
    gridDetay_ = detay.izgara;
    govde()->addWidget(bolme, 1);
    // The activated row is made current first because sec reads from the current row; if the move
    // fails, the picker stays open.
    connect(gridAna_, &DataGrid::rowActivated, this, [this](int r) {
        if (GirisModu == Secici && dtAna->setCurrentRow(r)) sec(false);
    });
    connect(gridDetay_, &DataGrid::rowActivated, this, [this](int r) {
        if (GirisModu == Secici && dtDetay->setCurrentRow(r)) sec(true);
    });
    resize(900, 520);
}

void TfrmHizmet_Tanim::showEvent(QShowEvent* event)
{
    // Rights and position follow the entry: 2310 edits, 2300 lists.
    formKoduDegistir(girisKodu());
    KivraForm::showEvent(event);
}

// Every mode but Duzenleme maps to 2300, so the picker (3) runs under the viewing code too.
int TfrmHizmet_Tanim::girisKodu() const
{
    return GirisModu == Duzenleme ? 2310 : 2300;
}

void TfrmHizmet_Tanim::gosterilirken()
{
    const bool salt = GirisModu != Duzenleme;
    for (DataSet* ds : {dtAna, dtDetay})
        ds->setReadOnly(salt);
    for (DataGrid* g : {gridAna_, gridDetay_}) {
        g->setEditable(!salt);
        g->setSelectionBehavior(salt ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    }
    navAna_->setDataSet(dtAna);
    navDetay_->setDataSet(dtDetay);
    // The main set opens first so that the detail query has a row to take its parameter from;
    // kapanirken closes in the reverse order.
    dtAna->open();
    dtDetay->open();
}

void TfrmHizmet_Tanim::kapanirken()
{
    dtDetay->close();
    dtAna->close();
}

// Outside edit mode everything is refused before the base class is asked. A detail insert also
// needs a ready main row, since its key is copied from there.
bool TfrmHizmet_Tanim::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (GirisModu != Duzenleme) return false;
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet == dtDetay && operation == DataSet::Operation::Insert) {
        if (!ustKayitHazir(dtAna)) return false;
    }
    return true;
}

// A pick on a main row clears DetayHizmetKodu, so a detail code from an earlier pick cannot
// survive.
void TfrmHizmet_Tanim::sec(bool detay)
{
    AnaHizmetKodu = dtAna->text(QStringLiteral("ANAHIZMETKODU")).trimmed();
    DetayHizmetKodu = detay ? dtDetay->text(QStringLiteral("DETAYHIZMETKODU")).trimmed() : QString();
    secimTamam();
}
