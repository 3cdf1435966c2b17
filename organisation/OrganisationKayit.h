#pragma once

class FormRegistry;

// Registers the windows of the organisation subsystem.
void organizasyonPencereleriniKaydet(FormRegistry& registry);

struct AltSistemKaydi;
// Organisation, people, notifications, meetings, training and audits: windows, form codes, ribbon.
void organizasyonKaydet(AltSistemKaydi& k);
