#pragma once
#include "shell/KivraListeForm.h"

// "Müşteri İade Listesi": every return document; a double click opens it in the return entry.
class TfrmMusteriIadeListesi : public KivraListeForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 5002;
    explicit TfrmMusteriIadeListesi(QWidget* parent = nullptr);

    void belgeAc();

protected:
    void gosterilirken() override;
    void kapanirken() override;
};
