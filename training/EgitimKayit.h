#pragma once

class FormRegistry;
struct AltSistemKaydi;

// Training: definitions and parameters, plans, qualification matrix, requests, refresher trainings due
// and trainer assignment. Their form codes and ribbon entries stand with the organisation's.
void egitimPencereleriniKaydet(FormRegistry& registry);
void egitimKaydet(AltSistemKaydi& k);
