#pragma once
#include "shell/KivraForm.h"

namespace kivra::widgets
{
class DataGrid;
}

// "Birim Maliyetler": the unit material cost runs with their product row and its priced lines (form code
// 1980). "Maliyet Hesapla" starts a new run.
class TfrmBirimMaliyet : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1980;
    explicit TfrmBirimMaliyet(QWidget* parent = nullptr);

    kivra::db::DataSet* dtCalismalar;
    kivra::db::DataSet* dtUrunler;
    kivra::db::DataSet* dtSatirlar;
    kivra::widgets::DataGrid* gridCalismalar;
    kivra::widgets::DataGrid* gridUrunler;
    kivra::widgets::DataGrid* gridSatirlar;

    void maliyetHesapla();
    void receteyeGit();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    RaporMenusu* rapor_;
};
