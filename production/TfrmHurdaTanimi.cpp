/*
 * Sets the shared code-list window up for HURDATANIMLARI, where GirisModu 1 alone leads to editing
 * and a value such as 0 or 2 to picking.
 */
#include "TfrmHurdaTanimi.h"

TfrmHurdaTanimi::TfrmHurdaTanimi(QWidget* parent)
    : UretimKodListesi({"frmHurdaTanimi", "Hurda Tanımı", "Hurda Tanımları", "HURDAKODU", 20}, parent)
{
    tablo(QStringLiteral("HURDATANIMLARI"),
          {{QStringLiteral("HURDAKODU"), QStringLiteral("Hurda Kodu")},
           {QStringLiteral("HURDATANIMI"), QStringLiteral("Hurda Tanımı")}});
}

UretimKodListesi::Kip TfrmHurdaTanimi::kip() const
{
    return GirisModu == 1 ? Kip::Duzenle : Kip::Sec;
}
