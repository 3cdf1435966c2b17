/*
 * Registers the day-planning window with a factory that makes a new one per request, and adds its
 * button to the submenu the tree recipes use.
 */
#include "GunPlaniKayit.h"
#include "TfrmUretimTarvo.h"
#include "TfrmYariMamulPlanlamaTarvo.h"

#include "shell/AltSistemKaydi.h"

void gunPlaniKaydet(AltSistemKaydi& k)
{
    k.pencereler.add(QStringLiteral("TfrmYariMamulPlanlamaTarvo"),
                     [] { return new TfrmYariMamulPlanlamaTarvo; });

    // "Üretim Planlama" schedules the plans of tree-recipe items: it stands beside the tree recipes.
    SeritDugmesi d;
    d.baslik = QStringLiteral("Üretim Planlama");
    d.tag = TfrmYariMamulPlanlamaTarvo::FormKodu;
    // Must equal the name registered above, or the button would name a window that has no factory.
    d.pencere = QStringLiteral("TfrmYariMamulPlanlamaTarvo");
    d.aktifKontrol = true;
    k.serit.grup(QStringLiteral("Servis"), QStringLiteral("rAgacRecete"), QStringLiteral("Ağaç Reçete"), 90)
        .altMenu(QStringLiteral("mAgacRecete"), QStringLiteral("Ağaç Reçete"), 10)
        .kontrol(SeritAltMenusu::Kontrol::Yok)
        .ekle(d);
}
