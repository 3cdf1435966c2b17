#pragma once
#include "FormKodTablosu.h"
#include "FormRegistry.h"
#include "SeritKayitlari.h"
#include "YazilimParametreSayfalari.h"

// What a subsystem registers when the program starts: its window factories, its form codes, its
// ribbon entries and its pages of the software parameters (left out where no such window is made). Each
// subsystem folder has one registration function taking this, which the program's main calls in build order;
// the shell lists no subsystem's windows, codes or buttons.
struct AltSistemKaydi {
    FormRegistry& pencereler;
    FormKodTablosu& formKodlari;
    SeritKayitlari& serit;
    YazilimParametreSayfalari* parametreSayfalari = nullptr;
};
