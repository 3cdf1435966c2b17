/*
 * Keeps a dataset of attachment rows and a PDF preview in step. Row changes, opening and closing
 * of the dataset drive the view through showCurrent() and clear(), while the view's open, store
 * and print buttons come back here as signals. A file picked by the user lives only in the view
 * until store() writes its bytes into the current row.
 */
#include "PdfAttachmentPane.h"
#include "PdfView.h"

#include "platform/db/DataSet.h"
#include "platform/db/TransactionScope.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSplitter>

namespace kivra::pdf
{

PdfAttachmentPane::PdfAttachmentPane(kivra::db::DataSet* attachments, const QString& nameField,
                                     const QString& fileField, const QString& nameCaption, QWidget* parent)
    : QWidget(parent), data_(attachments), fileField_(fileField)
{
    // The slots below read data_, view_ and the callbacks when they run, so an owner can replace
    // showError, showDialog or chooseFile after construction.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(split);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    navigator_ = new kivra::widgets::DataNavigator(left);
    navigator_->setDataSet(data_);
    grid_ = new kivra::widgets::DataGrid(left);
    grid_->setDataSet(data_);
    grid_->setColumns({{nameField, nameCaption}});
    leftLayout->addWidget(navigator_);
    leftLayout->addWidget(grid_, 1);
    view_ = new PdfView(split);
    view_->setZoomItems(
        {QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%")});
    split->addWidget(left);
    split->addWidget(view_);
    split->setStretchFactor(1, 1);
    // The left side is never narrower than the navigator's buttons; with a stretch factor of 1,
    // the preview takes the extra width when the pane grows.
    left->setMinimumWidth(navigator_->sizeHint().width());
    split->setSizes({navigator_->sizeHint().width(), 700});
    layout->addWidget(split);

    showError = [this](const QString& text) { QMessageBox::critical(this, QString(), text); };
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Open PDF"), QString(),
                                            QStringLiteral("Adobe PDF Files (*.pdf);;All Files (*.*)"));
    };
    connect(view_, &PdfView::openClicked, this, [this] {
        if (!data_->isOpen()) return;
        openFile(chooseFile ? chooseFile() : QString());
    });
    connect(view_, &PdfView::storeClicked, this, [this] { store(); });
    connect(view_, &PdfView::printClicked, this, [this] { print(); });
    connect(data_, &kivra::db::DataSet::currentRowChanged, this, [this] { showCurrent(); });
    connect(data_, &kivra::db::DataSet::opened, this, [this] { showCurrent(); });
    connect(data_, &kivra::db::DataSet::closed, view_, &PdfView::clear);
}

void PdfAttachmentPane::showCurrent()
{
    // Without a current row, empty bytes are loaded, which clears the preview and also puts the
    // zoom back to its starting item.
    if (!data_->isOpen() || data_->isEmpty() || data_->currentRow() < 0) {
        view_->loadBytes({});
        return;
    }
    view_->loadBytes(data_->value(fileField_).toByteArray());
}

bool PdfAttachmentPane::openFile(const QString& path)
{
    if (!data_->isOpen()) return false;
    if (path.isEmpty()) {
        view_->clear(); // a cancelled choice clears the preview; the row keeps its file
        return false;
    }
    if (view_->openFile(path)) return true;
    if (showError) showError(QStringLiteral("PDF Dosyası Açılamadı."));
    return false;
}

// The preview's bytes go into whichever row is current now. A dataset already in edit mode is used
// as it is; otherwise edit() must succeed first.
bool PdfAttachmentPane::store()
{
    if (!data_->isOpen() || data_->isEmpty() || !view_->hasDocument()) return false;
    if (!data_->isEditing() && !data_->edit()) return false;
    data_->setValue(fileField_, view_->document().bytes());
    if (kivra::db::postAlone(data_)) return true;
    // A refused post ends with cancel(), so the row is not left in edit mode.
    data_->cancel();
    return false;
}

bool PdfAttachmentPane::print()
{
    return view_->printWithDialog(QStringLiteral("PDF Ek Yazdırma"), false, showDialog);
}

} // namespace kivra::pdf
