#include "OrganisationKayit.h"
#include "TfrmDepartmanlar.h"
#include "TfrmPersonelListe.h"
#include "TfrmPozisyonTanimlari.h"

#include "shell/FormRegistry.h"

void organizasyonPencereleriniKaydet(FormRegistry& registry)
{
    registry.add(QStringLiteral("TfrmPersonelListe"), [] { return new TfrmPersonelListe; });
    registry.add(QStringLiteral("TfrmDepartmanlar"), [] { return new TfrmDepartmanlar; });
    registry.add(QStringLiteral("TfrmPozisyonTanimlari"), [] { return new TfrmPozisyonTanimlari; });
}
