#pragma once

class FormRegistry;

// Registers the content editors and viewers by name.
void icerikPencereleriniKaydet(FormRegistry& registry);
