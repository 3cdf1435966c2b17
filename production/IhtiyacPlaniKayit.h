#pragma once

struct AltSistemKaydi;

// The requirement planning windows: the material plan, the plan over marked order lines and the plan
// reports.
void ihtiyacPlaniKaydet(AltSistemKaydi& k);
