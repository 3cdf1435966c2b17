/*
 * Passes one registration record through ten subsystem functions in a fixed sequence. Both the
 * running program and the build-time catalogue writer call it, so a subsystem left out here is
 * missing from both.
 */
#include "AltSistemler.h"

#include "audits/DenetimKayit.h"
#include "commercial/CommercialKayit.h"
#include "documents/content/IcerikKayit.h"
#include "documents/registers/KayitlarKayit.h"
#include "documents/workflow/WorkflowKayit.h"
#include "organisation/OrganisationKayit.h"
#include "production/ProductionKayit.h"
#include "quality/QualityKayit.h"
#include "shell/KabukKayit.h"
#include "training/EgitimKayit.h"

void altSistemleriKaydet(AltSistemKaydi& kayit)
{
    kabukKaydet(kayit);
    organizasyonKaydet(kayit);
    egitimKaydet(kayit);
    denetimKaydet(kayit);
    isAkisiKaydet(kayit);
    icerikKaydet(kayit);
    kayitlarKaydet(kayit);
    ticariKaydet(kayit);
    kaliteKaydet(kayit);
    uretimKaydet(kayit);
}
