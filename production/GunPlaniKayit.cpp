#include "GunPlaniKayit.h"
#include "TfrmUretimTarvo.h"
#include "TfrmYariMamulPlanlamaTarvo.h"

#include "shell/AltSistemKaydi.h"

void gunPlaniKaydet(AltSistemKaydi& k)
{
    k.pencereler.add(QStringLiteral("TfrmYariMamulPlanlamaTarvo"),
                     [] { return new TfrmYariMamulPlanlamaTarvo; });

    // The ribbon holds "Üretim Planlama" beside the tree recipes without placing it on a tab: it is not
    // shown.
    SeritDugmesi d;
    d.baslik = QStringLiteral("Üretim Planlama");
    d.tag = TfrmYariMamulPlanlamaTarvo::FormKodu;
    d.pencere = QStringLiteral("TfrmYariMamulPlanlamaTarvo");
    d.aktifKontrol = true;
    d.gizli = true;
    k.serit
        .grup(QStringLiteral("Servis"), QStringLiteral("rAgacRecete"), QStringLiteral("Ağaç Reçete"), 90,
              true)
        .altMenu(QStringLiteral("mAgacRecete"), QStringLiteral("Ağaç Reçete"), 10)
        .kontrol(SeritAltMenusu::Kontrol::Yok)
        .ekle(d);
}
