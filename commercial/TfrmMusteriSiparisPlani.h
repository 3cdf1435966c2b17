#pragma once
#include "SiparisListesi.h"

#include <array>

class QCheckBox;
class QPushButton;
class QTabWidget;

// "Müşteri Bazında Bakiye Sipariş Listesi" for shipment planning: approved open orders of every customer
// over their open lines, and every open approved line flat by item. A line is handed back by a double
// click (asking first when it is planned already), several lines of the flat tab by "Çoklu Seçimi
// Aktar....", a whole order by "Tüm Siparişi Seç".
class TfrmMusteriSiparisPlani : public SiparisListesi
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
public:
    static constexpr int FormKodu = 5020;
    static constexpr int Kapasite = 50;
    explicit TfrmMusteriSiparisPlani(QWidget* parent = nullptr);

    QString SiparisNo, MusteriKodu, StokKodu, GrupKodu, Birim, ParaBirimi;
    int SiparislerID = 0, SiparisBaslikID = 0;
    double Miktar = 0, BirimFiyat = 0, UretimdenKalan = 0, KalanMiktar = 0;
    // "Tüm Siparişi Seç": the open lines of the chosen order, left open for the caller to walk and close.
    int TumSiparis = 0;
    kivra::db::DataSet* dtTumSiparis;
    // A multi-selection of the flat tab, in selection order.
    std::array<QString, Kapasite> SecilenSiparislerID, SecilenStokKodu, SecilenBirim, SecilenSiparisNo,
        SecilenMiktar, SecilenMusteriKodu;
    int SonSecilen = -1;

    QTabWidget* sayfalar;
    kivra::db::DataSet* dtStok;
    kivra::widgets::DataGrid* stokIzgarasi;
    QCheckBox* cbCoklu;
    QPushButton* btnAktar;

    void cokluSecimiAktar();
    void tumSiparisiSec();

protected:
    void gosterilirken() override;
    void kapanirken() override;
    void siparisSecildi() override;
    void satirSecildi() override;

private:
    void stokSatiriSecildi();
    void cokluSecimModu();
};
