#pragma once

struct AltSistemKaydi;

// The day scheduling of semi-finished plans and the production of a day: windows and ribbon entry.
void gunPlaniKaydet(AltSistemKaydi& k);
