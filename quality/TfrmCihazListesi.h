#pragma once
#include "shell/KivraListeForm.h"

// "Cihaz Kart Listesi": the device picker; a double click hands back the device code and its calibration
// place.
class TfrmCihazListesi : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString CihazKodu MEMBER CihazKodu)
    Q_PROPERTY(QString KalibrasyonYeri MEMBER KalibrasyonYeri)
public:
    static constexpr int FormKodu = 10026;
    explicit TfrmCihazListesi(QWidget* parent = nullptr);

    QString CihazKodu;       // 30
    QString KalibrasyonYeri; // 30

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
