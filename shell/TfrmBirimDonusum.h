#pragma once
#include "KivraForm.h"

class QListWidget;
class QSpinBox;
class QTabBar;

// The unit converter (F8): a value of one of 25 quantities from one unit into another. Shown beside
// the other windows.
class TfrmBirimDonusum : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmBirimDonusum(QWidget* parent = nullptr);

    // The 25 categories as a tab row; a tab's index is its category.
    QTabBar* kategoriler() const { return kategoriler_; }
    int kategori() const;
    QListWidget* baslamaBirimi() const { return baslama_; }
    QListWidget* sonucBirimi() const { return sonuc_; }
    QLineEdit* deger() const { return deger_; }
    QLineEdit* sonuc() const { return sonucKutusu_; }
    QSpinBox* ondalik() const { return ondalik_; }

    void KategoriSec(int index);
    // Converts the value from the chosen unit into the other and shows it in "Sonuç".
    void Donustur();

private:
    QString yaz(double value) const;

    QTabBar* kategoriler_;
    QListWidget* baslama_;
    QListWidget* sonuc_;
    QLineEdit* deger_;
    QLineEdit* sonucKutusu_;
    QSpinBox* ondalik_;
};
