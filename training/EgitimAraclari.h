#pragma once
#include <QPair>
#include <QStringList>

class TfrmPersonelListe;
namespace kivra::db
{
class DataSet;
}
namespace kivra::widgets
{
class DataGrid;
}

// Small pieces the training windows share.
namespace egitim
{

// A grid column: its field and its caption.
QPair<QString, QString> sutun(const char* alan, const char* baslik);
// A memo column that drops down: its cell opens an editor of the whole text (read-only when the
// dataset is).
void notAlani(kivra::widgets::DataGrid* grid, const QString& field, const QString& caption);
// A picture column: its cell shows the picture, loads another (JPEG or PNG) or clears it.
void resimAlani(kivra::widgets::DataGrid* grid, const QString& field);

// Shows the personnel picker (offering its multi-selection when `coklu`); the picker when a pick was
// made, else null.
TfrmPersonelListe* personelSec(bool coklu);
// Writes the picked person into SICILNO, ADI and SOYADI of the current row of `ds`, appending one when
// there is none. Returns the sicil number; empty when no row could be edited.
QString kisiyiYaz(kivra::db::DataSet* ds, const TfrmPersonelListe& picker);
// Appends one row per sicil number to `ds` in one unit of work, all or none.
void sicilleriEkle(kivra::db::DataSet* ds, const QStringList& siciller);
// The sicil numbers of the picker's multi-selection, in the order picked.
QStringList secilenSiciller(const TfrmPersonelListe& picker);

} // namespace egitim
