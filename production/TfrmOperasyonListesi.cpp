/*
 * Sets up the operation code list on the shared UretimKodListesi base: the constructor names the
 * table and its two columns, and kip() turns GirisModu into the base's working mode.
 */
#include "TfrmOperasyonListesi.h"

TfrmOperasyonListesi::TfrmOperasyonListesi(QWidget* parent)
    : UretimKodListesi(
          {"frmOperasyonListesi", "Operasyon Listesi", "Operasyon Tanımları", "OPERASYONKODU", 20}, parent)
{
    tablo(QStringLiteral("OPERASYONTANIM"),
          {{QStringLiteral("OPERASYONKODU"), QStringLiteral("Operasyon Kodu")},
           {QStringLiteral("OPERASYONTANIMI"), QStringLiteral("Operasyon Tanımı")}});
}

UretimKodListesi::Kip TfrmOperasyonListesi::kip() const
{
    return GirisModu == 1 ? Kip::Duzenle : GirisModu == 2 ? Kip::Sec : Kip::GezginsizDuzenle;
}
