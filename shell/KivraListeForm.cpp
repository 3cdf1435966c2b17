/*
 * Puts one dataset into a grid that fills the window body and switches the pair between an
 * editable list and a read-only picker. In picker mode an activated row becomes the current one,
 * secimiAl copies it out, and secimTamam then closes the window. A subclass therefore supplies the
 * copying and chooses the mode with seciciModu.
 */
#include "KivraListeForm.h"
#include "Dmo.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"

#include <QToolBar>

#include <QMenu>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

KivraListeForm::KivraListeForm(int formCode, QWidget* parent)
    : KivraForm(formCode, parent), dtListe_(new kivra::db::DataSet(this)),
      grid_(new kivra::widgets::DataGrid(this))
{
    grid_->setDataSet(dtListe_);
    govde()->addWidget(grid_, 1);
    // The row is made current first because secimiAl reads the current row; if that fails, the
    // window stays open with nothing picked.
    connect(grid_, &kivra::widgets::DataGrid::rowActivated, this, [this](int row) {
        if (!secici_ || row < 0 || !dtListe_->setCurrentRow(row)) return;
        secimiAl();
        secimTamam();
    });
    resize(760, 480);
}

QString KivraListeForm::sabit(const QVariant& value, int width)
{
    // Trimming comes before cutting, so "  ABCDEF" at width 4 gives "ABCD"; shorter text is not
    // padded.
    return value.toString().trimmed().left(width);
}

void KivraListeForm::seciciModu(bool secici)
{
    secici_ = secici;
    if (secici)
        TDmo::SaltOkunur(dtListe_);
    else
        TDmo::Yazilabilir(dtListe_);
    grid_->setEditable(!secici);
    grid_->setSelectionBehavior(secici ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    if (navigator_) navigator_->setDataSet(dtListe_); // re-reads the buttons' states
}

QAction* KivraListeForm::araVeBulEkle()
{
    return KivraForm::araVeBulEkle(grid_);
}

QAction* KivraListeForm::excelEkle()
{
    auto* action = dugmeEkle(QStringLiteral("Excel"), style()->standardIcon(QStyle::SP_DialogSaveButton));
    action->setToolTip(QStringLiteral("Listeyi Excel'e Aktar"));
    connect(action, &QAction::triggered, grid_, &kivra::widgets::DataGrid::exportExcelWithDialog);
    return action;
}

kivra::widgets::DataNavigator* KivraListeForm::gezginEkle()
{
    // A second call returns the existing navigator instead of stacking another above the grid.
    if (navigator_) return navigator_;
    navigator_ = KivraForm::kayitGezgini(this, dtListe_);
    govde()->insertWidget(0, navigator_);
    return navigator_;
}
