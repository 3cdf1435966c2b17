#pragma once

struct AltSistemKaydi;

// Every subsystem of the program registers itself here, in build order: its windows, form codes and
// ribbon entries. A new subsystem adds its folder to the build and one line here.
void altSistemleriKaydet(AltSistemKaydi& kayit);
