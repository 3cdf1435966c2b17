#pragma once
#include <QString>

class QLabel;
class QWidget;
namespace kivra::widgets
{
class DataGrid;
}

// Small pieces the training windows share.
namespace egitim
{

// A caption over a grid.
QLabel* baslik(const QString& text, QWidget* parent);
// A memo column that drops down: its cell opens an editor of the whole text (read-only when the
// dataset is).
void notAlani(kivra::widgets::DataGrid* grid, const QString& field, const QString& caption);
// A picture column: its cell shows the picture, loads another (JPEG or PNG) or clears it.
void resimAlani(kivra::widgets::DataGrid* grid, const QString& field);

} // namespace egitim
