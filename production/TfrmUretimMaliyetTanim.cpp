/*
 * Chooses the table and behaviour of a cost code list from GirisModu. tabloAdi maps the mode to a
 * table, and both kip and tabloSec take its empty result as the sign of an unknown mode.
 */
#include "TfrmUretimMaliyetTanim.h"

TfrmUretimMaliyetTanim::TfrmUretimMaliyetTanim(QWidget* parent)
    : UretimKodListesi({"frmUretimMaliyetTanim", "Üretim Maliyet Tanımları", "Üretim Maliyet Tanımları",
                        "MALIYETKODU", 15},
                       parent)
{
}

QString TfrmUretimMaliyetTanim::tabloAdi(int girisModu)
{
    switch (girisModu) {
    case 1:
    case 11:
        return QStringLiteral("URETIMPERMALIYETTANIM");
    case 2:
    case 22:
        return QStringLiteral("URETIMMAKMALIYETTANIM");
    case 3:
    case 33:
        return QStringLiteral("URETIMGENMALIYETTANIM");
    default:
        return {};
    }
}

UretimKodListesi::Kip TfrmUretimMaliyetTanim::kip() const
{
    if (tabloAdi(GirisModu).isEmpty()) return Kip::Kapali;
    // The modes that get this far are 1 to 3 and 11, 22, 33, so comparing with 10 is enough: 2
    // edits, 22 picks.
    return GirisModu < 10 ? Kip::Duzenle : Kip::Sec;
}

void TfrmUretimMaliyetTanim::tabloSec()
{
    const QString ad = tabloAdi(GirisModu);
    if (ad.isEmpty()) {
        liste()->close();
        return;
    }
    tablo(ad, {{QStringLiteral("MALIYETKODU"), QStringLiteral("Maliyet Kodu")},
               {QStringLiteral("MALIYETTANIMI"), QStringLiteral("Maliyet Tanımı")},
               {QStringLiteral("MALIYET"), QStringLiteral("Saat Maliyeti")}});
}
