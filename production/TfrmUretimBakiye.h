#pragma once
#include "IhtiyacHesapPenceresi.h"

// "Üretim Bakiye": the picker that explodes the open order balances and offers the semi-finished
// quantities still to produce; a double click on a total hands back its item and quantity.
class TfrmUretimBakiye : public IhtiyacHesapPenceresi
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
public:
    explicit TfrmUretimBakiye(QWidget* parent = nullptr);

    QString StokKodu; // 30
    double Miktar = 0;

    // A double click on a total row (dataset row).
    void toplamSecildi(int satir);

protected:
    bool talepler(std::vector<kivra::uretim::Talep>& talepler, QString* hata) override;
};
