// The modal windows of the engine: preview and designer.
#include "DesignerDialog.h"
#include "PreviewDialog.h"
#include "Report.h"

#include <QMessageBox>

namespace kivra::report
{

namespace
{

// Uses the report's own showModal hook when one is set; otherwise the dialog runs its normal exec
// loop.
int runModal(const Report& report, QDialog* dialog)
{
    return report.showModal ? report.showModal(dialog) : dialog->exec();
}

} // namespace

void Report::showPreview(QWidget* parent)
{
    // Preparing comes first, so a report whose bands do not match ends in a message and no preview
    // window is built.
    PreparedReport prepared = prepare();
    if (!prepared.error.isEmpty()) {
        const QString text = QStringLiteral("Rapor tasarımının bantları eşleşmiyor: ") + prepared.error;
        if (message)
            message(text);
        else
            QMessageBox::warning(parent, QStringLiteral("Rapor"), text);
        return;
    }
    if (previewHandler) previewHandler(*this);
    PreviewDialog dialog(*this, std::move(prepared), parent);
    runModal(*this, &dialog);
}

bool Report::design(QWidget* parent, bool askToSaveFile, bool* saved)
{
    DesignerDialog dialog(*this, parent);
    dialog.askOnClose = askToSaveFile && !fileName_.isEmpty();
    runModal(*this, &dialog);
    // Written before the early return below, so the caller gets an answer even when the layout did
    // not change.
    if (saved) *saved = !dialog.isModified();
    if (!dialog.changedSinceOpen()) return false;
    layout_ = dialog.layout();
    return true;
}

} // namespace kivra::report
