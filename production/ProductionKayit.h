#pragma once

struct AltSistemKaydi;

// Production, planning and costing: windows, form codes and ribbon entries.
void uretimKaydet(AltSistemKaydi& k);
