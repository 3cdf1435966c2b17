#pragma once
#include "SiparisListesi.h"

// "Onay Bekleyen Siparişlerin Listesi": orders not approved yet over their unapproved lines; a double
// click opens the order for approval, after which the list is read again.
class TfrmOnayBekleyenSiparis : public SiparisListesi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 115;
    explicit TfrmOnayBekleyenSiparis(QWidget* parent = nullptr);

protected:
    void siparisSecildi() override;
};
