#pragma once
#include "shell/KivraListeForm.h"

class RaporMenusu;

// All account cards by code; a double click opens the card.
class TfrmCariKartListesi : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 705;
    explicit TfrmCariKartListesi(QWidget* parent = nullptr);

    // Opens the card of the current row.
    void kartAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    RaporMenusu* rapor_;
};
