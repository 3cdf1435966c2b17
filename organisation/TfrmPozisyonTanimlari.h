#pragma once
#include "shell/KivraListeForm.h"

// "Pozisyon Tanımları": maintenance of the positions (GirisModu 0) and the position picker (GirisModu 1).
class TfrmPozisyonTanimlari : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 29006;
    static constexpr int Bakim = 0;
    static constexpr int Secici = 1;
    explicit TfrmPozisyonTanimlari(QWidget* parent = nullptr);

    // Result (read only when SecimOK is 1).
    QString PozisyonKodu; // 15

    kivra::db::DataSet* dtPozisyon() const { return liste(); }
    kivra::db::DataSet* dtUnvanGrup;
    kivra::db::DataSet* dtBolumGrup;
    kivra::db::DataSet* dtGorevGrup;

protected:
    void gosterilirken() override;
    void secimiAl() override;
};
