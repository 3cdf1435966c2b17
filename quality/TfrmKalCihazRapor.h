#pragma once
#include "SatirAcanListe.h"

// "Cihaz Listesi": every measuring device with its location and follower; a double click opens its card.
class TfrmKalCihazRapor : public SatirAcanListe
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1510;
    explicit TfrmKalCihazRapor(QWidget* parent = nullptr);

protected:
    QDialog* kayitPenceresi() override;
};
