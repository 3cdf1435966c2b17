#include "OrganisationKayit.h"
#include "BilgilendirmePaneli.h"
#include "TfrmDepartmanlar.h"
#include "TfrmGorevAtama.h"
#include "TfrmGorevYetki.h"
#include "TfrmGorevim.h"
#include "TfrmGorevler.h"
#include "TfrmPersonelListe.h"
#include "TfrmPersonelPlani.h"
#include "TfrmPozisyonTanimlari.h"

#include "shell/FormRegistry.h"

void organizasyonPencereleriniKaydet(FormRegistry& registry)
{
    registry.add(QStringLiteral("TfrmPersonelListe"), [] { return new TfrmPersonelListe; });
    registry.add(QStringLiteral("TfrmDepartmanlar"), [] { return new TfrmDepartmanlar; });
    registry.add(QStringLiteral("TfrmPozisyonTanimlari"), [] { return new TfrmPozisyonTanimlari; });
    // Notifications: the notification window and the main window's panel.
    registry.add(QStringLiteral("TfrmGorevim"), [] { return new TfrmGorevim; });
    registry.add(QStringLiteral("BilgilendirmePaneli"), [] { return new BilgilendirmePaneli; });
    registry.add(QStringLiteral("TfrmGorevler"), [] { return new TfrmGorevler; });
    registry.add(QStringLiteral("TfrmGorevYetki"), [] { return new TfrmGorevYetki; });
    registry.add(QStringLiteral("TfrmPersonelPlani"), [] { return new TfrmPersonelPlani; });
    registry.add(QStringLiteral("TfrmGorevAtama"), [] { return new TfrmGorevAtama; });
}
