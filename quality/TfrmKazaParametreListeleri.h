#pragma once
#include "KodListesiPenceresi.h"

// Pick-only lists of the maintenance codes: 17 fault codes, 18 cost groups, 19 periods, 20 maintenance
// groups. A pick hands the row's code back in SecilenKod.
class TfrmKazaParametreListeleri : public KodListesiPenceresi
{
    Q_OBJECT
public:
    explicit TfrmKazaParametreListeleri(QWidget* parent = nullptr);
};
