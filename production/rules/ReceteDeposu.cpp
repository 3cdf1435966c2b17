/*
 * Moves recipes between the database and memory, and runs the bulk edits on recipe lines and
 * operations. Loading fills a ReceteKitabi from two read-only queries, headers first because each
 * line is attached through its header's id. The writing functions each open a TransactionScope,
 * run their statements and commit last; an error returns before that commit. Counts are reported
 * only once the commit has succeeded.
 */
#include "ReceteDeposu.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::Access;
using kivra::db::FbStatement;
using kivra::db::TransactionScope;

namespace kivra::uretim
{

bool receteKitabiYukle(const QString& baglanti, ReceteKitabi& kitap, QString* hata)
{
    // The book is emptied before the first read, so after a false return it may be empty or partly
    // filled and must not be used as a complete one.
    kitap = ReceteKitabi{};
    FbStatement basliklar(baglanti,
                          QStringLiteral("SELECT ID, STOKKODU, MIKTAR, URUNTIPI, TIP FROM URETIMRECETESI"),
                          Access::ReadOnly);
    QHash<int, int> yer; // recipe id -> its item's code index
    if (!basliklar.fetchAll({}, [&](QVector<QVariant>&& r) {
            // The reference is valid only until the next receteEkle, which may move the recipes in
            // memory. The map therefore stores the code index and not a pointer.
            Recete& rc = kitap.receteEkle(r[1].toString(), r[2].toDouble(), r[3].toInt(), r[0].toInt());
            rc.tip = r[4].toString();
            yer.insert(rc.id, rc.kod);
        })) {
        if (hata) *hata = basliklar.lastUserMessage();
        return false;
    }
    // Ordering by ID within a recipe gives satirlar its stored order, which the walks over the
    // book follow.
    FbStatement satirlar(
        baglanti,
        QStringLiteral("SELECT URETIMID, STOKKODU, MIKTAR FROM URETIMLISTESI ORDER BY URETIMID, ID"),
        Access::ReadOnly);
    if (!satirlar.fetchAll({}, [&](QVector<QVariant>&& r) {
            const auto it = yer.constFind(r[0].toInt());
            const QString bilesen = r[1].toString();
            // A line whose header was not loaded, or that names no component, is passed over
            // without failing the load.
            if (it == yer.constEnd() || bilesen.isEmpty()) return;
            kitap.satirEkle(it.value(), bilesen, r[2].toDouble());
        })) {
        if (hata) *hata = satirlar.lastUserMessage();
        return false;
    }
    return true;
}

TipeUygulama tipeUygula(const QString& baglanti, int kaynakReceteId)
{
    TipeUygulama sonuc;
    TransactionScope birim(baglanti);
    // Shared exit for statement errors: it records the database's text and returns a copy of the
    // result, leaving the transaction uncommitted.
    const auto hatali = [&](const FbStatement& s) {
        sonuc.durum = TipeUygulama::Hata;
        sonuc.hata = s.lastUserMessage();
        return sonuc;
    };
    FbStatement kaynak(baglanti, QStringLiteral("SELECT TIP, STOKKODU FROM URETIMRECETESI WHERE ID = ?"));
    if (!kaynak.execute({kaynakReceteId})) return hatali(kaynak);
    const QString tip = kaynak.value(0).toString().trimmed();
    // A missing source recipe and one with a blank type both end as BosTip, before anything is
    // written.
    if (!kaynak.hasRow() || tip.isEmpty()) {
        sonuc.durum = TipeUygulama::BosTip;
        return sonuc;
    }
    const QString kaynakKod = kaynak.value(1).toString();

    struct Satir {
        QVariant stok, birim, miktar, para, grup, maliyet;
    };
    // The source lines are read once into memory and then written to each target. If the source
    // has no lines, the targets end up with none.
    QVector<Satir> satirlar;
    FbStatement oku(baglanti,
                    QStringLiteral("SELECT STOKKODU, BIRIM, MIKTAR, PARABIRIMI, GRUPKODU, BIRIMMALIYET "
                                   "FROM URETIMLISTESI WHERE URETIMID = ? ORDER BY ID"));
    if (!oku.fetchAll({kaynakReceteId}, [&](QVector<QVariant>&& r) {
            satirlar.append({r[0], r[1], r[2], r[3], r[4], r[5]});
        }))
        return hatali(oku);

    struct Hedef {
        int id;
        QVariant depo;
    };
    QVector<Hedef> hedefler;
    // Comparing stock codes leaves out the source itself and also any other recipe written for the
    // same item.
    FbStatement tipler(baglanti, QStringLiteral("SELECT ID, DEPOKODU FROM URETIMRECETESI WHERE TIP = ? AND "
                                                "STOKKODU <> ? ORDER BY ID"));
    if (!tipler.fetchAll({tip, kaynakKod}, [&](QVector<QVariant>&& r) {
            hedefler.append({r[0].toInt(), r[1]});
        }))
        return hatali(tipler);

    // The settings a target keeps for a component it already had.
    FbStatement ayarlar(baglanti,
                        QStringLiteral("SELECT STOKKODU, DEPOKODU, KARISIMKODU, KARISIMORANI, ORANDAHIL, "
                                       "KARSIMDEPOKODU, YANURUNSTOKKODU, YANURUNMIKTARI, "
                                       "YANURUNDEPOKODU FROM URETIMLISTESI WHERE URETIMID = ? "
                                       "ORDER BY ID"));
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM URETIMLISTESI WHERE URETIMID = ?"));
    FbStatement ekle(baglanti,
                     QStringLiteral("INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MIKTAR, "
                                    "PARABIRIMI, GRUPKODU, BIRIMMALIYET, DEPOKODU, KARISIMKODU, "
                                    "KARISIMORANI, ORANDAHIL, KARSIMDEPOKODU, YANURUNSTOKKODU, "
                                    "YANURUNMIKTARI, YANURUNDEPOKODU) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                    "?, ?, ?, ?, ?, ?, ?)"));
    // For each target the order is fixed: read the settings, delete the lines, insert the copies.
    // Deleting first would lose the settings that have to be carried over.
    for (const Hedef& h : hedefler) {
        QHash<QString, QVector<QVariant>> eski;
        if (!ayarlar.fetchAll({h.id}, [&](QVector<QVariant>&& r) {
                const QString kod = r[0].toString();
                // When a target lists a component several times, the settings of its first line
                // win and go to every copy of that component. mid(1) drops the stock code, leaving
                // eight values in the order of the last eight INSERT columns.
                if (!eski.contains(kod)) eski.insert(kod, r.mid(1));
            }))
            return hatali(ayarlar);
        if (!sil.execute({h.id})) return hatali(sil);
        for (const Satir& s : satirlar) {
            QVector<QVariant> a = eski.value(s.stok.toString());
            // Defaults for a component new to the target, in the same eight positions: the
            // target's warehouse goes to places 1, 5 and 8 (DEPOKODU, KARSIMDEPOKODU,
            // YANURUNDEPOKODU), and the mix and by-product values stay null.
            if (a.isEmpty()) a = {h.depo, {}, {}, {}, h.depo, {}, {}, h.depo};
            // Seven values from the target id and source line plus the eight settings fill the
            // fifteen placeholders, so a column added to one list must be added to the other.
            if (!ekle.execute(QVector<QVariant>{h.id, s.stok, s.birim, s.miktar, s.para, s.grup, s.maliyet} +
                              a))
                return hatali(ekle);
        }
    }
    if (!birim.commit()) {
        sonuc.durum = TipeUygulama::Hata;
        sonuc.hata = birim.lastError();
        return sonuc;
    }
    sonuc.durum = TipeUygulama::Tamam;
    // Counts the recipes rewritten, not the lines; 0 means no other recipe shares the type.
    sonuc.hedefSayisi = int(hedefler.size());
    return sonuc;
}

namespace
{
// Runs one copying statement with `params` in a unit of work; its row count, -1 on a refusal.
int receteKopyaYaz(const QString& baglanti, const QString& sql, const QVector<QVariant>& params,
                   QString* hata)
{
    TransactionScope birim(baglanti);
    FbStatement s(baglanti, sql);
    if (!s.execute(params)) {
        if (hata) *hata = s.lastUserMessage();
        return -1;
    }
    // A source without rows gives 0, which is a success; only -1 means refusal.
    const int n = int(s.rowsAffected());
    if (!birim.commit()) {
        if (hata) *hata = birim.lastError();
        return -1;
    }
    return n;
}
} // namespace

int receteSatirlariniKopyala(const QString& baglanti, int kaynakId, int hedefId, const QVariant& depo,
                             QString* hata)
{
    // The parameters follow the placeholders from left to right: the target id, the three
    // warehouses, then the source id in the WHERE clause. Mix settings and the by-product's code
    // and quantity are not copied, so they take the column defaults.
    return receteKopyaYaz(
        baglanti,
        QStringLiteral("INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MARKA, PARABIRIMI, "
                       "BIRIMMALIYET, MIKTAR, ACIKLAMA, GRUPKODU, DEPOKODU, KARSIMDEPOKODU, "
                       "YANURUNDEPOKODU) SELECT ?, STOKKODU, BIRIM, MARKA, PARABIRIMI, "
                       "BIRIMMALIYET, MIKTAR, ACIKLAMA, GRUPKODU, ?, ?, ? FROM URETIMLISTESI "
                       "WHERE URETIMID = ? ORDER BY ID"),
        {hedefId, depo, depo, depo, kaynakId}, hata);
}

int operasyonlariKopyala(const QString& baglanti, int kaynakId, int hedefId, QString* hata)
{
    // The existing operations of the target stay, so calling this twice appends the copies twice.
    return receteKopyaYaz(
        baglanti,
        QStringLiteral("INSERT INTO OPERASYONLISTESI (URETIMID, OPERASYONKODU, MAKINAKODU, "
                       "PARABIRIMI, BIRIMMALIYET, MIKTAR, ACIKLAMA, GRUPKODU) SELECT ?, "
                       "OPERASYONKODU, MAKINAKODU, PARABIRIMI, BIRIMMALIYET, MIKTAR, ACIKLAMA, "
                       "GRUPKODU FROM OPERASYONLISTESI WHERE URETIMID = ? ORDER BY ID"),
        {hedefId, kaynakId}, hata);
}

int stokSatirlariEkle(const QString& baglanti, int receteId, const QStringList& kodlar, const QVariant& depo,
                      QString* hata)
{
    TransactionScope birim(baglanti);
    // One statement is run again for each code, taking the values from the item's stock card.
    // NULLIF turns a blank currency into null.
    FbStatement ekle(
        baglanti,
        QStringLiteral("INSERT INTO URETIMLISTESI (URETIMID, STOKKODU, BIRIM, MIKTAR, BIRIMMALIYET, "
                       "PARABIRIMI, DEPOKODU, KARSIMDEPOKODU, YANURUNDEPOKODU) SELECT ?, S.STOKKODU, "
                       "S.BIRIM, 1, S.URETIMFIYATI, NULLIF(TRIM(S.URETIMPARABIRIMI), ''), ?, ?, ? "
                       "FROM STOKKART S WHERE S.STOKKODU = ?"));
    int n = 0;
    for (const QString& kod : kodlar) {
        if (!ekle.execute({receteId, depo, depo, depo, kod})) {
            if (hata) *hata = ekle.lastUserMessage();
            return -1;
        }
        // A code without a stock card adds 0 and is not an error, so the result can be smaller
        // than the list. A code listed twice is written twice.
        n += int(ekle.rowsAffected());
    }
    if (!birim.commit()) {
        if (hata) *hata = birim.lastError();
        return -1;
    }
    return n;
}

bool receteSatirlariniSil(const QString& baglanti, int receteId, QString* hata)
{
    return kivra::db::execInUnit(baglanti, QStringLiteral("DELETE FROM URETIMLISTESI WHERE URETIMID = ?"),
                                 {receteId}, hata);
}

} // namespace kivra::uretim
