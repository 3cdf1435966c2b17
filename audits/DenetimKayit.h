#pragma once

struct AltSistemKaydi;
class FormRegistry;

// The internal audits: programme and plans, auditors, scopes, the execution file, audit corrective
// actions and the question banks.
void denetimPencereleriniKaydet(FormRegistry& registry);
void denetimKaydet(AltSistemKaydi& k);
