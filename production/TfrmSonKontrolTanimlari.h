#pragma once
#include "KontrolTanimPenceresi.h"

// "Son Kontrol Tanımları": final check groups and items per product type (form code 1820).
class TfrmSonKontrolTanimlari : public KontrolTanimPenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1820;
    explicit TfrmSonKontrolTanimlari(QWidget* parent = nullptr);
};
