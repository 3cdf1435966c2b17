#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// "Plana Göre Açılacak Satınalma Siparişleri": the order lines a plan's worksheet makes, by supplier;
// "Satın Alma Siparişlerini Aç ve Kaydet..." opens them as purchase orders and marks the plan purchased in
// one unit of work, and sets SecimOK.
class TfrmPlanicinSatinalma : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10042; // its stored position
    explicit TfrmPlanicinSatinalma(QWidget* parent = nullptr);

    int PlanID = 0;
    kivra::db::DataSet* dtSiparisler;
    kivra::widgets::DataGrid* gridSiparisler;

    void siparisleriAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
