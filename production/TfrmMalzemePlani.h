#pragma once
#include "production/rules/IhtiyacPlaniDeposu.h"
#include "shell/KivraForm.h"

class QTabWidget;
class MalzemePlaniSekmeleri;
namespace kivra::widgets
{
class DataGrid;
}

// "Malzeme İhtiyaç Planlaması" (form code 420): the unshipped balance of all approved open orders per
// item, exploded into a new plan, netted against stock and open purchase orders, and with the purchased
// components of its semi-finished items included; four tabs passed in order.
class TfrmMalzemePlani : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 420;
    explicit TfrmMalzemePlani(QWidget* parent = nullptr);

    QTabWidget* sekmeler;
    kivra::db::DataSet* dtSiparisBakiye;
    kivra::widgets::DataGrid* gridSiparisBakiye;
    MalzemePlaniSekmeleri* plan;

    // "Kümülatif Açık Siparişleri Hesapla...": the order balances with their stock.
    void siparisBakiyeleriniHesapla();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    // The demand list of the explosion: each item's balance (the explosion keeps those above 0).
    std::optional<std::vector<kivra::uretim::Talep>> talepler() const;
    kivra::uretim::SiparisBakiyesi bakiye(int row) const;
    kivra::uretim::StokDurumu durum_;
    RaporMenusu* rapor_;
};
