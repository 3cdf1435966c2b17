#pragma once
#include "SatirAcanListe.h"

// "Arıza Listesi": every maintenance request; a double click opens it.
class TfrmBakimArizaListesi : public SatirAcanListe
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1430;
    explicit TfrmBakimArizaListesi(QWidget* parent = nullptr);

protected:
    QDialog* kayitPenceresi() override;
};
