/*
 * Ties a tree view to a dataset-backed tree model and prints the tree. Moves of the current row
 * run both ways between the dataset and the tree's selection model, and agacSatiriniGoster()
 * breaks the loop by silencing the selection model while it moves the tree. Each model reset opens
 * the nodes, fits the columns and restores the current row. Printing and page setup share one
 * printer object, so a layout chosen in the setup dialog holds for later prints.
 */
#include "AgacGorunumu.h"

#include "platform/db/DataTreeModel.h"
#include "platform/widgets/PagePreview.h"
#include "shell/Dmo.h"
#include "shell/UiService.h"

#include <QHeaderView>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QTreeView>

using kivra::db::DataTreeModel;

namespace
{
// The printer is created at the first call and lives until the program ends, which is what carries
// the page setup from one call to the next.
QPrinter& agacYazicisi()
{
    static QPrinter yazici(QPrinter::HighResolution);
    // A static initializer runs once, so landscape is only the starting value; setting it on each
    // call would undo the orientation the user picked in the page setup.
    static const bool ayarlandi = [] {
        yazici.setPageOrientation(QPageLayout::Landscape);
        return true;
    }();
    Q_UNUSED(ayarlandi);
    return yazici;
}

// The rows of a tree as they stand opened: each with its depth.
void agacSatirlari(const QTreeView* agac, const QModelIndex& ust, int derinlik,
                   QList<QPair<QModelIndex, int>>& satirlar)
{
    const QAbstractItemModel* m = agac->model();
    for (int r = 0; r < m->rowCount(ust); ++r) {
        const QModelIndex i = m->index(r, 0, ust);
        satirlar.append({i, derinlik});
        // Children follow their parent directly, and a closed node's children are left out. The
        // depth limit bounds the recursion.
        if (agac->isExpanded(i) && derinlik < 1000) agacSatirlari(agac, i, derinlik + 1, satirlar);
    }
}
} // namespace

void agacGorunumuKur(QTreeView* agac, DataTreeModel* model,
                     const QList<kivra::widgets::BandedHeader::Band>& bantlar)
{
    // Has to come before the selectionModel() connection below: setModel() gives the view a new
    // selection model, and a connection made earlier would stay with the old one.
    agac->setModel(model);
    auto* baslik = new kivra::widgets::BandedHeader(agac);
    agac->setHeader(baslik);
    baslik->setBands(bantlar);
    baslik->setStretchLastSection(false);
    // Bands name their columns by first and last index, so the sections must keep their places.
    baslik->setSectionsMovable(false);
    agac->setAlternatingRowColors(true);
    agac->setSelectionBehavior(QAbstractItemView::SelectRows);
    agac->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::SelectedClicked);
    // A reset drops the opened nodes and the current index, so both are set up again here. Nodes
    // are opened before the columns are measured, so that child rows count in the widths.
    QObject::connect(model, &QAbstractItemModel::modelReset, agac, [agac, model, baslik] {
        agac->expandAll();
        for (int c = 0; c < model->columnCount(); ++c)
            agac->resizeColumnToContents(c);
        // A band is never narrower than its caption: its last column takes what is missing.
        for (const auto& bant : baslik->bands()) {
            int genislik = 0;
            for (int c = bant.first; c <= bant.last; ++c)
                genislik += baslik->sectionSize(c);
            // With columns of 40 and 50 and a caption 100 wide, 116 is needed and 90 is there, so
            // the last column grows by 26 to 76.
            const int gereken = baslik->fontMetrics().horizontalAdvance(bant.caption) + 16;
            if (genislik < gereken)
                baslik->resizeSection(bant.last, baslik->sectionSize(bant.last) + gereken - genislik);
        }
        agacSatiriniGoster(agac, model, model->dataSet()->currentRow());
    });
    QObject::connect(model->dataSet(), &kivra::db::DataSet::currentRowChanged, agac,
                     [agac, model](int satir) { agacSatiriniGoster(agac, model, satir); });
    // The dataset can refuse the move; the tree then goes back to the row the dataset stayed on,
    // so the two do not drift apart. An index without a dataset row is ignored.
    QObject::connect(agac->selectionModel(), &QItemSelectionModel::currentRowChanged, agac,
                     [agac, model](const QModelIndex& simdiki) {
                         const int satir = model->dataSetRow(simdiki);
                         if (satir >= 0 && !model->dataSet()->setCurrentRow(satir))
                             agacSatiriniGoster(agac, model, model->dataSet()->currentRow());
                     });
}

