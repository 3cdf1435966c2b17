#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// "Sipariş Planlama İşlemi": the process plan of each approved order line (form code 400): steps copied
// from its product type's template, each with its responsible person and planned and actual dates.
class TfrmPlanlama : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 400;
    explicit TfrmPlanlama(QWidget* parent = nullptr);

    kivra::db::DataSet* dtSiparisler;
    kivra::db::DataSet* dtPlan;
    kivra::widgets::DataGrid* gridPlan;

    // The buttons and the person picker, as the user uses them.
    void prosesListesindenAl();
    void prosesListesiniSil();
    void sorumluSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    int seciliSatir() const;
    RaporMenusu* rapor_;
};
