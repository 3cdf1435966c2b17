#pragma once

struct AltSistemKaydi;

// The production records and their report list.
void uretimKayitlariniKaydet(AltSistemKaydi& kayit);
