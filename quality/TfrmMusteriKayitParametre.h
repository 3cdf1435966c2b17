#pragma once
#include "KayitParametrePenceresi.h"

// "Müşteri Şikayet Yetki Parametreleri": the complaint section groups (added, changed and deleted here;
// their item numbers are not) and the roles that may fill each.
class TfrmMusteriKayitParametre : public KayitParametrePenceresi
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 22007;
    explicit TfrmMusteriKayitParametre(QWidget* parent = nullptr);
};
