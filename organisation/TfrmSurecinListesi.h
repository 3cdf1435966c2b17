#pragma once
#include "shell/KivraListeForm.h"

// "Süreç Listesi" with the frame "Tanımlı Süreç Listesi": the process picker of the controlled new
// document; returns the process, its owner and its row id.
class TfrmSurecinListesi : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmSurecinListesi(QWidget* parent = nullptr);

    // Results (read only when SecimOK is 1).
    QString SurecKodu;      // 30
    QString SorumluSicilNo; // 15
    int ID = 0;

protected:
    void gosterilirken() override;
    void secimiAl() override;
};
