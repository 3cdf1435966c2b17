#pragma once
#include "shell/KivraListeForm.h"

// "Kümülatif İade Listesi": every line of every return document, read-only.
class TfrmMusteriKumulatif : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 5003;
    explicit TfrmMusteriKumulatif(QWidget* parent = nullptr);

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
