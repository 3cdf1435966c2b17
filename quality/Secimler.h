#pragma once
#include <QString>

namespace kivra::db
{
class DataSet;
}

// Pickers the customer and service windows open for a field. Each returns the picked code, or empty
// when nothing was picked (the caller then changes nothing).
namespace secim
{
// The account picker.
QString cari();
// The fault codes of customer returns, in pick mode.
QString iadeHataKodu();
// Picks `kod` into field `alan` of the current row of `ds` (into edit first unless it is being
// inserted); false when nothing was picked or the row may not be edited.
bool alana(kivra::db::DataSet* ds, const QString& alan, const QString& kod);
// The account picker into field `alan` of the current row, the account's title into `adAlani`.
bool musteri(kivra::db::DataSet* ds, const QString& alan, const QString& adAlani);
// The stock picker into STOKKODU of the current row, the item's unit into BIRIM and its name into
// `adAlani`; returns the picked code, empty when nothing was picked.
QString stok(kivra::db::DataSet* ds, const QString& adAlani);
// A row of `satir` to pick into: the current one, or a new one below the saved current row of `ust`
// when there is none yet.
bool satirHazir(kivra::db::DataSet* ust, kivra::db::DataSet* satir);
} // namespace secim
