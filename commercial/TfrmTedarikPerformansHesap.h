#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DateBox;
}

// "*Tedarikçi Performans Hesabı": the dates of the performance list; "Tamam" opens the list of the
// purchase order lines due between them.
class TfrmTedarikPerformansHesap : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 230;
    explicit TfrmTedarikPerformansHesap(QWidget* parent = nullptr);

    kivra::widgets::DateBox* baslama;
    kivra::widgets::DateBox* bitis;

    // "Tamam".
    void tamam();
};
