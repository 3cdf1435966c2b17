#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// "Üretim Raporları" (form code 1920): every production with the materials of the selected one; a
// double click shows the production read-only and reads the list again afterwards.
class TfrmUretimRaporu : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1920;
    explicit TfrmUretimRaporu(QWidget* parent = nullptr);

    kivra::db::DataSet* dtUretimler;
    kivra::db::DataSet* dtMalzemeler;
    kivra::widgets::DataGrid* gridUretimler;
    kivra::widgets::DataGrid* gridMalzemeler;

    // Opens the current production in the production window.
    void uretimiAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
