#pragma once
#include "shell/KivraListeForm.h"

class RaporMenusu;

// Every machine card by code; a double click opens the card.
class TfrmMakinaTumListesi : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1405;
    explicit TfrmMakinaTumListesi(QWidget* parent = nullptr);

    // Opens the card of the current row.
    void kartAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    RaporMenusu* rapor_;
};
