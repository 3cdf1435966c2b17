#include "AgacReceteKayit.h"
#include "TfrmOperasyonListeTarvo.h"
#include "TfrmReceteListesiTarvo.h"
#include "TfrmReceteTarvo.h"
#include "TfrmSiparisRezarvasyon.h"

#include "shell/AltSistemKaydi.h"

void agacReceteKaydet(AltSistemKaydi& k)
{
    auto& p = k.pencereler;
    p.add(QStringLiteral("TfrmReceteTarvo"), [] { return new TfrmReceteTarvo; });
    p.add(QStringLiteral("TfrmOperasyonListeTarvo"), [] { return new TfrmOperasyonListeTarvo; });
    p.add(QStringLiteral("TfrmReceteListesiTarvo"), [] { return new TfrmReceteListesiTarvo; });
    // Opened by the order window on its current line.
    p.add(QStringLiteral("TfrmSiparisRezarvasyon"), [] { return new TfrmSiparisRezarvasyon; });

    // "Reçete" and "Reçete Listesi" have no form code: the tree recipes are reached from this group.
    auto& agac =
        k.serit
            .grup(QStringLiteral("Servis"), QStringLiteral("rAgacRecete"), QStringLiteral("Ağaç Reçete"), 90)
            .altMenu(QStringLiteral("mAgacRecete"), QStringLiteral("Ağaç Reçete"), 10)
            .kontrol(SeritAltMenusu::Kontrol::Yok);
    for (const auto& [baslik, pencere] :
         {std::pair{"Reçete", "TfrmReceteTarvo"}, std::pair{"Reçete Listesi", "TfrmReceteListesiTarvo"}}) {
        SeritDugmesi d;
        d.baslik = QString::fromUtf8(baslik);
        d.pencere = QLatin1String(pencere);
        d.aktifKontrol = true;
        agac.ekle(d);
    }
}
