#pragma once
#include "shell/KivraListeForm.h"

// "Kalite Kontrol Değerlendirmesi": the weight of each inspection result (form code 1825), which the
// supplier quality score adds up.
class TfrmAraForm : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1825;
    explicit TfrmAraForm(QWidget* parent = nullptr);

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
