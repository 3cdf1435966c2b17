#pragma once
#include "SatisMaliyetVerileri.h"

#include "shell/KivraForm.h"

class QLabel;
namespace kivra::widgets
{
class DataGrid;
}

// "Satış Maliyet Detayı": the products of a sales-costing period with their evaluated costs, the lines of
// the selected product with their cost per kilo, and the product's cost totals. Read only.
class TfrmSatisMaliyetDetayi : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 10048; // its stored position; rights are those of sales costing
    explicit TfrmSatisMaliyetDetayi(QWidget* parent = nullptr);

    int DonemID = 0;
    int UrunID = 0;
    SatisMaliyetVerileri veri;
    kivra::widgets::DataGrid* gridUrunler;
    kivra::widgets::DataGrid* gridSatirlar;
    QLabel* lbToplamlar;

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    void toplamlariGoster();
    RaporMenusu* rapor_;
};
