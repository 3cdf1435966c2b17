#pragma once
#include "quality/rules/KaliteAramalari.h"
#include "shell/AltSistemServisi.h"

// Quality's lookups (corrective actions, complaints, maintenance, machines, services, audit questions).
inline KaliteAramalari& kaliteAramalari()
{
    return altSistemAramasi<KaliteAramalari>();
}
