#pragma once
#include "shell/KivraListeForm.h"

class RaporMenusu;

// The whole account ledger with the account titles, read-only.
class TfrmTicariHareket : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 710;
    explicit TfrmTicariHareket(QWidget* parent = nullptr);

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    RaporMenusu* rapor_;
};
