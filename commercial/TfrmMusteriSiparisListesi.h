#pragma once
#include "SiparisListesi.h"

// "Müşteri Bazında Bakiye Sipariş Listesi": a customer's approved open orders over their open lines. A
// double click on a line hands it back (SecimTuru 1); "Tüm Siparişi Seç..." hands back the current order
// (SecimTuru 2); a double click on an order closes without a choice.
class TfrmMusteriSiparisListesi : public SiparisListesi
{
    Q_OBJECT
    Q_PROPERTY(int SecimOK MEMBER SecimOK)
    Q_PROPERTY(QString MusteriKodu MEMBER MusteriKodu)
public:
    static constexpr int FormKodu = 5010;
    explicit TfrmMusteriSiparisListesi(QWidget* parent = nullptr);

    QString MusteriKodu;
    int SecimTuru = 0;
    QString SiparisNo, StokKodu, GrupKodu, Birim, ParaBirimi;
    int SiparislerID = 0, SiparisBaslikID = 0;
    double Miktar = 0, BirimFiyat = 0, UretimdenKalan = 0, KalanMiktar = 0;

    // "Tüm Siparişi Seç...".
    void tumSiparisiSec();

protected:
    void gosterilirken() override;
    void siparisSecildi() override;
    void satirSecildi() override;
};
