/*
 * Stores the results of a planning run in the database. The requirement calculation reads recipes,
 * stock and order balances first, computes the tree in memory, and then opens a transaction that
 * swaps the run's old rows for new ones. The purchase worksheet deletes, reads and inserts inside
 * a single transaction. In both, an early return leaves the transaction uncommitted, so the old
 * rows stay.
 */
#include "CalismaIhtiyaciDeposu.h"

#include "IhtiyacPlaniDeposu.h"
#include "ReceteDeposu.h"
#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"

using kivra::db::FbStatement;

namespace kivra::uretim
{

CalismaHesabi calismaIhtiyaciHesapla(const QString& baglanti, int planId)
{
    CalismaHesabi h;
    ReceteKitabi kitap;
    StokDurumu durum;
    std::vector<SiparisBakiyesi> siparisler;
    // The order matters: the order balances are read with durum, which must already hold the stock
    // state. The first failure stops the chain with its message in h.hata and tamam still false.
    if (!receteKitabiYukle(baglanti, kitap, &h.hata) || !stokDurumuOku(baglanti, durum, &h.hata) ||
        !siparisBakiyeleriOku(baglanti, durum, siparisler, &h.hata))
        return h;
    std::vector<Talep> talepler;
    talepler.reserve(siparisler.size());
    // An over-shipped order gives a negative quantity, such as 100 ordered and 120 shipped making
    // -20; calismaIhtiyaci() drops it.
    for (const SiparisBakiyesi& s : siparisler)
        talepler.push_back({s.stokKodu, s.siparis - s.sevk});
    const CalismaIhtiyaci c = calismaIhtiyaci(kitap, talepler, durum.stok, durum.bekleyen);

    const auto hataVer = [&h](const QString& metin) {
        h.hata = metin;
        return h;
    };
    kivra::db::TransactionScope birim(baglanti);
    for (const char* sil :
         {"DELETE FROM SATINALMAGEREKEN WHERE SATPLANLAMAID = ?", "DELETE FROM SATINSTOK WHERE PLANID = ?"}) {
        FbStatement q(baglanti, QString::fromLatin1(sil));
        if (!q.execute({planId})) return hataVer(q.lastUserMessage());
    }
    FbStatement baslangic(
        baglanti, QStringLiteral("INSERT INTO SATINSTOK (PLANID, STOKKODU, MIKTAR) VALUES (?, ?, ?)"));
    for (const Talep& t : c.baslangic)
        if (!baslangic.execute({planId, t.stokKodu, t.miktar})) return hataVer(baslangic.lastUserMessage());
    FbStatement dugum(baglanti, QStringLiteral("INSERT INTO SATINALMAGEREKEN (ID, PARENTID, SATPLANLAMAID, "
                                               "STOKKODU, MIKTAR, KADEME, TIP, STOKBAKIYE, IHTIYACMIKTARI, "
                                               "GECMIKTAR, SIPARISICINGEREKEN, SATINALMABEKLEYEN) VALUES "
                                               "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // GECMIKTAR is NULL for a node without components, while a parent fully covered by stock
    // stores 0, so the two remain distinguishable.
    for (const CalismaDugumu& d : c.dugumler)
        if (!dugum.execute({d.id, d.ustId, planId, d.stokKodu, d.miktar, d.kademe, int(d.sinif), d.stok,
                            d.ihtiyac, d.altVar ? QVariant(d.gecen) : QVariant(), d.gereken, d.bekleyen}))
            return hataVer(dugum.lastUserMessage());
    if (!birim.commit()) return hataVer(birim.lastError());
    h.tamam = true;
    h.baslangicSayisi = int(c.baslangic.size());
    h.dugumSayisi = int(c.dugumler.size());
    h.uyarilar = c.uyarilar;
    return h;
}

int calismaSatinalmaDoldur(const QString& baglanti, int planId, QString* hata)
{
    const auto hataVer = [hata](const QString& metin) {
        if (hata) *hata = metin;
        return -1;
    };
    kivra::db::TransactionScope birim(baglanti);
    FbStatement sil(baglanti, QStringLiteral("DELETE FROM SATPLANSATINALMA WHERE SATPLANLAMAID = ?"));
    if (!sil.execute({planId})) return hataVer(sil.lastUserMessage());
    // The left join keeps a material that has no stock card; its unit is then NULL.
    FbStatement oku(baglanti,
                    QStringLiteral("SELECT L.SK, L.TOPLAMMIKTAR, K.BIRIM FROM SP_SATMALZEMELISTE(?) L "
                                   "LEFT JOIN STOKKART K ON K.STOKKODU = L.SK"));
    std::vector<QVector<QVariant>> satirlar;
    if (!oku.fetchAll({planId}, [&](QVector<QVariant>&& r) { satirlar.push_back(std::move(r)); }))
        return hataVer(oku.lastUserMessage());
    FbStatement ilk(baglanti, QStringLiteral("EXECUTE PROCEDURE SP_ILKTEDARIKCI(?)"));
    FbStatement ekle(baglanti,
                     QStringLiteral("INSERT INTO SATPLANSATINALMA (SATPLANLAMAID, STOKKODU, MIKTAR, "
                                    "BIRIM, TEDARIKCIKODU, PARABIRIMI, SATIN) VALUES "
                                    "(?, ?, ?, ?, ?, 'TL', 1)"));
    for (const QVector<QVariant>& r : satirlar) {
        if (!ilk.execute({r[0]})) return hataVer(ilk.lastUserMessage());
        // The supplier is taken just when the first output is 1; otherwise the row is written with
        // a NULL supplier.
        const QVariant tedarikci = ilk.value(0).toInt() == 1 ? ilk.value(1) : QVariant();
        if (!ekle.execute({planId, r[0], r[1], r[2], tedarikci})) return hataVer(ekle.lastUserMessage());
    }
    if (!birim.commit()) return hataVer(birim.lastError());
    // An empty material list still commits the delete and returns 0, unlike the -1 of a failure.
    return int(satirlar.size());
}

} // namespace kivra::uretim
