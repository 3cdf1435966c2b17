#pragma once
#include "platform/db/DataSet.h"
#include "shell/PencereParcalari.h"

// The attendees of a meeting as the meeting window and the results list both show them.
namespace toplanti
{
// The attendee rows under the meeting set `dtYGG`, read only where `gorunurluk` (a condition on the
// meeting "Y") holds; a new row belongs to the current meeting.
kivra::db::DataSet* katilanlarVeriSeti(QObject* sahip, kivra::db::DataSet* dtYGG, const QString& gorunurluk);

using KatilanKutusu = GezginliIzgara;
// A group box with the navigator and the grid of the attendees; the "..." of the sicil number runs
// `sec` (which returns the chosen number, empty for none).
KatilanKutusu katilanKutusu(const QString& baslik, kivra::db::DataSet* dtKatilanlar,
                            std::function<QString()> sec);

// The person picker for the current attendee row: writes the chosen person into the row and returns
// its sicil number; nothing when there is no writable row or the picker is cancelled.
QString katilanSec(kivra::db::DataSet* dtKatilanlar);

// A tab page holding a group box, so that hiding the box leaves the page (and the other tabs) alone.
QWidget* sekmeSayfasi(QWidget* kutu);
} // namespace toplanti
