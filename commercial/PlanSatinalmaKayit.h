#pragma once

struct AltSistemKaydi;

// The plan-based purchasing windows and the planning-run lists, with their catalogue rows.
void planSatinalmaKaydet(AltSistemKaydi& k);
