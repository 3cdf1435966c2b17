/*
 * Builds the data sets for recipe lines and product types, each tied to its update table and
 * handed to the caller unopened by the code here.
 */
#include "UretimVerileri.h"

#include "quality/EkipmanParcalari.h"

kivra::db::DataSet* receteSatirlariVerisi(QObject* parent)
{
    // STOKKART is joined three times, for the item, the mixture and the by-product. The joins are
    // LEFT so that a line without one of these codes still appears, with an empty name.
    const QString sql = QStringLiteral(
        "SELECT L.ID, L.URETIMID, L.STOKKODU, L.MARKA, L.GRUPKODU, L.ACIKLAMA, L.BIRIM, L.MIKTAR, "
        "L.BIRIMMALIYET, "
        "L.PARABIRIMI, L.YANURUNSTOKKODU, L.YANURUNMIKTARI, L.KARISIMKODU, L.KARISIMORANI, L.ORANDAHIL, "
        "L.DEPOKODU, "
        "L.YANURUNDEPOKODU, L.KARSIMDEPOKODU, S.STOKCINSI, K.STOKCINSI AS KARISIMTANIMI, Y.STOKCINSI AS "
        "YANURUNTANIMI, Y.BIRIM AS YANURUNBIRIMI FROM URETIMLISTESI L LEFT JOIN STOKKART S ON S.STOKKODU = "
        "L.STOKKODU LEFT JOIN STOKKART K ON K.STOKKODU = L.KARISIMKODU LEFT JOIN STOKKART Y ON Y.STOKKODU = "
        "L.YANURUNSTOKKODU");
    // Both queries share one column list, so a line fetched by its ID has the same fields as in
    // the list.
    return ekipman::tabloVerisi(parent, sql + QStringLiteral(" WHERE L.URETIMID = :URETIMID ORDER BY L.ID"),
                                QStringLiteral("URETIMLISTESI"), sql + QStringLiteral(" WHERE L.ID = :ID"));
}

kivra::db::DataSet* urunTipleriListesi(QObject* parent)
{
    auto* ds = new kivra::db::DataSet(parent);
    ds->setSelectSql(QStringLiteral("SELECT ID, URUNTIPI FROM URUNTIPLERI ORDER BY ID"));
    ds->setUpdateTable(QStringLiteral("URUNTIPLERI"), {QStringLiteral("ID")});
    ds->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_URUNTIPLERI_ID"));
    return ds;
}
