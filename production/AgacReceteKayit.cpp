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

    // The ribbon holds "Reçete" and "Reçete Listesi" without placing them on a tab: they are not shown.
    auto& agac = k.serit
                     .grup(QStringLiteral("Servis"), QStringLiteral("rAgacRecete"),
                           QStringLiteral("Ağaç Reçete"), 90, true)
                     .altMenu(QStringLiteral("mAgacRecete"), QStringLiteral("Ağaç Reçete"), 10)
                     .kontrol(SeritAltMenusu::Kontrol::Yok);
    for (const auto& [baslik, pencere] :
         {std::pair{"Reçete", "TfrmReceteTarvo"}, std::pair{"Reçete Listesi", "TfrmReceteListesiTarvo"}}) {
        SeritDugmesi d;
        d.baslik = QString::fromUtf8(baslik);
        d.pencere = QLatin1String(pencere);
        d.aktifKontrol = true;
        d.gizli = true;
        agac.ekle(d);
    }
}
