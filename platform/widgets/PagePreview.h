#pragma once
#include <QString>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace kivra::widgets
{

// The one print preview of the program's documents (text, pictures, diagrams): the pages `paint` draws
// on the printer it is given, at a size that fits the screen, printed from its own toolbar. `show` runs
// the dialog (the program's modal road); without it the dialog runs on its own.
void showPagePreview(QPrinter* printer, QWidget* parent, const std::function<void(QPrinter*)>& paint,
                     const std::function<int(QDialog*)>& show = {},
                     const QString& title = QStringLiteral("Baskı Önizleme"));

} // namespace kivra::widgets
