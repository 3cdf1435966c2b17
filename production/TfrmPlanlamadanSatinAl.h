#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// "Planlamaya Göre Satınalma İhtiyaçlarını Aç": the bought-in requirement of the unproduced semi-finished
// plans turned into a purchase worksheet (rebuilt on every show), from which one approved purchase order per
// supplier is opened.
class TfrmPlanlamadanSatinAl : public KivraForm
{
    Q_OBJECT
public:
    explicit TfrmPlanlamadanSatinAl(QWidget* parent = nullptr);

    kivra::db::DataSet* dtIhtiyac;
    kivra::db::DataSet* dtCizelge;
    kivra::widgets::DataGrid* gridCizelge;

    // "Satınalma Emrini Tamamla..." and the supplier picker of a worksheet row.
    void emirleriAc();
    void tedarikciSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
