#pragma once
#include "rules/BildirimKurallari.h"

namespace kivra::db
{
class DataSet;
}

// Opens the source record of the current notification row of an inbox's dataset: the router chooses
// the window by group and title, the window registry creates it (a window not in this program opens
// nothing), the row is stamped with the server's clock, click time before and exit time after, and is
// marked read only when the window was shown.
namespace bildirim
{

enum class AcmaSonucu {
    HedefYok, // the row leads nowhere: nothing shown, the row unchanged
    Acilmadi, // the window could not be opened (not built, refused, already open): the row unchanged
    Acildi,   // the window was shown; the row carries the visit and OKU = 1
};

// `ds` must hold the notification row as the current record, with the columns of BILGILENDIRME.
// Its edit runs the dataset's guard; each inbox lets its recipient stamp his own row.
AcmaSonucu kaynagiAc(kivra::db::DataSet* ds, Kutu kutu);

} // namespace bildirim
