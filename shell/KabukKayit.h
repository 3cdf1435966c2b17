#pragma once

class FormRegistry;

// Registers the shell's windows by name.
void kabukPencereleriniKaydet(FormRegistry& registry);
