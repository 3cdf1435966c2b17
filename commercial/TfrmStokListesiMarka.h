#pragma once
#include "StokSecici.h"

// The stock picker of the customer price list: also the descriptions, weights and volume of each item.
class TfrmStokListesiMarka : public StokSecici
{
    Q_OBJECT
public:
    explicit TfrmStokListesiMarka(QWidget* parent = nullptr);
};
