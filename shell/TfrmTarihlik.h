#pragma once
#include "KivraForm.h"
#include "rules/TarihAraligi.h"

class QRadioButton;
namespace kivra::widgets
{
class DateBox;
}

// The date-range dialog. Callers show it modally and use BaslangicTarihi and BitisTarihi only when
// OnayOK is 1. The boxes keep the dates of the previous use.
class TfrmTarihlik : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10059; // its stored position only

    explicit TfrmTarihlik(QWidget* parent = nullptr);

    QDateTime BaslangicTarihi;
    QDateTime BitisTarihi;

    kivra::widgets::DateBox* baslangic() const { return baslangic_; }
    kivra::widgets::DateBox* bitis() const { return bitis_; }
    QRadioButton* secenek(IcindeBulunan secim) const { return secenekler_[int(secim)]; }

    // Fills both boxes with a range around the server's current date.
    void IcindeBulunanSec(IcindeBulunan secim);
    void Tamam();
    void Iptal();

protected:
    void gosterilirken() override;

private:
    kivra::widgets::DateBox* baslangic_;
    kivra::widgets::DateBox* bitis_;
    QRadioButton* secenekler_[3];
};
