/*
 * Unfolds a run's order quantities through the recipe book and nets them against stock in one
 * pass. patlat() delivers flat rows, depth first; the loops turn them back into parents and
 * children while serbest carries the remaining stock from node to node. The order is essential: a
 * parent must be netted before its components, because they inherit its need.
 */
#include "CalismaIhtiyaci.h"

#include "IhtiyacPlani.h"

namespace kivra::uretim
{

CalismaIhtiyaci calismaIhtiyaci(const ReceteKitabi& kitap, const std::vector<Talep>& siparisler,
                                const QHash<QString, double>& stok, const QHash<QString, double>& bekleyen)
{
    CalismaIhtiyaci c;
    for (const Talep& t : siparisler)
        if (t.miktar > 0) c.baslangic.push_back(t);
    Patlatma p = patlat(kitap, c.baslangic, kIhtiyacKademeSiniri);
    c.uyarilar = std::move(p.uyarilar);

    QHash<QString, double> serbest = stok; // what is still free of each item
    // With 10 in stock, a first node needing 6 buys 0 and leaves 4; a later node needing 7 then
    // buys 3 and leaves 0.
    const auto netle = [&](CalismaDugumu& d) {
        d.stok = serbest.value(d.stokKodu);
        d.bekleyen = bekleyen.value(d.stokKodu);
        d.ihtiyac = std::max(0.0, d.gereken - d.stok);
        serbest[d.stokKodu] = d.stok - (d.gereken - d.ihtiyac);
    };
    c.dugumler.reserve(c.baslangic.size() + p.satirlar.size());
    size_t r = 0;
    for (size_t t = 0; t < c.baslangic.size(); ++t) {
        CalismaDugumu ust;
        ust.id = int(c.dugumler.size()) + 1;
        ust.stokKodu = c.baslangic[t].stokKodu;
        ust.sinif = kalemSinifi(kitap, ust.stokKodu);
        ust.miktar = ust.gereken = c.baslangic[t].miktar;
        netle(ust);
        c.dugumler.push_back(ust);
        // The explosion lists the demand's components depth first; the open node of each level is the
        // parent of the next deeper row.
        std::vector<size_t> yol{c.dugumler.size() - 1};
        for (; r < p.satirlar.size() && p.satirlar[r].talep == int(t); ++r) {
            const PatlatmaSatiri& s = p.satirlar[r];
            // A row at level 1 cuts the path back to the top node, one at level 2 to the open
            // level 1 node.
            yol.resize(size_t(s.seviye));
            CalismaDugumu& ata = c.dugumler[yol.back()];
            if (!ata.altVar) {
                ata.altVar = true;
                ata.gecen = ata.ihtiyac;
            }
            CalismaDugumu d;
            d.id = int(c.dugumler.size()) + 1;
            d.ustId = ata.id;
            d.stokKodu = kitap.kod(s.kod);
            d.kademe = s.seviye;
            d.sinif = s.sinif;
            d.miktar = s.miktar;
            // Both quantities are gross, so their ratio is the usage factor: a parent of 10 with a
            // component row of 20 that passes on 4 gives 8.
            d.gereken = ata.miktar > 0 ? ata.gecen * (s.miktar / ata.miktar) : 0.0;
            netle(d);
            c.dugumler.push_back(std::move(d));
            yol.push_back(c.dugumler.size() - 1);
        }
    }
    return c;
}

} // namespace kivra::uretim
