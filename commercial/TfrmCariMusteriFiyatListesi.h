#pragma once
#include "FiyatListesiForm.h"

// "Müşteri Fiyat Listesi": the items sold to each customer; a customer's list can be copied from another
// customer, cleared, and the lists of a price group rebuilt from its leader's.
class TfrmCariMusteriFiyatListesi : public FiyatListesiForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 715;
    explicit TfrmCariMusteriFiyatListesi(QWidget* parent = nullptr);

    // "Diğer Müşteriden Aktar".
    void digerMusteridenAktar();
    // "Listeyi Temizle".
    void listeyiTemizle();
    // "Ürün Fiyat Senkronize Et" / "Stok Kart Ürün-Fiyat Senkronizasyonu".
    void grupSenkronize();
};
