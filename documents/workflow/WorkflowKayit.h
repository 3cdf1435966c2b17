#pragma once

struct AltSistemKaydi;

// Document register and workflow: windows, form codes and ribbon entries.
void isAkisiKaydet(AltSistemKaydi& k);
