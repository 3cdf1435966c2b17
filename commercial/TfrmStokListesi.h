#pragma once
#include "StokSecici.h"

// "Stok Kalemlerinin Listesi": the stock picker of nearly every window that names items.
class TfrmStokListesi : public StokSecici
{
    Q_OBJECT
public:
    explicit TfrmStokListesi(QWidget* parent = nullptr);
    QString SatisParaBirimi, UretimParaBirimi, SatinalmaParaBirimi; // 7 each
    double SatisFiyati = 0, UretimFiyati = 0, SatinalmaFiyati = 0;

protected:
    void secimiAl() override;
};
