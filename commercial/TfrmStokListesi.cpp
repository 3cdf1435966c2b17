/*
 * Picks a stock item from STOKKARTVIEW and keeps the item's sale, production and purchase prices,
 * each with its currency, for the calling window to read.
 */
#include "TfrmStokListesi.h"

#include "platform/widgets/DataGrid.h"

TfrmStokListesi::TfrmStokListesi(QWidget* parent)
    : StokSecici(0, QStringLiteral("frmStokListesi"),
                 QStringLiteral("SELECT * FROM STOKKARTVIEW ORDER BY STOKKODU"), parent)
{
    izgara()->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")}});
    resize(720, 520);
}

void TfrmStokListesi::secimiAl()
{
    // The base takes its own fields first. A caller should trim the currency codes, as the
    // purchase request does with SatinalmaParaBirimi before writing it to a line.
    StokSecici::secimiAl();
    SatisParaBirimi = sabit(liste()->value(QStringLiteral("SATISPARABIRIMI")), 7);
    UretimParaBirimi = sabit(liste()->value(QStringLiteral("URETIMPARABIRIMI")), 7);
    SatinalmaParaBirimi = sabit(liste()->value(QStringLiteral("SATINALMAPARABIRIMI")), 7);
    SatisFiyati = liste()->value(QStringLiteral("SATISFIYATI")).toDouble();
    UretimFiyati = liste()->value(QStringLiteral("URETIMFIYATI")).toDouble();
    SatinalmaFiyati = liste()->value(QStringLiteral("SATINALMAFIYATI")).toDouble();
}
