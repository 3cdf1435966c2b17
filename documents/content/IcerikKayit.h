#pragma once

class FormRegistry;
struct AltSistemKaydi;

// Registers the content editors and viewers by name.
void icerikPencereleriniKaydet(FormRegistry& registry);

// Document content editors: their windows.
void icerikKaydet(AltSistemKaydi& k);
