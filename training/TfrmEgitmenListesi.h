#pragma once
#include "shell/KivraListeForm.h"

// "Eğitmen Listesi": the trainers of one training, a picker.
class TfrmEgitmenListesi : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmEgitmenListesi(QWidget* parent = nullptr);

    QString EgitimKodu; // input
    QString SicilNo;    // result (15), read only when SecimOK is 1

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
