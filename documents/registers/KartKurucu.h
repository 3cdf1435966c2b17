#pragma once
#include <QString>
#include <functional>

class QWidget;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class QPlainTextEdit;
class QToolButton;
class QLabel;
class QButtonGroup;
class QGroupBox;
namespace kivra::widgets
{
class DateBox;
class CardBinding;
} // namespace kivra::widgets

// Lays out the labelled controls of a card in a grid, each bound to its field once: required fields carry
// a red star, pickers a "..." button beside a read-only box.
class KartKurucu
{
public:
    KartKurucu(QWidget* kutu, kivra::widgets::CardBinding* kart);

    QLineEdit* yazi(const QString& etiket, const QString& alan, bool zorunlu = false);
    QLineEdit* secmeli(const QString& etiket, const QString& alan, std::function<void()> secici,
                       bool zorunlu = false, QToolButton** dugme = nullptr);
    // The required rows of a document's type and group, each with its picker, and of its code.
    void tipGrupKodu(std::function<void()> tipSec, std::function<void()> grupSec);
    kivra::widgets::DateBox* tarih(const QString& etiket, const QString& alan, bool zorunlu = false);
    QSpinBox* sayi(const QString& etiket, const QString& alan);
    QPlainTextEdit* not_(const QString& etiket, const QString& alan);
    // A read-only text beside the last row (a name looked up for a code).
    QLabel* yanEtiket(const QString& etiket);
    // Radio buttons of codes bound to a field, in a captioned box spanning the row.
    QButtonGroup* secenekler(const QString& baslik, const QString& alan,
                             const QList<QPair<int, QString>>& kodlar, int sutunSayisi,
                             QGroupBox** kutu = nullptr);
    // A control of the caller's on a row of its own.
    void satirEkle(const QString& etiket, QWidget* kontrol);
    void zorunluNotu();
    QGridLayout* izgara() const { return izgara_; }
    // "Tamam" and "İptal" in a button box of a card window, each running its handler.
    static QWidget* tamamIptal(QWidget* pencere, std::function<void()> tamam, std::function<void()> iptal);
    int satir() const { return satir_; }

private:
    QLabel* etiket(const QString& metin, bool zorunlu);
    QWidget* kutu_;
    kivra::widgets::CardBinding* kart_;
    QGridLayout* izgara_;
    int satir_ = 0;
};
