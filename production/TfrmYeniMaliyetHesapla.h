#pragma once
#include "shell/KivraForm.h"

class QLineEdit;
namespace kivra::widgets
{
class CardBinding;
}

// "Birim Malzeme Maliyet Hesaplama": starts a unit-cost run. On show a new run is put on the card with its
// defaults; "Tamam" saves it and computes it in one unit of work and sets SecimOK; a run without a rate is
// refused and the dialog stays open; "İptal" and "Çıkış..." drop it.
class TfrmYeniMaliyetHesapla : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10033; // its stored position; rights are those of the unit costs
    explicit TfrmYeniMaliyetHesapla(QWidget* parent = nullptr);

    kivra::db::DataSet* dtCalisma;
    QLineEdit* edUrunTanimi;
    int CalismaID = 0; // the run computed, after SecimOK

    void urunSec();
    void tamam();
    void iptal();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void cikis() override { iptal(); }

private:
    kivra::widgets::CardBinding* kart_;
};
