#pragma once

struct AltSistemKaydi;

// Registers the sales order windows and their form codes.
void satisKaydet(AltSistemKaydi& k);
