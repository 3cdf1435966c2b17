#pragma once
#include "shell/KivraListeForm.h"

// "Kalifikasyonlar": the qualification areas (GirisModu 1 maintenance, 0 the qualification picker).
class TfrmEgitimKalifikasyonAlanlari : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1030;
    static constexpr int Secici = 0;
    static constexpr int Bakim = 1;
    explicit TfrmEgitimKalifikasyonAlanlari(QWidget* parent = nullptr);

    // Results (read only when SecimOK is 1).
    QString KalifikasyonKodu;   // 20
    QString KalifikasyonTanimi; // 50
    RaporMenusu* raporMenusu;
    kivra::widgets::DataNavigator* gezgin;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
