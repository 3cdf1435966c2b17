#pragma once
#include "UretimKodListesi.h"

// "Hurda Tanımı": the scrap codes. GirisModu 1 edits them; any other value picks one (HurdaKodu).
class TfrmHurdaTanimi : public UretimKodListesi
{
    Q_OBJECT
    Q_PROPERTY(QString HurdaKodu READ HurdaKodu)
public:
    explicit TfrmHurdaTanimi(QWidget* parent = nullptr);
    QString HurdaKodu() const { return Kod; }

protected:
    Kip kip() const override;
};
