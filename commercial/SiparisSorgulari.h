#pragma once
#include <QList>
#include <QPair>
#include <QString>

// Sales orders and their lines as the order windows and lists show them, each in one query: the
// computed columns (titles, amounts, VAT, shipped, produced and planned quantities) come from joins and
// grouped sums, never from a call per row.
namespace satis
{
// Order headers with the customer's title and price group, the remarks flag and the amounts of their lines
// (an export order carries no VAT).
inline QString baslikSorgusu(const QString& kosul, const QString& sira = QStringLiteral("S.ID"))
{
    return QStringLiteral(
               "SELECT S.*, C.UNVANI AS MUSTERIADI, C.FIYATGRUBU AS GRUP, C.EMAIL AS CARIMAIL, "
               "IIF(S.ACIKLAMA IS NOT NULL AND CHAR_LENGTH(TRIM(S.ACIKLAMA)) > 0, 1, 0) AS ACIKLAMAVAR, "
               "COALESCE(T.TUTAR, 0) AS TOPLAMTUTAR, COALESCE(T.MIKTAR, 0) AS TOPLAMMIKTAR, "
               "ROUND(IIF(S.YURTDISI = 1, 0, COALESCE(T.KDV, 0)), 6) AS KDVTUTARI, "
               "ROUND(COALESCE(T.TUTAR, 0) + IIF(S.YURTDISI = 1, 0, COALESCE(T.KDV, 0)), 6) AS "
               "KDVLITOPLAMTUTAR, H.IHALENO, H.IHALEKAYITNO, H.IHALEKURUMU, H.IHALETARIHI, H.IHALESONUCU, "
               "H.IHALETANIMI "
               "FROM SIPARIS S LEFT JOIN CARIKART C ON C.HESAPKODU = S.MUSTERIKODU "
               "LEFT JOIN PROFORMAIHALE H ON H.PROFORMAID = S.PROFORMAID "
               "LEFT JOIN (SELECT L.SIPARISID, SUM(L.MIKTAR * COALESCE(L.BIRIMFIYAT, 0)) AS TUTAR, "
               "SUM(CAST(L.MIKTAR AS DOUBLE PRECISION)) AS MIKTAR, SUM(L.MIKTAR * COALESCE(L.BIRIMFIYAT, 0) "
               "* "
               "COALESCE(K.SATISKDVORANI, 0)) AS KDV FROM SIPARISLER L LEFT JOIN STOKKART K ON K.STOKKODU = "
               "L.STOKKODU GROUP BY L.SIPARISID) T ON T.SIPARISID = S.ID %1 ORDER BY %2")
        .arg(kosul.isEmpty() ? QString() : QStringLiteral("WHERE ") + kosul, sira);
}

// Order lines with their order's customer and export flag, the item's name, unit II, ratio and VAT
// rate, what was shipped, produced and planned for them, what remains and the amounts. `kosul` is on the
// line (L), its order (S) and the item (K); `sira` names columns of the result.
inline QString satirSorgusu(const QString& kosul, const QString& sira = QStringLiteral("ID"))
{
    return QStringLiteral(
               "SELECT X.*, X.MIKTAR - X.SEVKMIKTARI AS BAKIYEMIKTAR, X.MIKTAR - X.SEVKMIKTARI AS "
               "KALANMIKTAR, "
               "X.MIKTAR - X.URETIMMIKTARI AS URETIMDENKALAN, ROUND(IIF(X.YURTDISI = 1, 0, X.TUTAR * "
               "X.KDVORANI), 6) "
               "AS "
               "KDVTUTARI, ROUND(X.TUTAR + IIF(X.YURTDISI = 1, 0, X.TUTAR * X.KDVORANI), 6) AS "
               "KDVLITOPLAMTUTAR FROM ("
               "SELECT L.*, K.STOKCINSI, K.IIBIRIM AS BIRIMII, K.BIRIMORANI, "
               "COALESCE(K.SATISKDVORANI, 0) AS KDVORANI, S.MUSTERIKODU, C.UNVANI AS MUSTERIADI, "
               "S.SIPARISTARIHI, S.ONAYTARIHI AS SIPARISONAYTARIHI, S.YURTDISI, "
               "COALESCE((SELECT SUM(H.CIKANMIKTAR) FROM STOKHAREKET H WHERE H.SIPARISGIDENLERID = L.ID), 0) "
               "AS SEVKMIKTARI, "
               "COALESCE((SELECT SUM(U.MIKTAR) FROM URETIM U WHERE U.SIPARISLERID = L.ID), 0) AS "
               "URETIMMIKTARI, "
               "COALESCE((SELECT SUM(P.MIKTAR) FROM SEVKIYATPLANLAMA P WHERE P.SIPARISID = L.ID), 0) AS "
               "PLANLANANMIKTAR, "
               "L.MIKTAR * COALESCE(L.BIRIMFIYAT, 0) AS TUTAR "
               "FROM SIPARISLER L JOIN SIPARIS S ON S.ID = L.SIPARISID "
               "LEFT JOIN STOKKART K ON K.STOKKODU = L.STOKKODU "
               "LEFT JOIN CARIKART C ON C.HESAPKODU = S.MUSTERIKODU %1) X ORDER BY %2")
        .arg(kosul.isEmpty() ? QString() : QStringLiteral("WHERE ") + kosul, sira);
}

// Captions of the line columns the lists show.
inline QList<QPair<QString, QString>> satirSutunlari()
{
    return {{QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No")},
            {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
            {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
            {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
            {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
            {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
            {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
            {QStringLiteral("TUTAR"), QStringLiteral("Tutar")},
            {QStringLiteral("KDVORANI"), QStringLiteral("KDV Oranı")},
            {QStringLiteral("KDVTUTARI"), QStringLiteral("KDV Tutarı")},
            {QStringLiteral("KDVLITOPLAMTUTAR"), QStringLiteral("KDV'li Toplam Tutar")},
            {QStringLiteral("URETIMMIKTARI"), QStringLiteral("Üretim Miktarı")},
            {QStringLiteral("SEVKMIKTARI"), QStringLiteral("Sevk Miktarı")},
            {QStringLiteral("BAKIYEMIKTAR"), QStringLiteral("Bakiye Miktar")},
            {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")},
            {QStringLiteral("OK"), QStringLiteral("Onay")},
            {QStringLiteral("KAPAT"), QStringLiteral("Kapatıldı")}};
}

// Captions of the header columns the lists show.
inline QList<QPair<QString, QString>> baslikSutunlari()
{
    return {{QStringLiteral("SIPARISNO"), QStringLiteral("Sipariş No")},
            {QStringLiteral("SIPARISTARIHI"), QStringLiteral("Sipariş Tarihi")},
            {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri Kodu")},
            {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Adı")},
            {QStringLiteral("GRUP"), QStringLiteral("Fiyat Grubu")},
            {QStringLiteral("MUSTERISIPARISNO"), QStringLiteral("Müşteri Sipariş No")},
            {QStringLiteral("SONTESLIMTARIHI"), QStringLiteral("Termin Tarihi")},
            {QStringLiteral("ONAYTARIHI"), QStringLiteral("Onay Tarihi")},
            {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
            {QStringLiteral("TOPLAMMIKTAR"), QStringLiteral("Toplam Miktar")},
            {QStringLiteral("TOPLAMTUTAR"), QStringLiteral("Toplam Tutar")},
            {QStringLiteral("KDVTUTARI"), QStringLiteral("KDV Tutarı")},
            {QStringLiteral("KDVLITOPLAMTUTAR"), QStringLiteral("KDV'li Toplam Tutar")},
            {QStringLiteral("PROFORMANO"), QStringLiteral("Proforma No")},
            {QStringLiteral("IHALENO"), QStringLiteral("İhale No")},
            {QStringLiteral("IHALEKAYITNO"), QStringLiteral("İhale Kayıt No")},
            {QStringLiteral("IHALEKURUMU"), QStringLiteral("İhaleyi Gerçekleştiren Kurum")},
            {QStringLiteral("IHALETARIHI"), QStringLiteral("İhale Tarihi")},
            {QStringLiteral("IHALESONUCU"), QStringLiteral("İhale Sonucu")},
            {QStringLiteral("IHALETANIMI"), QStringLiteral("İhale Tanımı")},
            {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod I")},
            {QStringLiteral("OZELKODII"), QStringLiteral("Özel Kod II")},
            {QStringLiteral("YURTDISI"), QStringLiteral("Yurt Dışı")},
            {QStringLiteral("ACIKLAMAVAR"), QStringLiteral("Açıklama")},
            {QStringLiteral("KABULEDILDI"), QStringLiteral("Onaylandı")},
            {QStringLiteral("OK"), QStringLiteral("Kapatıldı")}};
}

inline QStringList baslikKutulari()
{
    return {QStringLiteral("YURTDISI"), QStringLiteral("ACIKLAMAVAR"), QStringLiteral("KABULEDILDI"),
            QStringLiteral("OK")};
}
} // namespace satis
