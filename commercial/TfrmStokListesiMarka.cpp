/*
 * Sets up a stock picker that shows descriptions, weights and volume beside each item, all read by
 * one query.
 */
#include "TfrmStokListesiMarka.h"

#include "platform/widgets/DataGrid.h"

// The physical data come in the same query, from the item's first physical row.
TfrmStokListesiMarka::TfrmStokListesiMarka(QWidget* parent)
    : StokSecici(
          10054, QStringLiteral("frmStokListesiMarka"),
          QStringLiteral("SELECT V.*, F.BRUTAGIRLIK, F.NETAGIRLIK, F.BRUTHACIM AS HACIM FROM STOKKARTVIEW_ V "
                         "LEFT JOIN STOKFIZIKI F ON F.ID = (SELECT MIN(X.ID) FROM STOKFIZIKI X "
                         "WHERE X.STOKKODU = V.STOKKODU) ORDER BY V.STOKKODU"),
          parent)
{
    // HACIM is the name the query gives BRUTHACIM. MIN(ID) holds the join to one row per item:
    // with physical rows 12 and 15 the item shows the weights of row 12. An item with no physical
    // row is still listed, with those cells empty.
    izgara()->setColumns({{QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("GRUPKODU"), QStringLiteral("Grup Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                          {QStringLiteral("ACIKLAMAI"), QStringLiteral("Açıklama I")},
                          {QStringLiteral("ACIKLAMAII"), QStringLiteral("Açıklama II")},
                          {QStringLiteral("BRUTAGIRLIK"), QStringLiteral("Brüt Ağırlık")},
                          {QStringLiteral("NETAGIRLIK"), QStringLiteral("Net Ağırlık")},
                          {QStringLiteral("HACIM"), QStringLiteral("Hacim")}});
    resize(960, 540);
}
