#pragma once
#include "SatirAcanListe.h"

// "Kalibrasyon Rapor Listesi": every calibration record; a double click opens it.
class TfrmKalibrasyonRaporListesi : public SatirAcanListe
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1540;
    explicit TfrmKalibrasyonRaporListesi(QWidget* parent = nullptr);

protected:
    QDialog* kayitPenceresi() override;
};
