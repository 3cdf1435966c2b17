#pragma once
#include "shell/KivraListeForm.h"

// "Dokuman Süreçleri": the steps of the variation selected in the step and rights window, for placing a
// step's signature. SecimOK is 0 on show and 1 after a pick, with the step number in SurecNo.
class TfrmDokumanImza : public KivraListeForm
{
    Q_OBJECT
public:
    explicit TfrmDokumanImza(QWidget* parent = nullptr);

    int SurecNo = 0;

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void secimiAl() override;
};
