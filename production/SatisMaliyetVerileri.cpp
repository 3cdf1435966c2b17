/*
 * Supplies the data behind the sales cost windows: a chain of datasets from cost period to
 * product, and from product to its exploded rows and its extra cost items. Two functions add
 * computed columns to grids over the products and rows, and a last one totals the current product.
 * The datasets are linked but not opened here, so the caller opens them before asking for a total.
 */
#include "SatisMaliyetVerileri.h"
#include "MaliyetParcalari.h"

#include "platform/db/DataSetModel.h"
#include "platform/widgets/DataGrid.h"
#include "production/rules/MaliyetKurallari.h"
#include "quality/EkipmanParcalari.h"

using kivra::db::DataSet;

SatisMaliyetVerileri satisMaliyetVerileri(QObject* parent)
{
    SatisMaliyetVerileri v;
    v.donemler =
        ekipman::tabloVerisi(parent,
                             QStringLiteral("SELECT ID, ZAMAN, DONEMBASI, DONEMSONU, PARABIRIMI, HESAPTURU, "
                                            "KURTARIHI, KURDEGERI FROM SATMALIYETZAMANLARI ORDER BY ID"),
                             QStringLiteral("SATMALIYETZAMANLARI"));
    // SP_SATISMALIYET is run for every product row and supplies its cost figures. Joining it with
    // LEFT JOIN ON 1 = 1 keeps a product in the list even if the procedure returns no row. The
    // columns ending in 2 are the figures times BIRIMORANI: ML 10 with a ratio of 2.5 gives ML2
    // 25, and a missing stock card gives null.
    const QString urunSql = QStringLiteral(
        "SELECT U.ID, U.SATMALIYETZAMANID, U.URUNKODU, S.STOKCINSI, U.PARABIRIMI, U.MIKTAR, U.BIRIM, "
        "T.HSTLML, "
        "T.HSML, T.TLML, T.ML, T.HSML * S.BIRIMORANI AS HSML2, T.HSTLML * S.BIRIMORANI AS HSTLML2, T.ML * "
        "S.BIRIMORANI AS ML2, T.TLML * S.BIRIMORANI AS TLML2, S.IIBIRIM, S.BIRIMORANI, T.FIYATSIZ FROM "
        "SATMALIYETURUNLERI U LEFT JOIN STOKKART S ON S.STOKKODU = U.URUNKODU LEFT JOIN "
        "SP_SATISMALIYET(U.ID) T "
        "ON 1 = 1");
    v.urunler = ekipman::tabloVerisi(
        parent, urunSql + QStringLiteral(" WHERE U.SATMALIYETZAMANID = :DONEM ORDER BY U.ID"),
        QStringLiteral("SATMALIYETURUNLERI"), urunSql + QStringLiteral(" WHERE U.ID = :ID"));
    v.urunler->setMaster(v.donemler, {{QStringLiteral("DONEM"), QStringLiteral("ID")}});
    // KURDEGERI is fetched through the product from its period, so each row carries the rate of
    // the period it belongs to.
    const QString satirSql = QStringLiteral(
        "SELECT D.ID, D.MALIYETURUNID, D.STOKKODU, S.STOKCINSI, D.BIRIM, D.MIKTAR, D.SEVIYENO, D.PARABIRIMI, "
        "D.HESAPMALIYET, D.MALIYET, D.HESAPTLMALIYET, D.TLMALIYET, D.FARKYUZDE, D.PATLATILDI, Z.KURDEGERI "
        "FROM "
        "SATMALIYETURUNDETAY D LEFT JOIN STOKKART S ON S.STOKKODU = D.STOKKODU LEFT JOIN SATMALIYETURUNLERI "
        "U ON "
        "U.ID = D.MALIYETURUNID LEFT JOIN SATMALIYETZAMANLARI Z ON Z.ID = U.SATMALIYETZAMANID");
    v.satirlar = ekipman::tabloVerisi(
        parent, satirSql + QStringLiteral(" WHERE D.MALIYETURUNID = :URUN ORDER BY D.ID"),
        QStringLiteral("SATMALIYETURUNDETAY"), satirSql + QStringLiteral(" WHERE D.ID = :ID"));
    v.satirlar->setMaster(v.urunler, {{QStringLiteral("URUN"), QStringLiteral("ID")}});
    v.kalemler = ekipman::tabloVerisi(
        parent, QStringLiteral("SELECT * FROM SATMALIYETDETAYLARI WHERE SATMALIYETURUNLERI_ID = :URUN"),
        QStringLiteral("SATMALIYETDETAYLARI"));
    v.kalemler->setMaster(v.urunler, {{QStringLiteral("URUN"), QStringLiteral("ID")}});
    return v;
}

// Adds FARK, the percentage farkYuzdesi() finds between TLML and HSTLML. It is worked out for the
// row r being drawn, not the current one. The function keeps the dataset pointer, so urunler must
// live as long as the grid's model uses it.
void satisUrunHesaplari(kivra::widgets::DataGrid* g, DataSet* urunler)
{
    g->dataModel()->setCalculatedField(QStringLiteral("FARK"), [urunler](int r) {
        const auto f = kivra::uretim::farkYuzdesi(
            maliyetSayisi(urunler->value(r, urunler->fieldIndex(QStringLiteral("TLML")))),
            maliyetSayisi(urunler->value(r, urunler->fieldIndex(QStringLiteral("HSTLML")))));
        return yuvarlakMaliyet(f);
    });
}

// Adds KILOMALIYET from the row's calculated cost, quantity and unit. The unit is passed along
// because the cost per kilo depends on what MIKTAR is counted in.
void satisSatirHesaplari(kivra::widgets::DataGrid* g, DataSet* satirlar)
{
    g->dataModel()->setCalculatedField(QStringLiteral("KILOMALIYET"), [satirlar](int r) {
        const auto deger = [&](const char* alan) {
            return satirlar->value(r, satirlar->fieldIndex(QLatin1String(alan)));
        };
        const auto k = kivra::uretim::kiloMaliyeti(maliyetSayisi(deger("HESAPMALIYET")),
                                                   deger("MIKTAR").toDouble(), deger("BIRIM").toString());
        return yuvarlakMaliyet(k);
    });
}

// Totals the current product; with none, the default result is returned. The extra items are added
// to the material cost only if there is a row for them: TLML 1000 with items of 200 and 50 gives
// toplamTl 1250, without a row it stays 1000. The period's rate then turns toplamTl into toplam,
// with bolum() handling the division.
SatisMaliyetToplami satisMaliyetToplami(const SatisMaliyetVerileri& v)
{
    SatisMaliyetToplami t;
    if (v.urunler->currentRow() < 0) return t;
    t.malzeme = v.urunler->value(QStringLiteral("TLML")).toDouble();
    t.toplamTl = t.malzeme;
    if (v.kalemler->currentRow() >= 0)
        for (const QString& alan : kSatisMaliyetKalemleri)
            t.toplamTl += v.kalemler->value(alan).toDouble();
    t.toplam = kivra::uretim::bolum(t.toplamTl, v.donemler->value(QStringLiteral("KURDEGERI")).toDouble());
    return t;
}
