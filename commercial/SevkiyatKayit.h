#pragma once

struct AltSistemKaydi;

// Proformas, loading vehicles and sales shipments: windows and ribbon entries.
void sevkiyatKaydet(AltSistemKaydi& k);
