#pragma once
#include "UretimKodListesi.h"

// "Operasyon Listesi": the operation codes. GirisModu 1 edits them with the record buttons, 2 picks one
// (OperasyonKodu), any other value edits them without the buttons.
class TfrmOperasyonListesi : public UretimKodListesi
{
    Q_OBJECT
    Q_PROPERTY(QString OperasyonKodu READ OperasyonKodu)
public:
    explicit TfrmOperasyonListesi(QWidget* parent = nullptr);
    QString OperasyonKodu() const { return Kod; }

protected:
    Kip kip() const override;
};
