#pragma once
#include "production/rules/IhtiyacPlaniDeposu.h"
#include "shell/KivraForm.h"

class QCheckBox;
class QTabWidget;
class MalzemePlaniSekmeleri;
namespace kivra::widgets
{
class DataGrid;
}

// "Malzeme İhtiyaç Planlaması" over marked order lines (form code 470): the user marks open approved orders
// or single lines; the marked lines' open quantities are totalled per item and unit, optionally less
// stock, and planned as the full material plan does.
class TfrmSinirliPlan : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 470;
    explicit TfrmSinirliPlan(QWidget* parent = nullptr);

    QTabWidget* sekmeler;
    kivra::db::DataSet* dtSiparisler;
    kivra::db::DataSet* dtSatirlar;
    kivra::db::DataSet* dtToplam;
    kivra::widgets::DataGrid* gridSiparisler;
    kivra::widgets::DataGrid* gridSatirlar;
    kivra::widgets::DataGrid* gridToplam;
    QCheckBox* stokDahil;
    MalzemePlaniSekmeleri* plan;

    // Ticks or unticks the material-plan mark of the current order (all its lines) or line.
    bool isaretle(kivra::db::DataSet* ds, bool isaretli);
    // "Kümülatif Açık Siparişleri Hesapla...": orders and lines re-read, the totals reopened.
    void toplamlariHesapla();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    std::optional<std::vector<kivra::uretim::Talep>> talepler() const;
    double bakiye(int row) const;
    void baglamMenusu(kivra::widgets::DataGrid* izgara, bool eylemli);
    kivra::uretim::StokDurumu durum_;
    RaporMenusu* rapor_;
};
