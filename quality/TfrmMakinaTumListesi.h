#pragma once
#include "SatirAcanListe.h"

// Every machine card by code; a double click opens the card.
class TfrmMakinaTumListesi : public SatirAcanListe
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1405;
    explicit TfrmMakinaTumListesi(QWidget* parent = nullptr);

protected:
    QDialog* kayitPenceresi() override;
};
