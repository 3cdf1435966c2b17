#pragma once
#include "shell/KivraListeForm.h"

// "Personel Listesi": every person with the personal, contact and position columns; a double click
// opens the personnel card on that person.
class TfrmPersonelTumListe : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1005;
    explicit TfrmPersonelTumListe(QWidget* parent = nullptr);

    RaporMenusu* raporMenusu;

    // Opens the personnel card on the person of a dataset row.
    void kartiAc(int row);

protected:
    void gosterilirken() override;
};
