#pragma once
#include "shell/KivraForm.h"

class HaftalikMatris;
class QSpinBox;
class QTabWidget;
class QPushButton;
namespace kivra::widgets
{
class DataGrid;
}

// "Haftalık Öngörü Planı": the sales forecast of each product and year in ISO weeks, its product-by-week
// matrix and the weekly material requirement it makes through the products' recipes (form code 440).
class TfrmOngoruPlan : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 440;
    explicit TfrmOngoruPlan(QWidget* parent = nullptr);

    QSpinBox* seYil;
    QTabWidget* sayfalar;
    kivra::db::DataSet* dtUrunler;
    kivra::db::DataSet* dtHaftalar;
    kivra::widgets::DataGrid* gridUrunler;
    kivra::widgets::DataGrid* gridHaftalar;
    HaftalikMatris* planMatrisi;
    HaftalikMatris* malzemeMatrisi;

    // The buttons and the item picker, as the user uses them.
    void haftalariOlustur();
    void malzemeIhtiyaciniHesapla();
    void urunSec();
    void planMatrisiniAc();
    void malzemeMatrisiniAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void yilDegisti();
    RaporMenusu* rapor_;
};