void agacSatiriniGoster(QTreeView* agac, DataTreeModel* model, int satir)
{
    const QModelIndex i = model->indexOfRow(satir);
    // Comparing internal ids rather than whole indexes leaves the current cell alone when it is
    // merely in another column of the same row.
    if (!i.isValid() || agac->currentIndex().internalId() == i.internalId()) return;
    // Without the blocker, setCurrentIndex() would come back through the currentRowChanged handler
    // and move the dataset again.
    const QSignalBlocker sessiz(agac->selectionModel());
    agac->setCurrentIndex(i);
    agac->scrollTo(i);
    // The view also learns of selection changes through the blocked signals, so it has to be
    // repainted by hand.
    agac->viewport()->update();
}

void agacYazdir(QTreeView* agac, QWidget* parent, const QString& baslik)
{
    // The painting callback reads the tree when it runs, so the pages show the nodes opened and
    // columns visible at that moment.
    kivra::widgets::showPagePreview(
        &agacYazicisi(), parent,
        [agac, baslik](QPrinter* yazici) {
            QList<QPair<QModelIndex, int>> satirlar;
            agacSatirlari(agac, {}, 0, satirlar);
            const QAbstractItemModel* m = agac->model();
            const QHeaderView* h = agac->header();
            QPainter p(yazici);
            const QRectF sayfa = yazici->pageLayout().paintRectPixels(yazici->resolution());
            double toplam = 0;
            for (int c = 0; c < m->columnCount(); ++c)
                if (!h->isSectionHidden(c)) toplam += h->sectionSize(c);
            // Scales the visible columns to fill the page width: widths of 100 and 300 on a page
            // 8000 wide give a factor of 20, hence 2000 and 6000. With no visible width the factor
            // is 1, which avoids a division by zero.
            const double olcek = toplam > 0 ? sayfa.width() / toplam : 1;
            const double yukseklik = p.fontMetrics().height() * 1.4;
            const double girinti = agac->indentation() * olcek;
            double y = 0;
            const auto satirYaz = [&](const std::function<QString(int)>& metin, int derinlik) {
                // A line that would cross the bottom edge starts a new page, so no row is cut in
                // two.
                if (y + yukseklik > sayfa.height()) {
                    yazici->newPage();
                    y = 0;
                }
                double x = 0;
                for (int v = 0; v < h->count(); ++v) {
                    // Walks the columns in visual order; the logical index is what the model and
                    // the hidden check need.
                    const int c = h->logicalIndex(v);
                    if (h->isSectionHidden(c)) continue;
                    const double w = h->sectionSize(c) * olcek;
                    // Only the first visual column is indented by depth, and its text width
                    // shrinks by the same amount to stay within the column.
                    const double ic = v == 0 ? derinlik * girinti : 0;
                    p.drawText(QRectF(x + ic + 2, y, w - ic - 4, yukseklik), Qt::AlignVCenter | Qt::AlignLeft,
                               metin(c));
                    x += w;
                }
                y += yukseklik;
            };
            QFont kalin = p.font();
            kalin.setBold(true);
            p.setFont(kalin);
            p.drawText(QRectF(0, y, sayfa.width(), yukseklik), Qt::AlignVCenter | Qt::AlignLeft, baslik);
            y += yukseklik;
            satirYaz([m](int c) { return m->headerData(c, Qt::Horizontal).toString(); }, 0);
            // Built from family and size alone, the new font drops the bold used for the title and
            // the captions.
            p.setFont(QFont(kalin.family(), kalin.pointSize()));
            for (const auto& [i, derinlik] : satirlar)
                satirYaz(
                    [m, i](int c) {
                        // The collected index is in column 0; the cell of another column shares
                        // its row and parent.
                        const QModelIndex h = m->index(i.row(), c, i.parent());
                        const QVariant isaret = h.data(Qt::CheckStateRole);
                        // A valid check state marks a tick column: checked prints X, and any other
                        // state prints nothing.
                        if (isaret.isValid())
                            return isaret.toInt() == Qt::Checked ? QStringLiteral("X") : QString();
                        return h.data().toString();
                    },
                    derinlik);
        },
        [](QDialog* d) { return Dmo->ui().showModal(d); }, baslik);
}

void agacSayfaDuzeni(QWidget* parent)
{
    // The dialog works on the shared printer itself, so there is no result to copy back.
    QPageSetupDialog d(&agacYazicisi(), parent);
    Dmo->ui().showModal(&d);
}
