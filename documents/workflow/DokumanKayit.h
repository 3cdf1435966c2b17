#pragma once

class FormRegistry;

// Registers the windows of the document register.
void dokumanPencereleriniKaydet(FormRegistry& registry);
