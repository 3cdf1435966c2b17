#pragma once

struct AltSistemKaydi;

// Commercial records: windows, form codes and ribbon entries.
void ticariKaydet(AltSistemKaydi& k);
