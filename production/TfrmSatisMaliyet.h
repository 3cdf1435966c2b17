#pragma once
#include "SatisMaliyetVerileri.h"

#include "shell/KivraForm.h"

class QLabel;
class QLineEdit;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Satış Maliyeti Hesaplama": costing periods, the products of a period with their calculated and forecast
// costs, the priced lines of a product and its further cost items (form code 1990). A product is exploded
// into its lines when it is saved new or with another product or quantity, in the unit of work of its save.
class TfrmSatisMaliyet : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1990;
    explicit TfrmSatisMaliyet(QWidget* parent = nullptr);

    SatisMaliyetVerileri veri;
    kivra::widgets::DataGrid* gridDonemler;
    kivra::widgets::DataGrid* gridUrunler;
    kivra::widgets::DataGrid* gridSatirlar;
    QLabel* lbMalzeme;
    QLabel* lbToplamTl;
    QLabel* lbToplam;

    // The buttons and the product picker, as the user uses them.
    void maliyetHesapla();
    void fiyatlariGuncelle();
    void maliyetDetayi();
    void urunSec();
    void kalemleriKaydet();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;

private:
    void satirDegisti(const QString& alan);
    void urunKaydedildi();
    void urunleriYenile();
    void toplamlariGoster();
    kivra::widgets::CardBinding* kalemKarti_;
    RaporMenusu* rapor_;
    bool patlatilacak_ = false;
};
