#pragma once
#include "shell/KivraListeForm.h"

// "Extra Dokuman Listesi": the register of extra documents; a double click opens one in its record window.
class TfrmExtraDokuman : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 25004;
    explicit TfrmExtraDokuman(QWidget* parent = nullptr);

    void ac(int satir);

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
