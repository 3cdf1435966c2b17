#pragma once
#include "platform/db/DataSet.h"

#include <QList>
#include <QPair>
#include <functional>

class QLineEdit;
class QWidget;
namespace kivra::widgets
{
class DataGrid;
}

// Pieces the equipment windows share: detail datasets over a table with a generated key, and the pickers
// that write into the current row of a dataset.
namespace ekipman
{
using Sutunlar = QList<QPair<QString, QString>>;

// A dataset writing to `tablo` by its ID, which a new row takes from GEN_<tablo>_ID. `select` may join
// names; `yenile` re-reads one row (":ID") with them after a post.
kivra::db::DataSet* tabloVerisi(QObject* parent, const QString& select, const QString& tablo,
                                const QString& yenile = {});

// Writes picked values into the current row of `ds` (put into edit first). False when nothing was picked
// or the row cannot be edited (no row, read-only, refused by the guards).
bool satiraYaz(kivra::db::DataSet* ds, const QList<QPair<QString, QVariant>>& degerler);

// The pickers. Each returns the picked code, or empty when nothing was picked.
struct MakinaSecimi {
    QString kod, tanim;
    int id = 0;
};
// The machine picker.
MakinaSecimi makinaSec();
// A code of a generic code list (the list's window by its class name and list code).
QString kodListesindenSec(const char* pencere, int liste);
// The account picker; `unvan` receives the title.
QString cariSec(QString* unvan = nullptr);
// The stock picker, positioned on `onceki`; `cinsi` receives the item's name.
QString stokSec(const QString& onceki, QString* cinsi = nullptr);
// The department picker; `tanim` receives its name.
QString departmanSec(QString* tanim = nullptr);
// The process-parameter picker.
QString parametreSec();

// A "..." button in a grid column: `sec` picks and writes into the row (returns the value written, empty
// when nothing was). Typing in the cell stays possible.
void hucreSecici(kivra::widgets::DataGrid* izgara, const QString& alan, std::function<QString()> sec);

// A text box with a "..." button beside it that runs `sec`.
QWidget* seciciKutu(QLineEdit* kutu, QObject* alici, const std::function<void()>& sec);

} // namespace ekipman
