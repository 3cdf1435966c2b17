#pragma once
#include "shell/KivraListeForm.h"

class RaporMenusu;

// "Arıza Listesi": every maintenance request; a double click opens it.
class TfrmBakimArizaListesi : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 1430;
    explicit TfrmBakimArizaListesi(QWidget* parent = nullptr);

    // Opens the request of the current row.
    void talepAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;

private:
    RaporMenusu* rapor_;
};
