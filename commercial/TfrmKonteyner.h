#pragma once
#include "TanimListesi.h"

// "Yukleme Araçları (Konteyner)": the loading vehicles, edited from the menu and picked by proformas and
// orders for the container check.
class TfrmKonteyner : public TanimListesi
{
    Q_OBJECT
    Q_PROPERTY(QString AracKodu MEMBER AracKodu)
    Q_PROPERTY(double MaximimAgirlik MEMBER MaximimAgirlik)
    Q_PROPERTY(double MaximimHacim MEMBER MaximimHacim)
public:
    static constexpr int FormKodu = 155;
    explicit TfrmKonteyner(QWidget* parent = nullptr);

    // The picked vehicle (read only when SecimOK is 1 after a pick).
    QString AracKodu;
    double MaximimAgirlik = 0;
    double MaximimHacim = 0;

protected:
    void secimiAl() override;
};
