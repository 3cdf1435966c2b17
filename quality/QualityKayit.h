#pragma once

struct AltSistemKaydi;

// Quality events and equipment: windows, form codes and ribbon entries.
void kaliteKaydet(AltSistemKaydi& k);
// The equipment part: machines, maintenance and measuring devices.
void ekipmanKaydet(AltSistemKaydi& k);
// The step-driven corrective-action workflow.
void dofAkisKaydet(AltSistemKaydi& k);
// The customer complaints: the complaint, its list and its code lists.
void sikayetKaydet(AltSistemKaydi& k);
