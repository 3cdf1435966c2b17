#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// "Dokuman Revizyonları" follow-up: every document above, its archived versions below; a double click on a
// version opens it in the first-generation viewer of its format.
class TfrmDokRevizyonTakip : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1180;
    explicit TfrmDokRevizyonTakip(QWidget* parent = nullptr);

    kivra::db::DataSet* dtDokuman;
    kivra::db::DataSet* dtRevizyon;
    kivra::widgets::DataGrid* izgaraDokuman;
    kivra::widgets::DataGrid* izgaraRevizyon;

    void surumAc(int satir);

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
