#pragma once
#include "PlanPenceresi.h"

// "Yarı Mamul Planlama İşlemi" (form code 455): plans of semi-finished items, chosen from the production
// balance of the open orders or from the recipes, handed to the production window in its mode 11.
class TfrmYariMamulPlanlama : public PlanPenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 455;
    explicit TfrmYariMamulPlanlama(QWidget* parent = nullptr);

    void stokKoduSec() override;
    void ihtiyacHesapla();
};
