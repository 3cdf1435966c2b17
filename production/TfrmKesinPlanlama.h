#pragma once
#include "PlanPenceresi.h"

// "Sevkiyat Planlama" (form code 450): shipment plans made from order lines or from recipes, handed to the
// production window in its mode 22.
class TfrmKesinPlanlama : public PlanPenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 450;
    explicit TfrmKesinPlanlama(QWidget* parent = nullptr);

    // The order side of the plan handed to the production window.
    QString SiparisNo;   // 20
    QString MusteriKodu; // 20
    int SiparislerID = 0;
    int SiparisIDsi = 0;

    void stokKoduSec() override;

protected:
    void uretimAlanlari(TfrmUretimler* uretim) override;

private:
    void siparistenSec();
    void kartaGit(bool recete);
};
