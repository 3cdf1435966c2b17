/*
 * Looks the picker form up by a name string and copies the chosen person out of its Qt properties;
 * without SecimOK 1 the result stays empty.
 */
#include "PersonelSecimi.h"
#include "Dmo.h"
#include "KivraForm.h"
#include "PencereAcici.h"

PersonelSecimi personelSec()
{
    PersonelSecimi secim;
    auto* picker = qobject_cast<KivraForm*>(Dmo->formlar().instance(QStringLiteral("TfrmPersonelListe")));
    if (!picker) return secim;
    yetkiyleAc(picker);
    if (picker->SecimOK != 1) return secim;
    secim.secildi = true;
    secim.SicilNo = picker->property("SicilNo").toString();
    secim.Adi = picker->property("Adi").toString();
    secim.Soyadi = picker->property("Soyadi").toString();
    return secim;
}
