#pragma once
#include "commercial/rules/CariKurallari.h"
#include "shell/AltSistemServisi.h"

// The account lookups of the commercial records.
inline CariAramalari& cariAramalari()
{
    return altSistemAramasi<CariAramalari>();
}
