#pragma once
#include "shell/Dmo.h"
#include "shell/rules/VeritabaniOlusturucu.h"

#include <cstdio>

// A new company database in `klasor`, opened by `dmo` as the program opens its own; false (and why, on
// stderr) when it cannot be built or opened.
inline bool benchVeritabani(TDmo& dmo, const QString& klasor)
{
    kivra::db::ConnectionSettings ayar;
    ayar.path = klasor + QStringLiteral("/SIRKET.FDB");
    const QString hata = VeritabaniOlusturucu::olustur(ayar, VeritabaniOlusturucu::Tur::Sirket);
    if (!hata.isEmpty()) {
        std::fprintf(stderr, "database could not be built: %s\n", qPrintable(hata));
        return false;
    }
    dmo.pDataAyarlari = ayar;
    return dmo.pDataBaglan();
}
