#pragma once

struct AltSistemKaydi;

// The shipment and semi-finished planning windows.
void planlamaKaydet(AltSistemKaydi& k);
