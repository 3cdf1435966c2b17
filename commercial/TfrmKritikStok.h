#pragma once
#include "shell/KivraListeForm.h"

// The items under their critical level, each once, with the shortfall.
class TfrmKritikStok : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 879;
    explicit TfrmKritikStok(QWidget* parent = nullptr);

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
