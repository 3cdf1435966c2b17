#pragma once
#include "StokSecici.h"

// "Müşteri Stok Kalemleri": the items of one customer's price list with their price; multi-selection as
// in the stock pickers.
class TfrmMusteriStokListesi : public StokSecici
{
    Q_OBJECT
    Q_PROPERTY(QString MusteriKodu MEMBER MusteriKodu)
public:
    static constexpr int FormKodu = 10037;
    explicit TfrmMusteriStokListesi(QWidget* parent = nullptr);

    QString MusteriKodu;
    QString ParaBirimi; // 6
    double Fiyat = 0;

protected:
    void gosterilirken() override;
    void secimiAl() override;
};
