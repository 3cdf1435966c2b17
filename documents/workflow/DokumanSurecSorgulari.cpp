/*
 * Builds SQL text and column captions that the list windows put into their own statements and
 * grids. Nothing here runs a query; the window that uses a text binds its parameters and opens it.
 */
#include "DokumanSurecSorgulari.h"

namespace dokuman
{

QString formatMetniSql()
{
    // The enclosing statement must alias its table as D. Format 5 gives 'Tablo'; 9, 10 and a null
    // FORMAT match no branch and give NULL. TfrmBekleyen1 cuts the 'Süreç' branch out by its exact
    // text, so a new wording here must be followed there.
    return QStringLiteral(
        "CAST(CASE D.FORMAT WHEN 0 THEN 'Dokuman' WHEN 1 THEN 'Diagram' WHEN 2 THEN 'Resim' WHEN 3 "
        "THEN 'Teknik' WHEN 4 THEN 'Video' WHEN 5 THEN 'Tablo' WHEN 6 THEN 'Flow' WHEN 7 THEN "
        "'PDF' WHEN 8 THEN 'Süreç' WHEN 11 THEN 'Rapor' ELSE NULL END AS VARCHAR(10))");
}

QString surecGecmisiSql(bool revizyon)
{
    // Only one of :RID and :DID stands in the finished text. The left joins keep a log row whose
    // person is not in PERSONEL, with null names.
    return QStringLiteral(
               "SELECT H.ID, H.DOKUMANID, H.REVIZYONID, H.ACIKLAMA, H.ZAMAN, H.SICILNO, P.ADI, "
               "P.SOYADI, H.SUREC, H.SURECSIRANO, H.SONRAKISICILNO, S.ADI AS SONRAKIADI, S.SOYADI AS "
               "SONRAKISOYADI, H.SONRAKISUREC, H.SONRAKISURECNO, H.SURECACIKLAMA, H.SURECOK, "
               "H.BEKLEME, H.IADE FROM DOKUMANHISTRORY H LEFT JOIN PERSONEL P ON P.SICILNO = "
               "H.SICILNO LEFT JOIN PERSONEL S ON S.SICILNO = H.SONRAKISICILNO WHERE %1 ORDER BY H.ID")
        .arg(revizyon ? QStringLiteral("H.REVIZYONID = :RID") : QStringLiteral("H.DOKUMANID = :DID"));
}

Sutunlar dokumanSutunlari()
{
    // The archive and cancellation lists count these ten columns into their bands, so a column
    // added or moved here shifts both.
    return {{QStringLiteral("DOKUMANKODU"), QStringLiteral("Dokuman Kodu")},
            {QStringLiteral("DOKUMANTIPI"), QStringLiteral("Dokuman Tipi")},
            {QStringLiteral("DOKUMANGRUBU"), QStringLiteral("Dokuman Grubu")},
            {QStringLiteral("DOKUMANADI"), QStringLiteral("Dokuman Tanımı-Adı")},
            {QStringLiteral("FORMATTANIMI"), QStringLiteral("Dokuman Formatı")},
            {QStringLiteral("YAYINTARIHI"), QStringLiteral("Yayın Tarihi")},
            {QStringLiteral("REVIZYONTARIHI"), QStringLiteral("Rev. Tarihi")},
            {QStringLiteral("REVIZYONNO"), QStringLiteral("Rev. No")},
            {QStringLiteral("OZELKODI"), QStringLiteral("Özel Kod I")},
            {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")}};
}

} // namespace dokuman
