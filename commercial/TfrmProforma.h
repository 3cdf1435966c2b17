#pragma once
#include "rules/ProformaKurallari.h"
#include "shell/KivraForm.h"

class QCheckBox;
class QTabWidget;
class QToolButton;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Proforma": the offer to a customer before an order exists: header, lines whose five quantities follow
// whichever the user typed, payment plan, loading details and tender data. The proforma list turns it
// into a sales order.
class TfrmProforma : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 125;
    explicit TfrmProforma(QWidget* parent = nullptr);

    kivra::db::DataSet* dtProforma;
    kivra::db::DataSet* dtDetay;
    kivra::db::DataSet* dtOdeme;
    kivra::db::DataSet* dtYukleme;
    kivra::db::DataSet* dtIhale;
    kivra::widgets::DataGrid* izgara;
    QTabWidget* sayfalar;
    QCheckBox* cbCariFiyat;
    QCheckBox* cbStokKarti;
    QCheckBox* cbAdres;

    // "..." on the customer, the vehicle and a line's stock code.
    void musteriSec();
    void aracSec();
    void stokSec();
    // "Miktar Bilgilerini Temizle".
    void miktarTemizle();
    // "Yükleme Detaylarını Kaydet..." and "İhale Detaylarını Kaydet..".
    bool yuklemeKaydet();
    bool ihaleKaydet();
    // The container check against a vehicle's limits, on the proforma's saved totals.
    void konteynerKontrol(double maxHacim, double maxAgirlik);

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    bool degisiklikleriKaydet() override;

private:
    void musteriDegisti();
    void adresDoldur();
    void stokDegisti();
    void miktarDegisti(const QString& alan);
    void dugmeleriYaz();
    kivra::widgets::CardBinding* kart_;
    kivra::widgets::CardBinding* yuklemeKarti_;
    kivra::widgets::CardBinding* ihaleKarti_;
    QToolButton* musteriDugmesi_;
    bool turetiliyor_ = false;
};
