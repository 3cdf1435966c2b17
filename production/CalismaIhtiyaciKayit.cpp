#include "CalismaIhtiyaciKayit.h"
#include "TfrmMalzemeIhtitaci.h"
#include "TfrmUretimPlanlama.h"

#include "shell/AltSistemKaydi.h"

void calismaIhtiyaciKaydet(AltSistemKaydi& k)
{
    k.pencereler.add(QStringLiteral("TfrmMalzemeIhtitaci"), [] { return new TfrmMalzemeIhtitaci; });
    k.pencereler.add(QStringLiteral("TfrmUretimPlanlama"), [] { return new TfrmUretimPlanlama; });

    // "Malzeme Planlama" (the purchase and semi-finished planning runs) has no form code: it stands beside
    // the tree recipes and their day scheduling, which take their items from these runs.
    SeritDugmesi d;
    d.baslik = QStringLiteral("Malzeme Planlama");
    d.pencere = QStringLiteral("TfrmSatinAlmaPlanlama");
    d.aktifKontrol = true;
    k.serit.grup(QStringLiteral("Servis"), QStringLiteral("rAgacRecete"), QStringLiteral("Ağaç Reçete"), 90)
        .altMenu(QStringLiteral("mAgacRecete"), QStringLiteral("Ağaç Reçete"), 10)
        .kontrol(SeritAltMenusu::Kontrol::Yok)
        .ekle(d);
}
