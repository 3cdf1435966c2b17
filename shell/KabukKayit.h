#pragma once

class FormRegistry;

// Registers the shell's windows by name.
void kabukPencereleriniKaydet(FormRegistry& registry);

struct AltSistemKaydi;
// The shell's windows, form codes, ribbon tabs and its own ribbon entries.
void kabukKaydet(AltSistemKaydi& k);
