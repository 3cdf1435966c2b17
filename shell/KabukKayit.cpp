#include "KabukKayit.h"
#include "FormRegistry.h"
#include "TfrmKivraMenu.h"
#include "TfrmOtomatik.h"
#include "TfrmRaporListesi.h"
#include "TfrmTumRaporListesi.h"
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
}
