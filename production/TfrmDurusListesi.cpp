/*
 * Sets the shared code-list window up for URETIMDURUSKODU and turns GirisModu into its working
 * mode, an unset value such as 0 meaning editing without buttons.
 */
#include "TfrmDurusListesi.h"

TfrmDurusListesi::TfrmDurusListesi(QWidget* parent)
    : UretimKodListesi({"frmDurusListesi", "Duruş Listesi", "Duruş Tanımları", "DURUSKODU", 20}, parent)
{
    tablo(QStringLiteral("URETIMDURUSKODU"),
          {{QStringLiteral("DURUSKODU"), QStringLiteral("Duruş Kodu")},
           {QStringLiteral("DURUSTANIMI"), QStringLiteral("Duruş Tanımı")}});
}

UretimKodListesi::Kip TfrmDurusListesi::kip() const
{
    return GirisModu == 1 ? Kip::Duzenle : GirisModu == 2 ? Kip::Sec : Kip::GezginsizDuzenle;
}
