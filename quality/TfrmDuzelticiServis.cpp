/*
 * Hands each pick to the base code list window, then keeps its value in SecilenDeger for lists
 * with a degerAlani.
 */
#include "TfrmDuzelticiServis.h"

TfrmDuzelticiServis::TfrmDuzelticiServis(QWidget* parent) : KodListesiPenceresi("TfrmDuzelticiServis", parent)
{
    setObjectName(QStringLiteral("frmDuzelticiServis"));
}

void TfrmDuzelticiServis::sonucYaz(const QString& deger, const QString& kod)
{
    KodListesiPenceresi::sonucYaz(deger, kod);
    if (const KodListesi* l = listeTanimi(GirisModu); l && l->degerAlani) SecilenDeger = deger;
}
