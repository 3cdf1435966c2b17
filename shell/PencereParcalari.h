#pragma once
#include "platform/db/DataSet.h"

#include <QString>
#include <functional>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
class DataNavigator;
} // namespace kivra::widgets

// Small pieces that many windows build the same way.

// The "..." button beside a field that opens a picker.
QToolButton* ucNoktaDugmesi(QWidget* parent);

// The fields of a card's box bound to its card: captions, text boxes (read-only when `salt`), and a code
// filled by a picker ("..." running `sec`) with its name beside it.
class KartAlanlari
{
public:
    KartAlanlari(QWidget* kutu, kivra::widgets::CardBinding* kart) : kutu_(kutu), kart_(kart) {}
    QLabel* etiket(const char* metin) const;
    QLineEdit* metin(const char* alan, bool salt = false) const;
    QHBoxLayout* secimli(const char* kod, const char* ad, const std::function<void()>& sec) const;

private:
    QWidget* kutu_;
    kivra::widgets::CardBinding* kart_;
};

// Makes a navigator's delete ask `soru` first (No is the default).
void silmeSorusu(kivra::widgets::DataNavigator* gezgin,
                 const QString& soru = QStringLiteral("Kayıt Silinsin mi?"));

// A caption in the bold face of its parent's font.
QLabel* kalinBaslik(const QString& metin, QWidget* parent);

// Before a detail row is inserted: the master row being typed in is saved first, and without a current
// master row nothing is inserted (`mesaj`, when given, tells the user why).
bool ustKayitHazir(kivra::db::DataSet* ust, const QString& mesaj = {});

// Opens the long text `alan` of row `row` of a dataset in a dialog titled `baslik` ("Tamam" / "Vazgeç");
// a read-only dataset only shows it.
void metinDuzenle(QWidget* parent, kivra::db::DataSet* ds, int row, const QString& alan,
                  const QString& baslik);

// A group box titled `baslik` with the record buttons of a dataset above a grid of its columns.
struct GezginliIzgara {
    QGroupBox* kutu;
    kivra::widgets::DataNavigator* gezgin;
    kivra::widgets::DataGrid* izgara;
};
GezginliIzgara gezginliIzgara(const QString& baslik, kivra::db::DataSet* ds,
                              const QList<QPair<QString, QString>>& sutunlar, QWidget* parent = nullptr,
                              int izgaraEsnekligi = 0);
