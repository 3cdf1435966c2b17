/*
 * Shows one customer's price list in the common stock picker. The caller sets MusteriKodu,
 * gosterilirken() binds it to the query, and secimiAl() adds the price and currency of the chosen
 * row to what the base takes over.
 */
#include "TfrmMusteriStokListesi.h"

#include "platform/widgets/DataGrid.h"

// The left join keeps price list entries whose item has no stock card; their name and description
// columns are then empty.
TfrmMusteriStokListesi::TfrmMusteriStokListesi(QWidget* parent)
    : StokSecici(
          FormKodu, QStringLiteral("frmMusteriStokListesi"),
          QStringLiteral("SELECT F.STOKKODU, F.GRUPKODU, S.STOKCINSI, S.ACIKLAMAI AS ACIKLAMA_I, "
                         "S.ACIKLAMAII AS ACIKLAMA_II, F.BIRIM, F.PARABIRIMI, F.FIYAT, "
                         "F.MUSTERIMALZEMEKODU FROM CARIFIYATLISTESI F LEFT JOIN STOKKART S ON S.STOKKODU "
                         "= F.STOKKODU WHERE F.MUSTERIKODU = :MUSTERIKODU ORDER BY F.STOKKODU"),
          parent)
{
    setWindowTitle(QStringLiteral("Müşteri Stok Kalemleri"));
    izgara()->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                          {QStringLiteral("ACIKLAMA_I"), QStringLiteral("Açıklama I")},
                          {QStringLiteral("ACIKLAMA_II"), QStringLiteral("Açıklama II")},
                          {QStringLiteral("MUSTERIMALZEMEKODU"), QStringLiteral("Müşteri Malzeme Kodu")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("FIYAT"), QStringLiteral("Fiyat")},
                          {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")}});
    izgara()->setLayoutKey(QStringLiteral("MusteriStokListesi"));
    resize(980, 520);
}

void TfrmMusteriStokListesi::gosterilirken()
{
    // Bound before the base runs, so that the list is read for the present customer and not for
    // the one of an earlier showing.
    liste()->setParam(QStringLiteral("MUSTERIKODU"), MusteriKodu.trimmed());
    StokSecici::gosterilirken();
}

void TfrmMusteriStokListesi::secimiAl()
{
    StokSecici::secimiAl();
    // Assigned after the base has taken its values, so the code from this query is the one that
    // stands.
    StokKodu = sabit(liste()->value(QStringLiteral("STOKKODU")), 40);
    ParaBirimi = sabit(liste()->value(QStringLiteral("PARABIRIMI")), 6);
    Fiyat = liste()->value(QStringLiteral("FIYAT")).toDouble();
}
