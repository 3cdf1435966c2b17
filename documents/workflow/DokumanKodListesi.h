#pragma once
#include "shell/KivraListeForm.h"

class RaporMenusu;

// The group list and the type list: one code table edited cell by cell (GirisModu 1) or picked from
// (GirisModu 11). A pick sets SecimOK; closing without one leaves SecimOK at 0 and the last result.
class DokumanKodListesi : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int Duzenleme = 1;
    static constexpr int Secim = 11;

protected:
    DokumanKodListesi(int formKodu, const QString& tablo, const QString& kodBasligi, QWidget* parent);
    void gosterilirken() override;

    RaporMenusu* raporMenusu_ = nullptr;
};
