#pragma once

struct AltSistemKaydi;

// The costing and forecast windows and their catalogue rows.
void maliyetKaydet(AltSistemKaydi& k);
