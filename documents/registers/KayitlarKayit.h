#pragma once

class FormRegistry;
struct AltSistemKaydi;

// Registers the windows of the document registers by name: word search, the direct-edit register,
// distribution lists, quality records, extra documents and the draft comment.
void kayitPencereleriniKaydet(FormRegistry& registry);

// Document registers: their windows (their form codes are in the workflow's table).
void kayitlarKaydet(AltSistemKaydi& k);
