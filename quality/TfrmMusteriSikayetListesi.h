#pragma once
#include "shell/KivraListeForm.h"

// "Müşteri Şikayet Listesi": every complaint under banded captions. GirisModu 0 opens the complaint of a
// double-clicked row; 1 picks one, handing back its number in MusteriSikayetNo.
class TfrmMusteriSikayetListesi : public KivraListeForm
{
    Q_OBJECT
    Q_PROPERTY(QString MusteriSikayetNo MEMBER MusteriSikayetNo)
public:
    static constexpr int FormKodu = 22005;
    static constexpr int Secici = 1;
    explicit TfrmMusteriSikayetListesi(QWidget* parent = nullptr);

    QString MusteriSikayetNo; // 20
    RaporMenusu* raporMenusu;

    // Opens the complaint of the current row in the complaint window.
    void sikayetAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
