/*
 * Rolls prices and labour up the recipe trees and keeps the result until it is invalidated. A
 * question to maliyet triggers hesapla when the cache is stale; that reads the nodes, then
 * agacMaliyetleri walks each tree from its top node and asks for item prices through a callback.
 */
#include "AgacRecete.h"

#include "platform/db/FbStatement.h"

using kivra::db::Access;
using kivra::db::FbStatement;

namespace kivra::uretim
{

QHash<int, AgacDugumMaliyeti> agacMaliyetleri(const QVector<AgacDugumu>& dugumler,
                                              const std::function<AgacStokFiyati(const QString&)>& fiyat)
{
    QHash<int, int> yer; // node id -> index
    for (int i = 0; i < dugumler.size(); ++i)
        yer.insert(dugumler[i].id, i);
    QVector<QVector<int>> altlar(dugumler.size());
    QVector<int> kokler;
    for (int i = 0; i < dugumler.size(); ++i) {
        const auto ust = yer.constFind(dugumler[i].ustId);
        // A node whose parent is not in the input starts a tree of its own. Nodes in a parent loop
        // are not reachable from any top node, so the walk below cannot run endlessly on them.
        if (dugumler[i].ustId == 0 || ust == yer.constEnd())
            kokler.append(i);
        else
            altlar[ust.value()].append(i);
    }

    QHash<QString, AgacStokFiyati> fiyatlar;
    const auto fiyatAl = [&](const QString& kod) -> const AgacStokFiyati& {
        auto it = fiyatlar.find(kod);
        if (it == fiyatlar.end()) it = fiyatlar.insert(kod, fiyat(kod));
        return it.value();
    };

    // Unit cost per node (min, max) and accumulated labour, filled in post-order without recursion.
    QVector<double> birimMin(dugumler.size()), birimMax(dugumler.size()), birikim(dugumler.size());
    QHash<int, AgacDugumMaliyeti> sonuc;
    sonuc.reserve(dugumler.size());
    struct Adim {
        int dugum;
        int sonraki; // next sub-node to visit
    };
    QVector<Adim> yigin;
    for (int kok : kokler) {
        yigin.append({kok, 0});
        while (!yigin.isEmpty()) {
            Adim& a = yigin.last();
            if (a.sonraki < altlar[a.dugum].size()) {
                // The append may move the stack's storage and leave the reference a dangling, so
                // the position is advanced within the call and the loop restarts at once.
                yigin.append({altlar[a.dugum][a.sonraki++], 0});
                continue;
            }
            // Copied out before the entry is removed, since a refers into the stack.
            const int i = a.dugum;
            yigin.removeLast();
            const AgacDugumu& d = dugumler[i];
            // This reference is valid only until the next price lookup, which may insert into the
            // hash and move its entries.
            const AgacStokFiyati& f = fiyatAl(d.stokKodu);
            if (altlar[i].isEmpty()) {
                birimMin[i] = f.minFiyat;
                birimMax[i] = f.maxFiyat;
            } else {
                double mn = 0, mx = 0;
                for (int c : altlar[i]) {
                    // With sub-nodes of quantity 2 at unit cost 3 and quantity 1 at unit cost 4,
                    // the minimum is 2 * 3 + 1 * 4 = 10. The node's own quantity is applied later,
                    // by its parent.
                    mn += dugumler[c].miktar * birimMin[c];
                    mx += dugumler[c].miktar * birimMax[c];
                }
                birimMin[i] = mn;
                birimMax[i] = mx;
            }
            double iscilik = f.iscilik;
            // An item with labour 5 and one sub-node of quantity 2 with accumulated labour 1 gives
            // 5 + 2 * 1 = 7.
            for (int c : altlar[i])
                iscilik += dugumler[c].miktar * birikim[c];
            birikim[i] = iscilik;
            AgacDugumMaliyeti m;
            // Only the figure shown includes the quantity; the parent reads birimMin and birimMax,
            // so the quantity is not multiplied in twice.
            if (d.tip == 2) {
                m.minimum = d.miktar * f.minFiyat;
                m.maksimum = d.miktar * f.maxFiyat;
            } else {
                m.minimum = birimMin[i];
                m.maksimum = birimMax[i];
            }
            m.iscilik = f.iscilik;
            m.birikimliIscilik = birikim[i];
            sonuc.insert(d.id, m);
        }
    }
    return sonuc;
}

bool agacDugumleriniOku(const QString& baglanti, QVector<AgacDugumu>& dugumler, QString* hata)
{
    dugumler.clear();
    FbStatement oku(baglanti,
                    QStringLiteral("SELECT ID, PARENTID, STOKKODU, MIKTAR, TIP FROM URETIMTARVO ORDER BY ID"),
                    Access::ReadOnly);
    if (!oku.fetchAll({}, [&](QVector<QVariant>&& r) {
            dugumler.append({r[0].toInt(), r[1].toInt(), r[2].toString(), r[3].toDouble(), r[4].toInt()});
        })) {
        if (hata) *hata = oku.lastUserMessage();
        return false;
    }
    return true;
}

bool AgacMaliyetOnbellegi::hesapla()
{
    // Computed once until the next change, also when a read failed (the failure is kept to be told).
    gecerli_ = true;
    hata_.clear();
    sonuc_.clear();
    QVector<AgacDugumu> dugumler;
    if (!agacDugumleriniOku(baglanti_, dugumler, &hata_)) return false;
    FbStatement minMax(baglanti_, QStringLiteral("EXECUTE PROCEDURE SP_MINMAXFIYAT(?)"), Access::ReadOnly);
    FbStatement iscilik(baglanti_, QStringLiteral("EXECUTE PROCEDURE SP_IKAMALIYET(?)"), Access::ReadOnly);
    bool okundu = true;
    // A failed price query does not stop the roll-up: the prices it should have given stay 0, and
    // hata_ holds the message of the last failure.
    sonuc_ = agacMaliyetleri(dugumler, [&](const QString& kod) {
        AgacStokFiyati f;
        if (minMax.execute({kod})) {
            f.minFiyat = minMax.value(0).toDouble();
            f.maxFiyat = minMax.value(1).toDouble();
        } else {
            okundu = false;
            hata_ = minMax.lastUserMessage();
        }
        if (iscilik.execute({kod}))
            f.iscilik = iscilik.value(0).toDouble();
        else {
            okundu = false;
            hata_ = iscilik.lastUserMessage();
        }
        return f;
    });
    return okundu;
}

AgacDugumMaliyeti AgacMaliyetOnbellegi::maliyet(int dugumId, bool* tamam)
{
    if (!gecerli_) hesapla();
    // Judged by the stored error and not by the result of hesapla, so later questions answered
    // from the cache report the failure as well.
    if (tamam) *tamam = hata_.isEmpty();
    return sonuc_.value(dugumId);
}

} // namespace kivra::uretim
