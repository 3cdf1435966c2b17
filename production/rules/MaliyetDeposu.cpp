/*
 * Prices recipe explosions and stores the results for material costing and for sales costing
 * periods. A costing loads the recipe book, component units and the prices of one day into a
 * MaliyetVerisi, then works from memory and writes line by line inside a TransactionScope.
 * Material costing adds a result row with its lines, while a sales product has its lines deleted
 * and rebuilt. Copying a period keeps the stored lines and only prices them anew. Missing prices
 * stay empty from the query through to the written cells.
 */
#include "MaliyetDeposu.h"
#include "ReceteDeposu.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::Access;
using kivra::db::FbStatement;
using kivra::db::TransactionScope;

namespace kivra::uretim
{

namespace
{
// Lowest and highest supplier price per item in TL. The minimum converts with ALIS and the maximum
// with SATIS: prices of 100 TL and 5 in a currency at 30 and 31 give 100 and 155. Without a rate
// for the day the product is NULL and both aggregates pass over it; an item with no other price
// still appears, with empty limits. The date is the first parameter, ahead of any that the
// condition adds.
QString fiyatSorgusu(const QString& kosul)
{
    return QStringLiteral("SELECT F.STOKKODU, MIN(F.FIYAT * IIF(F.PARABIRIMI = 'TL', 1, K.ALIS)), "
                          "MAX(F.FIYAT * IIF(F.PARABIRIMI = 'TL', 1, K.SATIS)) FROM TEDARIKCIFIYATLISTESI F "
                          "LEFT JOIN DOVIZKURLARI K ON K.KURKODU = F.PARABIRIMI AND K.TARIH = ? %1 "
                          "GROUP BY F.STOKKODU")
        .arg(kosul);
}

std::optional<double> maliyetDegeri(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

QVariant maliyetHucresi(std::optional<double> v)
{
    return v ? QVariant(*v) : QVariant();
}

// The stock unit of every item that is a component of a recipe.
bool bilesenBirimleri(const QString& baglanti, QHash<QString, QString>& birimler, QString* hata)
{
    // EXISTS gives one row per item however many recipes use it. An item absent from the result
    // later reads as an empty unit through value().
    FbStatement s(baglanti,
                  QStringLiteral("SELECT S.STOKKODU, S.BIRIM FROM STOKKART S WHERE EXISTS (SELECT 1 FROM "
                                 "URETIMLISTESI L WHERE L.STOKKODU = S.STOKKODU)"),
                  Access::ReadOnly);
    if (s.fetchAll({}, [&](QVector<QVariant>&& r) { birimler.insert(r[0].toString(), r[1].toString()); }))
        return true;
    if (hata) *hata = s.lastUserMessage();
    return false;
}

// What a costing reads before it explodes: the recipe book, the component units and the prices of a day.
struct MaliyetVerisi {
    ReceteKitabi kitap;
    QHash<QString, QString> birimler;
    FiyatTablosu fiyatlar;
};
bool maliyetVerisiYukle(const QString& baglanti, const QDate& kurTarihi, MaliyetVerisi& v, QString* hata)
{
    // The chain stops at the first load that fails, so the message is that of the failing step and
    // later loads do not overwrite it.
    return receteKitabiYukle(baglanti, v.kitap, hata) && bilesenBirimleri(baglanti, v.birimler, hata) &&
           fiyatTablosuYukle(baglanti, kurTarihi, v.fiyatlar, hata);
}

// The failure value is passed in because callers return different types: false in some, an empty
// optional in others.
template <class T> T maliyetHatasi(const FbStatement& s, QString* hata, T deger)
{
    if (hata) *hata = s.lastUserMessage();
    return deger;
}

// The lines of one sales-costing product, written under product row `urunId`.
bool satisSatirlariniYaz(const QString& baglanti, const MaliyetVerisi& v, int urunId, const QString& urun,
                         const QVariant& paraBirimi, HesapTuru tur, double kur, QString* hata)
{
    FbStatement ekle(
        baglanti, QStringLiteral("INSERT INTO SATMALIYETURUNDETAY (STOKKODU, MIKTAR, BIRIM, MALIYETURUNID, "
                                 "SEVIYENO, HESAPTLMALIYET, HESAPMALIYET, TLMALIYET, MALIYET, PARABIRIMI, "
                                 "FARKYUZDE, PATLATILDI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"));
    // Exploded for a quantity of 1, unlike birimMaliyetHesapla, which uses the quantity of its
    // study; the stored lines are therefore per single unit of the product.
    for (const MaliyetSatiri& s : maliyetSatirlari(v.kitap, urun, 1, 5, v.fiyatlar, tur, kur)) {
        const QVariant tl = maliyetHucresi(s.maliyet.tl), doviz = maliyetHucresi(s.maliyet.doviz);
        // Each cost goes in twice, as the calculated figure (HESAPTLMALIYET, HESAPMALIYET) and as
        // the current one (TLMALIYET, MALIYET). They start equal, which is why FARKYUZDE is
        // written as 0.
        if (!ekle.execute({s.stokKodu, s.miktar, v.birimler.value(s.stokKodu), urunId, s.seviye, tl, doviz,
                           tl, doviz, paraBirimi, s.patlatildi ? 1 : 0}))
            return maliyetHatasi(ekle, hata, false);
    }
    return true;
}
} // namespace

bool fiyatTablosuYukle(const QString& baglanti, const QDate& tarih, FiyatTablosu& fiyatlar, QString* hata)
{
    fiyatlar.clear();
    FbStatement s(baglanti, fiyatSorgusu({}), Access::ReadOnly);
    if (s.fetchAll({tarih}, [&](QVector<QVariant>&& r) {
            fiyatlar.insert(r[0].toString(), {maliyetDegeri(r[1]), maliyetDegeri(r[2])});
        }))
        return true;
    return maliyetHatasi(s, hata, false);
}

FiyatAraligi fiyatAraligi(const QString& baglanti, const QString& stokKodu, const QDate& tarih)
{
    FbStatement s(baglanti, fiyatSorgusu(QStringLiteral("WHERE F.STOKKODU = ?")), Access::ReadOnly);
    // A failed read and an item without a price row give the same empty range, and no message
    // tells them apart.
    if (!s.execute({tarih, stokKodu}) || !s.hasRow()) return {};
    return {maliyetDegeri(s.value(1)), maliyetDegeri(s.value(2))};
}

// Reads the study, explodes its product and stores the total with its lines. An empty result comes
// with a message when a statement, a load or the commit failed, but without one when the study is
// not found or its rate is 0, so callers must handle an empty message too. Nothing earlier is
// deleted here: a second run adds another result row.
std::optional<MaliyetToplami> birimMaliyetHesapla(const QString& baglanti, int calismaId, QString* hata)
{
    FbStatement calisma(baglanti,
                        QStringLiteral("SELECT URUNKODU, BIRIM, MIKTAR, RECETEID, HESAPTURU, PARABIRIMI, "
                                       "KURTARIHI, KURDEGERI FROM MALZEMEMALIYET WHERE ID = ?"));
    if (!calisma.execute({calismaId})) return maliyetHatasi(calisma, hata, std::optional<MaliyetToplami>());
    // An empty KURDEGERI also converts to 0 and ends the run here, before anything is loaded or
    // written.
    if (!calisma.hasRow() || calisma.value(7).toDouble() == 0) return std::nullopt;
    const QString urun = calisma.value(0).toString();
    const double miktar = calisma.value(2).toDouble();
    const HesapTuru tur = hesapTuru(calisma.value(4).toString());
    const QVariant paraBirimi = calisma.value(5);
    const double kur = calisma.value(7).toDouble();

    MaliyetVerisi v;
    if (!maliyetVerisiYukle(baglanti, calisma.value(6).toDate(), v, hata)) return std::nullopt;
    const std::vector<MaliyetSatiri> satirlar =
        maliyetSatirlari(v.kitap, urun, miktar, 6, v.fiyatlar, tur, kur);
    // Summed before the first insert because the product row, written ahead of its lines, already
    // carries the total.
    const MaliyetToplami toplam = maliyetToplami(satirlar);

    TransactionScope birim(baglanti);
    FbStatement urunSatiri(
        baglanti, QStringLiteral("INSERT INTO MALZEMEMALIYETLERI (STOKKODU, BIRIM, MIKTAR, MALIYETID, "
                                 "PARABIRIMI, URETIMID, HESAPTURU, MALZEMEMALIYETI, TLMALZEMEMALIYETI) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ID"));
    // Unit, recipe and calculation type are still taken from calisma, so that statement must not
    // be executed again before this point.
    if (!urunSatiri.execute({urun, calisma.value(1), miktar, calismaId, paraBirimi, calisma.value(3),
                             calisma.value(4), toplam.doviz, toplam.tl}))
        return maliyetHatasi(urunSatiri, hata, std::optional<MaliyetToplami>());
    // MALIYETID means different things in the two tables: in MALZEMEMALIYETLERI it holds the
    // study's id, in MALIYETDETAY this new product row's id.
    const int urunId = urunSatiri.value(0).toInt();
    FbStatement ekle(baglanti, QStringLiteral("INSERT INTO MALIYETDETAY (STOKKODU, MIKTAR, BIRIM, MALIYETID, "
                                              "SEVIYENO, TLMALIYET, PARABIRIMI, MALIYET, PATLATILDI) VALUES "
                                              "(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const MaliyetSatiri& s : satirlar)
        if (!ekle.execute({s.stokKodu, s.miktar, v.birimler.value(s.stokKodu), urunId, s.seviye,
                           maliyetHucresi(s.maliyet.tl), paraBirimi, maliyetHucresi(s.maliyet.doviz),
                           s.patlatildi ? 1 : 0}))
            return maliyetHatasi(ekle, hata, std::optional<MaliyetToplami>());
    if (!birim.commit()) {
        if (hata) *hata = birim.lastError();
        return std::nullopt;
    }
    return toplam;
}

// Rebuilds the lines of one sales product with the rate, day and calculation type of its period.
// Deleting and writing share one unit of work, so a failure midway does not commit a product
// without its lines. Figures changed in the old lines are lost, since these are deleted and not
// merged.
bool satisUrunuPatlat(const QString& baglanti, int urunId, QString* hata)
{
    FbStatement urun(
        baglanti,
        QStringLiteral("SELECT U.URUNKODU, U.PARABIRIMI, Z.HESAPTURU, Z.KURTARIHI, Z.KURDEGERI FROM "
                       "SATMALIYETURUNLERI U JOIN SATMALIYETZAMANLARI Z ON Z.ID = "
                       "U.SATMALIYETZAMANID WHERE U.ID = ?"));
    TransactionScope birim(baglanti);
    if (!urun.execute({urunId})) return maliyetHatasi(urun, hata, false);
    // An unknown product id counts as success with nothing done.
    if (!urun.hasRow()) return true;
    MaliyetVerisi v;
    if (!maliyetVerisiYukle(baglanti, urun.value(3).toDate(), v, hata)) return false;
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM SATMALIYETURUNDETAY WHERE MALIYETURUNID = ?"));
    if (!sil.execute({urunId})) return maliyetHatasi(sil, hata, false);
    if (!satisSatirlariniYaz(baglanti, v, urunId, urun.value(0).toString(), urun.value(1),
                             hesapTuru(urun.value(2).toString()), urun.value(4).toDouble(), hata))
        return false;
    // Every product has its row of further cost items, kept through a rebuild.
    FbStatement kalemler(baglanti,
                         QStringLiteral("INSERT INTO SATMALIYETDETAYLARI (SATMALIYETURUNLERI_ID) SELECT ? "
                                        "FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM "
                                        "SATMALIYETDETAYLARI WHERE SATMALIYETURUNLERI_ID = ?)"));
    // The id is bound once for the new row and once for the check. RDB$DATABASE holds a single
    // row, so the statement inserts one row or, when the product already has its cost items, none.
    if (!kalemler.execute({urunId, urunId})) return maliyetHatasi(kalemler, hata, false);
    if (birim.commit()) return true;
    if (hata) *hata = birim.lastError();
    return false;
}

// Opens a new period from an existing one and copies its products, lines and further cost items at
// today's prices, all in one unit of work. Callers must go by tamam: yeniId is filled before the
// copying starts and stays set when a later step fails.
DonemKopyasi satisDonemiKopyala(const QString& baglanti, int kaynakId)
{
    DonemKopyasi k;
    const auto hatali = [&k](const FbStatement& s) {
        k.hata = s.lastUserMessage();
        return k;
    };
    TransactionScope birim(baglanti);
    FbStatement kaynak(baglanti,
                       QStringLiteral("SELECT PARABIRIMI, HESAPTURU FROM SATMALIYETZAMANLARI WHERE ID = ?"));
    if (!kaynak.execute({kaynakId})) return hatali(kaynak);
    // A missing source leaves tamam false with no message.
    if (!kaynak.hasRow()) return k;
    const QVariant paraBirimi = kaynak.value(0);
    const HesapTuru tur = hesapTuru(kaynak.value(1).toString());
    // The period runs from 1 January of the current year to today by the server's clock. The rate
    // and its day are returned so that the lines are priced with exactly what the header stored,
    // even if midnight passes during the copy.
    FbStatement yeni(
        baglanti,
        QStringLiteral("INSERT INTO SATMALIYETZAMANLARI (ZAMAN, DONEMBASI, DONEMSONU, PARABIRIMI, "
                       "HESAPTURU, KURTARIHI, KURDEGERI) VALUES (CURRENT_TIMESTAMP, "
                       "CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-01-01' AS DATE), CURRENT_DATE, ?, ?, "
                       "CURRENT_DATE, (SELECT KUR FROM SP_DOVIZKURU(?, CURRENT_DATE))) "
                       "RETURNING ID, KURTARIHI, KURDEGERI"));
    // The currency is bound twice, for the column and for the rate lookup.
    if (!yeni.execute({paraBirimi, kaynak.value(1), paraBirimi})) return hatali(yeni);
    k.yeniId = yeni.value(0).toInt();
    const double kur = yeni.value(2).toDouble();
    // A missing rate reads as 0. The new period is then still committed, but without products, and
    // kurYok tells the caller why it is empty.
    k.kurYok = kur == 0;
    if (!k.kurYok) {
        MaliyetVerisi v;
        if (!maliyetVerisiYukle(baglanti, yeni.value(1).toDate(), v, &k.hata)) return k;
        FbStatement urunler(baglanti,
                            QStringLiteral("SELECT ID, URUNKODU, MIKTAR, BIRIM FROM SATMALIYETURUNLERI "
                                           "WHERE SATMALIYETZAMANID = ? ORDER BY ID"));
        // Collected in full before the loop, because the loop inserts into the very table these
        // rows come from.
        QList<QVector<QVariant>> kaynakUrunler;
        if (!urunler.fetchAll({kaynakId}, [&](QVector<QVariant>&& r) { kaynakUrunler << r; }))
            return hatali(urunler);
        FbStatement urunEkle(baglanti,
                             QStringLiteral("INSERT INTO SATMALIYETURUNLERI (SATMALIYETZAMANID, URUNKODU, "
                                            "MIKTAR, BIRIM, PARABIRIMI) VALUES (?, ?, ?, ?, ?) "
                                            "RETURNING ID"));
        FbStatement satirlar(baglanti,
                             QStringLiteral("SELECT STOKKODU, MIKTAR, BIRIM, SEVIYENO, PATLATILDI FROM "
                                            "SATMALIYETURUNDETAY WHERE MALIYETURUNID = ? ORDER BY ID"));
        FbStatement satirEkle(
            baglanti, QStringLiteral("INSERT INTO SATMALIYETURUNDETAY (STOKKODU, MIKTAR, BIRIM, "
                                     "MALIYETURUNID, SEVIYENO, HESAPTLMALIYET, HESAPMALIYET, TLMALIYET, "
                                     "MALIYET, PARABIRIMI, FARKYUZDE, PATLATILDI) VALUES (?, ?, ?, ?, ?, "
                                     "?, ?, ?, ?, ?, 0, ?)"));
        FbStatement kalemler(
            baglanti, QStringLiteral("INSERT INTO SATMALIYETDETAYLARI (SATMALIYETURUNLERI_ID, FIREMALIYETI, "
                                     "ISCILIKMALIYETI, FINANSMALIYETI, AMORTISMANMALIYETI, DIGERMALIYET_I, "
                                     "DIGERMALIYET_II, DIGERMALIYET_III, DIGERMALIYET_IV, ACIKLAMA) SELECT "
                                     "?, FIREMALIYETI, ISCILIKMALIYETI, FINANSMALIYETI, AMORTISMANMALIYETI, "
                                     "DIGERMALIYET_I, DIGERMALIYET_II, DIGERMALIYET_III, DIGERMALIYET_IV, "
                                     "ACIKLAMA FROM SATMALIYETDETAYLARI WHERE SATMALIYETURUNLERI_ID = ?"));
        for (const QVector<QVariant>& u : kaynakUrunler) {
            if (!urunEkle.execute({k.yeniId, u[1], u[2], u[3], paraBirimi})) return hatali(urunEkle);
            const int urunId = urunEkle.value(0).toInt();
            QList<QVector<QVariant>> kopya;
            if (!satirlar.fetchAll({u[0]}, [&](QVector<QVariant>&& r) { kopya << r; }))
                return hatali(satirlar);
            for (const QVector<QVariant>& s : kopya) {
                // Quantity, unit and level come from the stored line and only the price is new;
                // the recipe is not exploded again, so recipe changes since the source period do
                // not show in the copy.
                const SatirMaliyeti m =
                    satirMaliyeti(s[1].toDouble(), birimFiyat(v.fiyatlar, s[0].toString(), tur), kur);
                const QVariant tl = maliyetHucresi(m.tl), doviz = maliyetHucresi(m.doviz);
                if (!satirEkle.execute(
                        {s[0], s[1], s[2], urunId, s[3], tl, doviz, tl, doviz, paraBirimi, s[4]}))
                    return hatali(satirEkle);
            }
            // The new product id comes first, the source id second. A source product without cost
            // items gets none in the copy, as the SELECT then yields no row.
            if (!kalemler.execute({urunId, u[0]})) return hatali(kalemler);
        }
    }
    k.tamam = birim.commit();
    if (!k.tamam) k.hata = birim.lastError();
    return k;
}

} // namespace kivra::uretim
