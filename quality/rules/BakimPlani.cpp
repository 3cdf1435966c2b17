/*
 * Turns the periods of machine cards into dated plan rows, and deletes or copies periods, with SQL
 * on a named connection. Each of the three database functions opens a TransactionScope first and
 * commits it as its last step, so a return on an error in between leaves nothing written.
 * bakimPlaniOlustur expands each period with bakimTarihleri and leaves out the dates whose anahtar
 * key is already in the table.
 */
#include "BakimPlani.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

#include <QSet>
#include <QVector>

using kivra::db::FbStatement;
using kivra::db::TransactionScope;

// The comparison includes the time and is strict. From 1 January 08:00 to 31 January 08:00 with
// gun = 10 the dates are 1, 11 and 21 January; the 31st equals the end and is left out. With the
// end at 09:00 the 31st is included.
QList<QDate> bakimTarihleri(const QDateTime& baslama, const QDateTime& bitis, int gun)
{
    QList<QDate> tarihler;
    QDateTime d = baslama;
    do {
        tarihler << d.date();
        // A step of zero or less would never reach the end, and the loop would not finish.
        if (gun < 1) break;
        d = d.addDays(gun);
    } while (bitis > d);
    return tarihler;
}

namespace
{
struct Periyot {
    int id;
    int makinaId;
    QString makinaKodu;
    QString kod;
    int gun;
};

// Packs both values into one set key: the period in the upper 32 bits, the Julian day in the
// lower. Period 7 on 1 January 2000 (day 2451545) gives 7 * 2^32 + 2451545 = 30067222617. The cast
// to quint32 keeps the day from spilling into the period's half.
qint64 anahtar(int periyotId, const QDate& tarih)
{
    return (qint64(periyotId) << 32) | quint32(tarih.toJulianDay());
}
} // namespace

BakimPlaniSonucu bakimPlaniOlustur(const QString& baglanti, int makinaId, const QDateTime& baslama,
                                   const QDateTime& bitis, int yil)
{
    BakimPlaniSonucu sonuc;
    TransactionScope birim(baglanti);
    // Condition and parameter are chosen by the same test and must stay paired: for makinaId 0 or
    // less both are empty and no machine is filtered out.
    const QString kosul = makinaId > 0 ? QStringLiteral(" WHERE M.ID = ?") : QString();
    const QVector<QVariant> parametre = makinaId > 0 ? QVector<QVariant>{makinaId} : QVector<QVariant>{};

    QVector<Periyot> periyotlar;
    FbStatement oku(baglanti, QStringLiteral("SELECT P.ID, M.ID, M.MAKINAKODU, P.PERIYODKODU, P.GUN FROM "
                                             "BAKIMMAKINALARI M JOIN BAKIMPERIYODIKTANIMLARI P ON P.KARTID = "
                                             "M.ID") +
                                  kosul + QStringLiteral(" ORDER BY M.MAKINAKODU, P.ID"));
    if (!oku.fetchAll(parametre, [&](QVector<QVariant>&& r) {
            periyotlar.append({r[0].toInt(), r[1].toInt(), r[2].toString(), r[3].toString(), r[4].toInt()});
        })) {
        sonuc.hata = oku.lastUserMessage();
        return sonuc;
    }
    // Having no periods is a success with zero rows, not an error.
    if (periyotlar.isEmpty()) {
        sonuc.tamam = birim.commit();
        return sonuc;
    }

    // The rows the range holds already, read once.
    QSet<qint64> var;
    FbStatement mevcut(baglanti,
                       QStringLiteral("SELECT P.BAKIMID, P.BASLAMA FROM BAKIMPLANI P JOIN "
                                      "BAKIMMAKINALARI M ON M.ID = P.MAKINAID WHERE P.BASLAMA >= ?") +
                           (makinaId > 0 ? QStringLiteral(" AND M.ID = ?") : QString()));
    // Only the date of the start is compared, because the generated dates carry no time and the
    // first one falls on that day. The values follow the order of the question marks: date, then
    // machine.
    QVector<QVariant> mp{baslama.date()};
    mp += parametre;
    if (!mevcut.fetchAll(mp,
                         [&](QVector<QVariant>&& r) { var.insert(anahtar(r[0].toInt(), r[1].toDate())); })) {
        sonuc.hata = mevcut.lastUserMessage();
        return sonuc;
    }

    FbStatement ekle(baglanti,
                     QStringLiteral("INSERT INTO BAKIMPLANI (MAKINAID, BAKIMID, MAKINAKODU, "
                                    "PERIYODKODU, PERYOD, BASLAMA, BITIS, YIL) VALUES (?, ?, ?, ?, ?, "
                                    "?, ?, ?)"));
    for (const Periyot& p : periyotlar) {
        for (const QDate& t : bakimTarihleri(baslama, bitis, p.gun)) {
            // The set need not grow with the inserts: the dates of one period rise by at least a
            // day, so a run cannot meet its own key twice.
            if (var.contains(anahtar(p.id, t))) continue;
            if (!ekle.execute({p.makinaId, p.id, p.makinaKodu, p.kod, p.gun, t, t, yil})) {
                sonuc.hata = ekle.lastUserMessage();
                // The rows counted so far are lost with the uncommitted scope.
                sonuc.yazilan = 0;
                return sonuc;
            }
            ++sonuc.yazilan;
        }
    }
    sonuc.tamam = birim.commit();
    if (!sonuc.tamam) {
        sonuc.hata = birim.lastError();
        sonuc.yazilan = 0;
    }
    return sonuc;
}

