#include "AltSistemler.h"

#include "audits/DenetimKayit.h"
#include "commercial/CommercialKayit.h"
#include "documents/content/IcerikKayit.h"
#include "documents/workflow/WorkflowKayit.h"
#include "organisation/OrganisationKayit.h"
#include "production/ProductionKayit.h"
#include "quality/QualityKayit.h"
#include "shell/KabukKayit.h"

void altSistemleriKaydet(AltSistemKaydi& kayit)
{
    kabukKaydet(kayit);
    organizasyonKaydet(kayit);
    denetimKaydet(kayit);
    isAkisiKaydet(kayit);
    icerikKaydet(kayit);
    ticariKaydet(kayit);
    kaliteKaydet(kayit);
    uretimKaydet(kayit);
}
