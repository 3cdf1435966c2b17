#pragma once
#include "UretimKodListesi.h"

// "Duruş Listesi": the stop codes. GirisModu 1 edits them with the record buttons, 2 picks one
// (DurusKodu), any other value edits them without the buttons.
class TfrmDurusListesi : public UretimKodListesi
{
    Q_OBJECT
    Q_PROPERTY(QString DurusKodu READ DurusKodu)
public:
    explicit TfrmDurusListesi(QWidget* parent = nullptr);
    QString DurusKodu() const { return Kod; }

protected:
    Kip kip() const override;
};
