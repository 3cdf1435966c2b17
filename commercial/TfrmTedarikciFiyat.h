#pragma once
#include "FiyatListesiForm.h"

// "Tedarikçi Fiyat Listesi": the items each supplier sells with price, currency, term and delivery days.
class TfrmTedarikciFiyat : public FiyatListesiForm
{
    Q_OBJECT
public:
    static constexpr int FormKodu = 220;
    explicit TfrmTedarikciFiyat(QWidget* parent = nullptr);
};
