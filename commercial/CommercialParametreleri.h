#pragma once
#include "shell/YazilimParametreSayfalari.h"

// The commercial pages of the software parameters: orders and purchasing.
void ticariParametreSayfalariniKaydet(YazilimParametreSayfalari& sayfalar);
