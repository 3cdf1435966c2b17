#pragma once

struct AltSistemKaydi;

// The tree recipes and the order reservation: their windows and ribbon entries.
void agacReceteKaydet(AltSistemKaydi& k);
