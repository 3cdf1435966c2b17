#pragma once
#include "platform/db/DataSet.h"
#include "platform/widgets/CardBinding.h"

#include <QList>
#include <QPair>
#include <functional>

class QDialog;
class QGridLayout;
class QLineEdit;
class QWidget;
namespace kivra::widgets
{
class DataGrid;
class DateBox;
} // namespace kivra::widgets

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
// The device picker; `kalibrasyonYeri` receives the device's calibration place.
QString cihazSec(QString* kalibrasyonYeri = nullptr);
// The device-type picker.
QString cihazTipiSec();

// A "..." button in a grid column: `sec` picks and writes into the row (returns the value written, empty
// when nothing was). Typing in the cell stays possible.
void hucreSecici(kivra::widgets::DataGrid* izgara, const QString& alan, std::function<QString()> sec);

// Opens a record window's dataset `ust` (selected by its :ID) with its details: the record `id` when
// `goster`, otherwise a new record. A record that is not found is said so and the window closes.
void kayitAc(QDialog* pencere, kivra::db::DataSet* ust, const QList<kivra::db::DataSet*>& detaylar,
             bool goster, int id);

// Codes that are their own texts, for a combo box that stores the text chosen.
kivra::widgets::CardBinding::Codes metinKodlari(const QStringList& metinler);

// Labelled controls of a card in column pairs, each bound to its field once.
class Alanlar
{
public:
    Alanlar(QWidget* kutu, kivra::widgets::CardBinding* kart);
    // Starts column pair `sutun` at its first row.
    void sutun(int sutun);
    // Adds a control under a caption (none when empty), bound to `alan` when given.
    QWidget* ekle(const QString& etiket, QWidget* kontrol, const QString& alan = {});
    QLineEdit* yazi(const QString& etiket, const QString& alan, bool saltOkunur = false);
    kivra::widgets::DateBox* tarih(const QString& etiket, const QString& alan, bool saatli = false);
    // A bound text box with a "..." button that runs `sec`.
    QLineEdit* secici(const QString& etiket, const QString& alan, QObject* alici,
                      const std::function<void()>& sec);
    QGridLayout* izgara() const { return izgara_; }
    int satir() const { return satir_; }

private:
    kivra::widgets::CardBinding* kart_;
    QGridLayout* izgara_;
    int sutun_ = 0;
    int satir_ = 0;
};

// A text box with a "..." button beside it that runs `sec`.
QWidget* seciciKutu(QLineEdit* kutu, QObject* alici, const std::function<void()>& sec);

} // namespace ekipman
