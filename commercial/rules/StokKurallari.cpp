/*
 * Checks item codes against their group, tests whether warehouses can give up stock, and reads or
 * copies item criteria. The stock tests meet in yeterliDegisim, which calls a stored procedure
 * inside the caller's transaction; transferDepoDegisim first works out which warehouses lose stock
 * and asks it about each of those. The criteria functions share one SQL text, with kriterTablosu
 * choosing the table.
 */
#include "StokKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"

namespace stok
{

QStringList kodKuraliHatasi(const QString& grup, const QString& kod)
{
    // Both codes are compared by their first 30 characters only, so with a group code of 30
    // characters a longer code starting with it counts as equal and is refused.
    const QString g = grup.left(30);
    const QString c = kod.left(30);
    if (g.isEmpty()) return {};
    if (c == g && !c.isEmpty())
        return {QStringLiteral("Stok Kodu ile Grup Kodu Aynı Olamaz.İşlem İptal Edilmiştir")};
    // Case matters. For group AB the code AB-01 passes, while AC-01 and an empty code are refused
    // here.
    if (c.left(g.size()) != g)
        return {
            QStringLiteral("Grup Kodu Bulunan Stok Kartlarında Stok Kodu Grup Kodu ile Başlaması Gerekir,"),
            QStringLiteral("İşlem İptal Edilmiştir")};
    return {};
}

Yeterlilik yeterliDegisim(const QString& baglanti, const QString& depoKodu, const QString& stokKodu,
                          double yeniMiktar, double eskiMiktar)
{
    Yeterlilik r;
    // The procedure is not called without an open transaction; the caller gets a message in `hata`
    // instead.
    if (!kivra::db::TransactionScope::inProgress(baglanti)) {
        r.hata = QStringLiteral("Stok denetimi bir işlem birimi dışında çalıştırılamaz.");
        return r;
    }
    kivra::db::StoredProc p(baglanti, QStringLiteral("SP_STOKYETERLIKILITLI"),
                            {QStringLiteral("DEP"), QStringLiteral("SK"), QStringLiteral("YENIMIKTAR"),
                             QStringLiteral("ESKIMIKTAR")});
    p.setParam(QStringLiteral("DEP"), depoKodu);
    p.setParam(QStringLiteral("SK"), stokKodu);
    p.setParam(QStringLiteral("YENIMIKTAR"), yeniMiktar);
    p.setParam(QStringLiteral("ESKIMIKTAR"), eskiMiktar);
    // A filled `hata` tells a check that could not run from a shortage, where the procedure ran
    // and OK was not 1.
    if (!p.exec()) {
        r.hata = p.lastError();
        return r;
    }
    r.yeterli = p.out(QStringLiteral("OK")).toInt() == 1;
    r.kalan = p.out(QStringLiteral("KALAN")).toDouble();
    return r;
}

Yeterlilik transferDepoDegisim(const QString& baglanti, int transferId, const QString& eskiKaynak,
                               const QString& eskiHedef, const QString& yeniKaynak, const QString& yeniHedef,
                               QString* stokKodu)
{
    Yeterlilik r;
    r.yeterli = true;
    // With both warehouses unchanged no balance moves, so no query is made.
    if (eskiKaynak == yeniKaynak && eskiHedef == yeniHedef) return r;
    kivra::db::FbStatement q(baglanti,
                             QStringLiteral("SELECT STOKKODU, SUM(MIKTAR) FROM STOKDEPOLISTE "
                                            "WHERE DEPOID = ? GROUP BY STOKKODU ORDER BY STOKKODU"));
    QList<QPair<QString, double>> kalemler;
    if (!q.fetchAll({transferId}, [&](QVector<QVariant>&& v) {
            kalemler.append({v.value(0).toString(), v.value(1).toDouble()});
        })) {
        r.yeterli = false;
        r.hata = q.lastError();
        return r;
    }
    for (const auto& [sk, miktar] : kalemler) {
        // What the change does to each warehouse's balance of the item.
        QMap<QString, double> fark;
        // The old transfer is undone, then the new one applied. Moving 10 from A-B to A-C gives A
        // 0, B -10 and C +10, so only B is tested, for 10. Turning A-B into B-A gives B -20, so B
        // must hold 20. Summing per warehouse keeps a warehouse that appears on both sides from
        // being tested for stock it gets back.
        fark[eskiKaynak] += miktar;
        fark[eskiHedef] -= miktar;
        fark[yeniKaynak] -= miktar;
        fark[yeniHedef] += miktar;
        for (auto it = fark.cbegin(); it != fark.cend(); ++it) {
            // Warehouses that gain or stay level need no test, and an empty code stands for no
            // warehouse to test.
            if (it.value() >= 0 || it.key().isEmpty()) continue;
            // The loss is passed as a new outgoing quantity with 0 as the old one, because `fark`
            // is already the net change.
            r = yeterliDegisim(baglanti, it.key(), sk, -it.value(), 0);
            if (!r.yeterli) {
                // Set for a shortage and also when the check could not run, but not when reading
                // the transfer's lines failed.
                if (stokKodu) *stokKodu = sk;
                return r;
            }
        }
    }
    return r;
}

QString kriterTablosu(Kriter kriter)
{
    switch (kriter) {
    case Kriter::Girdi:
        return QStringLiteral("KONTROLSTOKTANIMLARI");
    case Kriter::Proses:
        return QStringLiteral("PROSESSTOKTANIMLARI");
    case Kriter::Son:
        return QStringLiteral("SONSTOKTANIMLARI");
    case Kriter::Fason:
        return QStringLiteral("FASONSTOKTANIMLARI");
    }
    return {};
}

bool kriterleriKopyala(const QString& baglanti, Kriter kriter, const QString& kaynak, const QString& hedef,
                       QString* hata)
{
    const QString t = kriterTablosu(kriter);
    // arg replaces both %1, so source and target are the same table. The first parameter is the
    // target code written to the new rows, the second the source code searched for. Rows the
    // target already has stay, as nothing is deleted first.
    return kivra::db::execInUnit(
        baglanti,
        QStringLiteral("INSERT INTO %1 (STOKKODU, KONTROLKODU, ACIKLAMA) SELECT ?, KONTROLKODU, "
                       "ACIKLAMA FROM %1 WHERE STOKKODU = ? ORDER BY ID")
            .arg(t),
        {hedef, kaynak}, hata);
}

QString kriterTanimi(const QString& baglanti, const QString& kriterKodu)
{
    kivra::db::StoredProc p(baglanti, QStringLiteral("SP_GIRISKALITEKONTROLTANIMI"), {QStringLiteral("KK")},
                            true);
    p.setParam(QStringLiteral("KK"), kriterKodu);
    // A failed call gives an empty text, with no error passed to the caller.
    return p.exec() ? p.outText(QStringLiteral("KT")) : QString();
}

bool altKoduVar(const QString& baglanti, const QString& stokKodu)
{
    // RDB$DATABASE has exactly one row, so the count is 0 or 1 and EXISTS can stop at the first
    // match. A card whose code equals its own group code doesn't count as a sub-code.
    kivra::db::FbStatement q(
        baglanti,
        QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM STOKKART "
                       "WHERE GRUPKODU = ? AND STOKKODU <> GRUPKODU)"),
        kivra::db::Access::ReadOnly);
    // Stays 0 if the read fails, so the answer is then false.
    int n = 0;
    q.fetchAll({stokKodu}, [&](QVector<QVariant>&& v) { n = v.value(0).toInt(); });
    return n > 0;
}

QStringList kopyalananAlanlar()
{
    // STOKKODU is not in the list, while GRUPKODU is, so a code for the copy has to suit the same
    // group under kodKuraliHatasi.
    return {QStringLiteral("STOKCINSI"),  QStringLiteral("DESCRIPTION"),  QStringLiteral("GRUPKODU"),
            QStringLiteral("ACIKLAMAI"),  QStringLiteral("ACIKLAMAII"),   QStringLiteral("MARKA"),
            QStringLiteral("BIRIM"),      QStringLiteral("IIBIRIM"),      QStringLiteral("BIRIMORANI"),
            QStringLiteral("STOKTIPI"),   QStringLiteral("OZELGRUPKODU"), QStringLiteral("URUNGRUBU"),
            QStringLiteral("MINSEVIYE"),  QStringLiteral("MAXSEVIYE"),    QStringLiteral("DETAYKODI"),
            QStringLiteral("DETAYKODII"), QStringLiteral("DETAYKODIII")};
}

} // namespace stok
