#pragma once
#include "KodListesiPenceresi.h"

// The second generic code-list window: locations (edit list 1 under form code 2512, pick
// list 11), personnel task groups (8181) and organisation sections (8282).
class TfrmServisGirisleri : public KodListesiPenceresi
{
    Q_OBJECT
public:
    explicit TfrmServisGirisleri(QWidget* parent = nullptr);
};
