#pragma once

struct AltSistemKaydi;

// The requirement windows of the purchase and semi-finished planning runs, opened by name.
void calismaIhtiyaciKaydet(AltSistemKaydi& k);
