#include "OrganisationKayit.h"
#include "TfrmDepartmanlar.h"
#include "TfrmIKATanimlari.h"
#include "TfrmKodSec.h"
#include "TfrmOrgBolumEkle.h"
#include "TfrmOrgSema.h"
#include "TfrmPersonelDevamTakip.h"
#include "TfrmPersonelGrup.h"
#include "TfrmPersonelKarti01.h"
#include "TfrmPersonelListe.h"
#include "TfrmPersonelTumListe.h"
#include "TfrmPozisyonTanimlari.h"
#include "TfrmSurecListesi.h"
#include "TfrmSurecSec.h"
#include "TfrmSurecTanimlari.h"
#include "TfrmSurecinListesi.h"

#include "shell/FormRegistry.h"

void organizasyonPencereleriniKaydet(FormRegistry& registry)
{
    registry.add(QStringLiteral("TfrmPersonelListe"), [] { return new TfrmPersonelListe; });
    registry.add(QStringLiteral("TfrmDepartmanlar"), [] { return new TfrmDepartmanlar; });
    registry.add(QStringLiteral("TfrmPozisyonTanimlari"), [] { return new TfrmPozisyonTanimlari; });
    registry.add(QStringLiteral("TfrmSurecTanimlari"), [] { return new TfrmSurecTanimlari; });
    registry.add(QStringLiteral("TfrmSurecSec"), [] { return new TfrmSurecSec; });
    registry.add(QStringLiteral("TfrmSurecListesi"), [] { return new TfrmSurecListesi; });
    registry.add(QStringLiteral("TfrmSurecinListesi"), [] { return new TfrmSurecinListesi; });
    registry.add(QStringLiteral("TfrmPersonelTumListe"), [] { return new TfrmPersonelTumListe; });
    registry.add(QStringLiteral("TfrmPersonelDevamTakip"), [] { return new TfrmPersonelDevamTakip; });
    registry.add(QStringLiteral("TfrmPersonelGrup"), [] { return new TfrmPersonelGrup; });
    registry.add(QStringLiteral("TfrmIKATanimlari"), [] { return new TfrmIKATanimlari; });
    registry.add(QStringLiteral("TfrmOrgSema"), [] { return new TfrmOrgSema; });
    registry.add(QStringLiteral("TfrmOrgBolumEkle"), [] { return new TfrmOrgBolumEkle; });
    registry.add(QStringLiteral("TfrmPersonelKarti01"), [] { return new TfrmPersonelKarti01; });
    registry.add(QStringLiteral("TfrmKodSec"), [] { return new TfrmKodSec; });
}
