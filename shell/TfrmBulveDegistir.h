#pragma once
#include "KivraForm.h"

class QCheckBox;
class QTabWidget;
namespace kivra::widgets
{
class DateBox;
}

// The find dialog: GirisModu 0 opens the page "Bul", 1 the page "Bul ve Değiştir" (the other page is
// disabled). "Tamam" sets OnayOK; the caller reads the texts and options afterwards.
class TfrmBulveDegistir : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmBulveDegistir(QWidget* parent = nullptr);

    // The search word of the page shown.
    QString ArananKelime() const;
    QString YeniDeger() const;
    bool RevizyonArtir() const;
    bool ArsiveAt() const;
    QDateTime RevizyonTarihi() const;

    QTabWidget* sayfalar() const { return sayfalar_; }
    QLineEdit* bulAranan() const { return bulAranan_; }
    QLineEdit* degistirAranan() const { return degistirAranan_; }
    QLineEdit* yeniDeger() const { return yeniDeger_; }
    QCheckBox* revizyonArtirKutusu() const { return revizyonArtir_; }
    QCheckBox* arsivKutusu() const { return arsiv_; }
    kivra::widgets::DateBox* revizyonTarihiKutusu() const { return revizyonTarihi_; }

    void Tamam();
    void Iptal();

protected:
    void gosterilirken() override;

private:
    void revizyonArtirDegisti(bool on);

    QTabWidget* sayfalar_;
    QLineEdit* bulAranan_;
    QLineEdit* degistirAranan_;
    QLineEdit* yeniDeger_;
    QCheckBox* revizyonArtir_;
    QCheckBox* arsiv_;
    kivra::widgets::DateBox* revizyonTarihi_;
};
