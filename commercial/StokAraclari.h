#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

namespace kivra::db
{
class DataSet;
}

// Pickers the stock windows open for a field. Each returns the picked code, or empty when nothing was
// picked (the caller then changes nothing).
namespace stokAraclari
{
// The stock picker positioned on `onceki`.
QString stokSec(const QString& onceki = {});
// The unit, warehouse or criteria list in picker mode.
QString birimSec();
QString depoSec();
QString kriterSec();
// Picks into field `alan` of the current row of `ds`, putting the row into edit first; false when
// nothing was picked or the row may not be edited.
bool alanaSec(kivra::db::DataSet* ds, const QString& alan, const QString& secilen);
// The saved values of the row `sql` selects by `id` ("?"), read in the saving transaction; empty without one.
QVector<QVariant> kayitli(const QString& sql, const QVariant& id);
} // namespace stokAraclari
