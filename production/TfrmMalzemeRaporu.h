#pragma once
#include "production/rules/IhtiyacPlaniDeposu.h"
#include "shell/KivraForm.h"

class QTabWidget;
namespace kivra::widgets
{
class DataGrid;
}

// "Malzeme Planlama Raporları" (form code 430): the stored material plans; for the selected plan its netted
// requirement with the components of semi-finished items, its semi-finished requirement and the purchase
// orders opened from it, and the road to purchasing the plan. Mode 0 lists the plans; mode 1 stands on
// plan KayitID.
class TfrmMalzemeRaporu : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 430;
    explicit TfrmMalzemeRaporu(QWidget* parent = nullptr);

    QTabWidget* sekmeler;
    kivra::db::DataSet* dtPlanlar;
    kivra::db::DataSet* dtIhtiyac;
    kivra::db::DataSet* dtYariMamul;
    kivra::db::DataSet* dtSiparisler;
    kivra::db::DataSet* dtSiparisSatirlari;
    kivra::widgets::DataGrid* gridPlanlar;
    kivra::widgets::DataGrid* gridIhtiyac;
    kivra::widgets::DataGrid* gridYariMamul;

    // "Satın Alma Siparişi İçin Tedarikçileri Belirle...": hands the plan to plan-based purchasing.
    void tedarikcileriBelirle();
    // "Açılan Satınalma Siparişlerini n Listesini Göster...".
    void siparisleriGoster();
    // The quantities to buy of the selected plan: its items with a net requirement above 0.
    QVariantList satinalinacaklar() const;

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    kivra::uretim::StokDurumu durum_;
    RaporMenusu* rapor_;
};
