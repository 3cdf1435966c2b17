/*
 * Shows the items whose balance is below their critical level, as a list that can be searched and
 * exported. The stored procedure supplies the quantities, the query works out balance and
 * shortfall, and the window only opens and closes the result.
 */
#include "TfrmKritikStok.h"

#include "platform/widgets/DataGrid.h"

TfrmKritikStok::TfrmKritikStok(QWidget* parent) : KivraListeForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmKritikStok"));
    setWindowTitle(QStringLiteral("Kritik Stok Listesi"));
    araVeBulEkle();
    excelEkle();
    yaziciEkle(false);
    // With an opening quantity of 10, receipts of 5, issues of 8 and a critical level of 12,
    // BAKIYE is 7 and FARK is -5, so the item is listed. A balance of exactly 12 is not. The sum
    // is repeated in WHERE because a column alias cannot be used there.
    liste()->setSelectSql(QStringLiteral(
        "SELECT K.SK, S.STOKCINSI, S.BIRIM, K.DEVIR, K.GMIKTAR, K.CMIKTAR, K.KRITIKSEVIYE, "
        "K.DEVIR + K.GMIKTAR - K.CMIKTAR AS BAKIYE, K.DEVIR + K.GMIKTAR - K.CMIKTAR - K.KRITIKSEVIYE "
        "AS FARK FROM SP_STOKKRITIKKONTOL K JOIN STOKKART S ON S.STOKKODU = K.SK "
        "WHERE K.DEVIR + K.GMIKTAR - K.CMIKTAR < K.KRITIKSEVIYE ORDER BY K.SK"));
    seciciModu(true);
    izgara()->setColumns({{QStringLiteral("SK"), QStringLiteral("Stok Kodu")},
                          {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                          {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                          {QStringLiteral("DEVIR"), QStringLiteral("Devir")},
                          {QStringLiteral("GMIKTAR"), QStringLiteral("Giren")},
                          {QStringLiteral("CMIKTAR"), QStringLiteral("Çıkan")},
                          {QStringLiteral("BAKIYE"), QStringLiteral("Bakiye")},
                          {QStringLiteral("KRITIKSEVIYE"), QStringLiteral("Kritik Seviye")},
                          {QStringLiteral("FARK"), QStringLiteral("Fark")}});
    resize(900, 560);
}

void TfrmKritikStok::gosterilirken()
{
    liste()->open();
}

void TfrmKritikStok::kapanirken()
{
    liste()->close();
}
