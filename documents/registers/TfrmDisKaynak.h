#pragma once
#include "shell/KivraListeForm.h"

// "Dış Kaynaklı Dokuman Listesi": the documents of external origin, edited in the grid, each with the
// person who follows it up and its check dates.
class TfrmDisKaynak : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1170;
    explicit TfrmDisKaynak(QWidget* parent = nullptr);

    // The button of "Takip Sorumlu": the personnel picker; a pick fills the current row.
    void sorumluSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
