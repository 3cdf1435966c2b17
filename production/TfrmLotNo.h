#pragma once
#include "shell/KivraListeForm.h"

// "Lot No/Sarj No/Seri No Listesi": picks a purchase batch of an item (StokKodu) for a production
// material line. Batches used up are not offered.
class TfrmLotNo : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmLotNo(QWidget* parent = nullptr);

    QString StokKodu; // 30
    QString LotNo;    // 30
    int TalepGelenID = 0;
    double KullanilabilirMiktar = 0;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
