#pragma once

class FormRegistry;

// Registers the windows of the organisation subsystem.
void organizasyonPencereleriniKaydet(FormRegistry& registry);
