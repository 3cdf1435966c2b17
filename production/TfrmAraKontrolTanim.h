#pragma once
#include "KontrolTanimPenceresi.h"

// "Ara Kontrol Tanımları": in-process check groups and items per product type (form code 1810).
class TfrmAraKontrolTanim : public KontrolTanimPenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1810;
    explicit TfrmAraKontrolTanim(QWidget* parent = nullptr);
};
