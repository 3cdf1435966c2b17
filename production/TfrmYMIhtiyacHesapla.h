#pragma once
#include "IhtiyacHesapPenceresi.h"

// The requirement of the semi-finished plans not produced yet, exploded and netted against stock and awaited
// purchases; from it the bought-in part goes to purchasing and the semi-finished part into planning.
class TfrmYMIhtiyacHesapla : public IhtiyacHesapPenceresi
{
    Q_OBJECT
public:
    explicit TfrmYMIhtiyacHesapla(QWidget* parent = nullptr);

    // "Satınalma Talebini  Aç.." and "İhtiyaçların Tümünü Planlamaya Al".
    void satinalmaTalebiAc();
    void tumunuPlanlamayaAl();

protected:
    bool talepler(std::vector<kivra::uretim::Talep>& talepler, QString* hata) override;
};
