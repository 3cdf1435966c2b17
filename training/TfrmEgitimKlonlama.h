#pragma once
#include "shell/KivraListeForm.h"

// "Eğitim Listesi": earlier requests of a training at a location, whose persons a request may copy.
class TfrmEgitimKlonlama : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmEgitimKlonlama(QWidget* parent = nullptr);

    // Inputs; the request being filled is not offered.
    QString EgitimKodu;   // 15
    QString LokasyonKodu; // 10
    int HaricTalepID = 0;
    // Result (read only when SecimOK is 1).
    int TalepID = 0;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
