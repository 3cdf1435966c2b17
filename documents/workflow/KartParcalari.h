#pragma once
#include <QString>
#include <functional>
#include <optional>

class QWidget;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
namespace kivra::db
{
class DataSet;
}
namespace kivra::widgets
{
class CardBinding;
}

// Pieces the document header windows of the workflow share.
namespace dokuman
{

// Rows of a header card in a grid, from row `satir` on (which each row moves down): a caption in the
// first column (" *" when required) and the control bound to its column beside it.
struct KartSatirlari {
    QWidget* kutu;
    QGridLayout* izgara;
    kivra::widgets::CardBinding* kart;
    int& satir;

    void etiket(const QString& metin, bool zorunlu) const;
    // A required, read-only box filled by a picker behind the "..." button beside it.
    QLineEdit* secmeli(const QString& metin, const char* sutun, std::function<void()> secici) const;
    QLineEdit* yazili(const QString& metin, const char* sutun, bool zorunlu) const;
};

// The plain type and group pickers; nothing when closed without a pick.
std::optional<QString> tipSec();
std::optional<QString> grupSec();
// Writes a picked value, trimmed, into a column of the current row, put into edit state first.
void secileniYaz(kivra::db::DataSet* d, const QString& alan, const std::optional<QString>& secilen);

// "Tamam" and "İptal" at the right of a row under a window's body; neither takes Enter by default.
struct TamamIptal {
    QPushButton* tamam;
    QPushButton* iptal;
};
TamamIptal tamamIptalSatiri(QWidget* pencere, QVBoxLayout* govde);

} // namespace dokuman
