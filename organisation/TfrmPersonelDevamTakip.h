#pragma once
#include "shell/KivraListeForm.h"

// "Personel Devam/Devamsızlık Takip Listesi": the attendance and absence rows of every person.
class TfrmPersonelDevamTakip : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1006;
    explicit TfrmPersonelDevamTakip(QWidget* parent = nullptr);

protected:
    void gosterilirken() override;
};
