#pragma once

struct AltSistemKaydi;

// Registers the purchasing windows and their form codes.
void satinalmaKaydet(AltSistemKaydi& k);
