#pragma once
#include "commercial/rules/TicariAramalari.h"
#include "shell/AltSistemServisi.h"

// The commercial lookups (items, depots, accounts, orders, purchases, stock checks).
inline TicariAramalari& ticariAramalari()
{
    return altSistemAramasi<TicariAramalari>();
}
