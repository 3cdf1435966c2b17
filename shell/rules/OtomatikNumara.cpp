/*
 * Builds document numbers from a numbering definition. oku turns one dataset row into an
 * OtomatikTanim, and bicimle joins the zero-padded running number with the optional prefix and
 * date parts that the flags switch on.
 */
#include "OtomatikNumara.h"

#include "platform/db/DataSet.h"

QString sifirDoldur(int genislik, qint64 sayi)
{
    if (genislik <= 0) return {};
    return QString::number(sayi).rightJustified(genislik, QLatin1Char('0'));
}

OtomatikTanim OtomatikTanim::oku(const kivra::db::DataSet& ds, int row)
{
    auto deger = [&](const char* f) { return ds.value(row, ds.fieldIndex(QLatin1String(f))); };
    auto sayi = [&](const char* f) { return deger(f).toInt(); };
    auto metin = [&](const char* f) { return deger(f).toString(); };
    OtomatikTanim t;
    t.BOYUT = sayi("BOYUT");
    t.SONNO = deger("SONNO").toLongLong();
    t.PREI = sayi("PREI");
    t.PREII = sayi("PREII");
    t.YIL = sayi("YIL");
    t.AY = sayi("AY");
    t.GUN = sayi("GUN");
    t.TERS = sayi("TERS");
    t.PREFIXI = metin("PREFIXI");
    t.PREFIXII = metin("PREFIXII");
    t.PREFIXIAYRAC = metin("PREFIXIAYRAC");
    t.PREFIXIIAYRAC = metin("PREFIXIIAYRAC");
    t.YILAYRAC = metin("YILAYRAC");
    t.AYAYRAC = metin("AYAYRAC");
    t.GUNAYRAC = metin("GUNAYRAC");
    return t;
}

// Each optional part is its separator plus its text, cut to 11 characters together; month and day
// are not padded. With BOYUT 5, number 42, PREFIXI "A" after "-" and the year 2024 after "/", TERS
// 0 gives "00042-A/2024" and TERS 1 gives "A/2024-00042". TERS 1 moves PREFIXIAYRAC next to the
// number, so p1 leaves it out there. A TERS other than 0 or 1 gives an empty text.
QString OtomatikTanim::bicimle(qint64 sira, const QDate& tarih) const
{
    constexpr int parca = 11;
    const QString p1 = PREI == 1 ? (TERS == 1 ? PREFIXI : PREFIXIAYRAC + PREFIXI).left(parca) : QString();
    const QString p2 = PREII == 1 ? (PREFIXIIAYRAC + PREFIXII).left(parca) : QString();
    const QString y =
        YIL == 1 ? (YILAYRAC + QString::number(tarih.year()).rightJustified(4, QLatin1Char('0'))).left(parca)
                 : QString();
    const QString m = AY == 1 ? (AYAYRAC + QString::number(tarih.month())).left(parca) : QString();
    const QString d = GUN == 1 ? (GUNAYRAC + QString::number(tarih.day())).left(parca) : QString();
    const QString n = sifirDoldur(BOYUT, sira);
    if (TERS == 0) return n + p1 + p2 + y + m + d;
    if (TERS == 1) return p1 + p2 + y + m + d + PREFIXIAYRAC + n;
    return {};
}
