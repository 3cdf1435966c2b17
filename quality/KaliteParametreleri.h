#pragma once
#include "shell/YazilimParametreSayfalari.h"

// The quality pages of the software parameters: health and safety, quality control gates, audits and
// corrective actions, near misses and accidents, the working days of the task workflow.
void kaliteParametreSayfalariniKaydet(YazilimParametreSayfalari& sayfalar);
