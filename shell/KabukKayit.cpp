#include "KabukKayit.h"
#include "FormRegistry.h"
#include "TfrmBirimDonusum.h"
#include "TfrmBulveDegistir.h"
#include "TfrmHakkinda.h"
#include "TfrmHesapMakinasi.h"
#include "TfrmKivraMenu.h"
#include "TfrmMakroMenu.h"
#include "TfrmOtomatik.h"
#include "TfrmProgress.h"
#include "TfrmRaporListesi.h"
#include "TfrmSirketTransfer.h"
#include "TfrmSonKullanilan.h"
#include "TfrmStil.h"
#include "TfrmTarihlik.h"
#include "TfrmTumRaporListesi.h"
#include "TfrmYazilimParemetreleri.h"
#include "TfrmYedekTanim.h"
#include "TfrmYolTanimlari.h"

#include "TfrmKisisel.h"
#include "TfrmKivraLogin.h"
#include "TfrmSirket.h"
#include "TfrmUserList.h"

#include "TfrmKullaniciYetkileri.h"
#include "TfrmKullanicilar.h"
#include "TfrmParolaDegistir.h"

void kabukPencereleriniKaydet(FormRegistry& registry)
{
    registry.add(QStringLiteral("TfrmYolTanimlari"), [] { return new TfrmYolTanimlari; });

    // Report catalogue.
    registry.add(QStringLiteral("TfrmRaporListesi"), [] { return new TfrmRaporListesi; });
    registry.add(QStringLiteral("TfrmTumRaporListesi"), [] { return new TfrmTumRaporListesi; });

    // Login, companies and personal parameters.
    registry.add(QStringLiteral("TfrmKivraLogin"), [] { return new TfrmKivraLogin; });
    registry.add(QStringLiteral("TfrmSirket"), [] { return new TfrmSirket; });
    registry.add(QStringLiteral("TfrmUserList"), [] { return new TfrmUserList; });
    registry.add(QStringLiteral("TfrmKisisel"), [] { return new TfrmKisisel; });

    // Main window and ribbon.
    registry.add(QStringLiteral("TfrmKivraMenu"), [] { return new TfrmKivraMenu; });

    // Automatic numbering.
    registry.add(QStringLiteral("TfrmOtomatik"), [] { return new TfrmOtomatik; });

    // User accounts, rights matrix and password change.
    registry.add(QStringLiteral("TfrmKullanicilar"), [] { return new TfrmKullanicilar; });
    registry.add(QStringLiteral("TfrmKullaniciYetkileri"), [] { return new TfrmKullaniciYetkileri; });
    registry.add(QStringLiteral("TfrmParolaDegistir"), [] { return new TfrmParolaDegistir; });

    // Desk tools: macro menu, recently used, calculator, unit converter, date range, progress, find,
    // visual style and the about box.
    registry.add(QStringLiteral("TfrmMakroMenu"), [] { return new TfrmMakroMenu; });
    registry.add(QStringLiteral("TfrmSonKullanilan"), [] { return new TfrmSonKullanilan; });
    registry.add(QStringLiteral("TfrmHesapMakinasi"), [] { return new TfrmHesapMakinasi; });
    registry.add(QStringLiteral("TfrmBirimDonusum"), [] { return new TfrmBirimDonusum; });
    registry.add(QStringLiteral("TfrmTarihlik"), [] { return new TfrmTarihlik; });
    registry.add(QStringLiteral("TfrmProgress"), [] { return new TfrmProgress; });
    registry.add(QStringLiteral("TfrmBulveDegistir"), [] { return new TfrmBulveDegistir; });
    registry.add(QStringLiteral("TfrmStil"), [] { return new TfrmStil; });
    registry.add(QStringLiteral("TfrmHakkinda"), [] { return new TfrmHakkinda; });

    // Software parameters.
    registry.add(QStringLiteral("TfrmYazilimParemetreleri"), [] { return new TfrmYazilimParemetreleri; });

    // Backup and data transfer between companies.
    registry.add(QStringLiteral("TfrmYedekTanim"), [] { return new TfrmYedekTanim; });
    registry.add(QStringLiteral("TfrmSirketTransfer"), [] { return new TfrmSirketTransfer; });
}