bool periyotGrubunuSil(const QString& baglanti, int periyotId, QString* hata)
{
    TransactionScope birim(baglanti);
    // COALESCE makes a null GERCEKLESME count as not realised; a plain null <> 1 is not true in
    // SQL, and such rows would stay behind.
    FbStatement plan(baglanti, QStringLiteral("DELETE FROM BAKIMPLANI WHERE BAKIMID = ? AND "
                                              "COALESCE(GERCEKLESME, 0) <> 1"));
    FbStatement periyot(baglanti, QStringLiteral("DELETE FROM BAKIMPERIYODIKTANIMLARI WHERE ID = ?"));
    for (FbStatement* s : {&plan, &periyot}) {
        if (!s->execute({periyotId})) {
            if (hata) *hata = s->lastUserMessage();
            return false;
        }
    }
    if (!birim.commit()) {
        if (hata) *hata = birim.lastError();
        return false;
    }
    return true;
}

int periyotlariKopyala(const QString& baglanti, int kaynakKartId, int hedefKartId, QString* hata)
{
    TransactionScope birim(baglanti);
    struct Kaynak {
        int id;
        QVariant kod, tanim, gun;
    };
    // The source periods are read completely before the first insert, so copying a card onto
    // itself doubles its periods once instead of meeting its own new rows.
    QVector<Kaynak> kaynaklar;
    FbStatement oku(baglanti, QStringLiteral("SELECT ID, PERIYODKODU, PERIYODTANIMI, GUN FROM "
                                             "BAKIMPERIYODIKTANIMLARI WHERE KARTID = ? ORDER BY ID"));
    const auto hatali = [&](const QString& metin) {
        if (hata) *hata = metin;
        return -1;
    };
    if (!oku.fetchAll({kaynakKartId}, [&](QVector<QVariant>&& r) {
            kaynaklar.append({r[0].toInt(), r[1], r[2], r[3]});
        }))
        return hatali(oku.lastUserMessage());
    // The new ID is drawn before the insert because the item copy needs it as BAKIMID. Generators
    // stand outside transactions, so a refused copy leaves a gap in the numbers but no rows.
    FbStatement yeniId(baglanti,
                       QStringLiteral("SELECT GEN_ID(GEN_BAKIMPERIYODIKTANIMLARI_ID, 1) FROM RDB$DATABASE"));
    FbStatement periyot(baglanti,
                        QStringLiteral("INSERT INTO BAKIMPERIYODIKTANIMLARI (ID, KARTID, PERIYODKODU, "
                                       "PERIYODTANIMI, GUN) VALUES (?, ?, ?, ?, ?)"));
    FbStatement kalemler(baglanti,
                         QStringLiteral("INSERT INTO BAKIMTANIMLARI (BAKIMID, BAKIMKODU, BAKIMTANIMI) "
                                        "SELECT ?, BAKIMKODU, BAKIMTANIMI FROM BAKIMTANIMLARI WHERE "
                                        "BAKIMID = ? ORDER BY ID"));
    for (const Kaynak& k : kaynaklar) {
        if (!yeniId.execute({})) return hatali(yeniId.lastUserMessage());
        const int id = yeniId.value(0).toInt();
        if (!periyot.execute({id, hedefKartId, k.kod, k.tanim, k.gun}))
            return hatali(periyot.lastUserMessage());
        // The server copies the items itself: the first parameter is the new period, the second
        // the one they are read from.
        if (!kalemler.execute({id, k.id})) return hatali(kalemler.lastUserMessage());
    }
    if (!birim.commit()) return hatali(birim.lastError());
    return int(kaynaklar.size());
}
