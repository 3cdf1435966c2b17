#pragma once
#include "UretimKodListesi.h"

// "Üretim Maliyet Tanımları": the cost codes of one of three lists chosen by GirisModu: 1, 2, 3 edit the
// personnel, machine and general cost codes, 11, 22, 33 pick one of them (MaliyetKodu); any other value
// opens nothing.
class TfrmUretimMaliyetTanim : public UretimKodListesi
{
    Q_OBJECT
    Q_PROPERTY(QString MaliyetKodu READ MaliyetKodu)
public:
    explicit TfrmUretimMaliyetTanim(QWidget* parent = nullptr);
    QString MaliyetKodu() const { return Kod; }

    // The table of an entry mode, empty for a mode outside the six.
    static QString tabloAdi(int girisModu);

protected:
    Kip kip() const override;
    void tabloSec() override;
};
