/*
 * Supplies the SELECT for purchase order lines and the captions for showing its result. The two
 * belong together: a field named in the column list has to come out of the query, either from L.*
 * or from a joined or computed column. Lists fetch both from here, so a new column is added in one
 * place.
 */
#pragma once
#include <QList>
#include <QPair>
#include <QString>

// The purchase order lines as every purchasing list shows them: the line with its total, item name,
// supplier title and what came in so far by the stock ledger, in one query.
namespace satinalma
{
// `kosul` is SQL without the word WHERE and can use the aliases L, S, C and G. For quantity 10 at
// price 2.5 with receipts of 4 and 3, the total is 25, GELENMIKTAR 7 and KALANMIKTAR 3. Without
// receipts they are 0 and 10, and receipts above the ordered quantity make the remainder negative.
inline QString satirSorgusu(const QString& kosul, const QString& sira = QStringLiteral("L.ID"))
{
    // Receipts are summed per SATINALMAID before the join, so a line with several receipts stays
    // one row.
    return QStringLiteral(
               "SELECT L.*, L.MIKTAR * L.BIRIMFIYAT AS TOPLAMFIYAT, S.STOKCINSI, C.UNVANI AS CARIUNVAN, "
               "COALESCE(G.GELEN, 0) AS GELENMIKTAR, L.MIKTAR - COALESCE(G.GELEN, 0) AS KALANMIKTAR "
               "FROM TALEPLER L LEFT JOIN STOKKART S ON S.STOKKODU = L.STOKKODU "
               "LEFT JOIN CARIKART C ON C.HESAPKODU = L.CARIKOD "
               "LEFT JOIN (SELECT SATINALMAID, SUM(GIRENMIKTAR) AS GELEN FROM STOKHAREKET "
               "WHERE SATINALMAID IS NOT NULL GROUP BY SATINALMAID) G ON G.SATINALMAID = L.ID %1 ORDER BY %2")
        .arg(kosul.isEmpty() ? QString() : QStringLiteral("WHERE ") + kosul, sira);
}

// Pairs are field name, then caption, in the order the grid receives them.
inline QList<QPair<QString, QString>> satirSutunlari()
{
    return {{QStringLiteral("EMIRNO"), QStringLiteral("Emir No")},
            {QStringLiteral("TALEPTARIHI"), QStringLiteral("Talep Tarihi")},
            {QStringLiteral("CARIKOD"), QStringLiteral("Tedarikçi Kodu")},
            {QStringLiteral("CARIUNVAN"), QStringLiteral("Tedarikçi Ünvanı")},
            {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
            {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
            {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
            {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
            {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
            {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
            {QStringLiteral("TOPLAMFIYAT"), QStringLiteral("Toplam Fiyat")},
            {QStringLiteral("GELENMIKTAR"), QStringLiteral("Gelen Miktar")},
            {QStringLiteral("KALANMIKTAR"), QStringLiteral("Kalan Miktar")},
            {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")},
            {QStringLiteral("TALEPOK"), QStringLiteral("Onay")},
            {QStringLiteral("KAPATILDI"), QStringLiteral("Kapatıldı")}};
}
} // namespace satinalma
