#pragma once
#include <QString>

// A person chosen in the personnel picker of the organisation windows, reached by name so that the
// shell's windows can use it.
struct PersonelSecimi {
    bool secildi = false;
    QString SicilNo;
    QString Adi;
    QString Soyadi;
};

// Shows the personnel picker modally; secildi is false when nothing was picked (or no picker exists).
PersonelSecimi personelSec();
