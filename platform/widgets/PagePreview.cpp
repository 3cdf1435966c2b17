/*
 * Runs a print preview that lives on the stack, calling `paint` whenever the dialog asks for its
 * pages; `show` must therefore not return before the dialog is finished.
 */
#include "PagePreview.h"
#include "ScreenFit.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kivra::widgets
{

void showPagePreview(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint,
                     const std::function<int(QDialog*)>& show, const QString& title)
{
    QPrintPreviewDialog dialog(printer, parent);
    dialog.setWindowTitle(title);
    dialog.resize(1000, 720);
    fitToScreen(&dialog);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    if (show)
        show(&dialog);
    else
        dialog.exec();
}

} // namespace kivra::widgets
