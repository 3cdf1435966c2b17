#pragma once
#include "shell/KivraForm.h"

class QGroupBox;
class QTabWidget;
namespace kivra::widgets
{
class CardBinding;
class DataGrid;
} // namespace kivra::widgets

// "Satış Siparişlerinin Hareketleri": goods that leave for a customer against the open lines of his orders,
// or come back. The lines post the stock ledger (and through it the customer's account), close and reopen
// order lines and get their final-inspection rows by the database. GirisModu 1 lists every shipment, 2
// shows shipment KayitID, 3 prepares a shipment of what is left of order KayitID.
class TfrmSiparisHareket : public KivraForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 820;
    static constexpr int SiparistenHazirla = 3;
    explicit TfrmSiparisHareket(QWidget* parent = nullptr);

    kivra::db::DataSet* dtGiden;
    kivra::db::DataSet* dtSatir;
    kivra::db::DataSet* dtKontrol;
    kivra::widgets::DataGrid* izgara;
    kivra::widgets::DataGrid* izgaraKontrol;
    QTabWidget* sayfalar;
    QGroupBox* baslikKutusu;

    void musteriSec();
    void depoSec();
    // "..." on a line's stock code: the customer's open order lines.
    void siparisSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    bool islemeIzinVar(kivra::db::DataSet* dataSet, kivra::db::DataSet::Operation operation) override;
    bool degisiklikleriKaydet() override;

private:
    bool satirUygun();
    void miktarDegisti(const QString& alan);
    void baslikDurumu();
    kivra::widgets::CardBinding* kart_;
    kivra::widgets::CardBinding* kontrolKarti_;
    bool turetiliyor_ = false;
};
