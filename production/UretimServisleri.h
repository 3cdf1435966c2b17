#pragma once
#include "production/rules/UretimAramalari.h"
#include "shell/AltSistemServisi.h"

// Production's lookups (operations, recipes, productions).
inline UretimAramalari& uretimAramalari()
{
    return altSistemAramasi<UretimAramalari>();
}
