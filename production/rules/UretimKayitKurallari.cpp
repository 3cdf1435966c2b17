/*
 * Calculates the rows of a production without touching the database: recipe or plan quantities go
 * in, and new vectors of rows come out in the order of their source. Most quantities pass through
 * olcekle(), which brings a quantity written for the recipe or plan to the production's own
 * quantity. Inputs are left unchanged and no state is kept between calls.
 */
#include "UretimKayitKurallari.h"
#include "ReceteKitabi.h"

namespace kivra::uretim
{

int dakikaFarki(const QDateTime& baslama, const QDateTime& bitis)
{
    if (!baslama.isValid() || !bitis.isValid()) return 0;
    // Integer division drops the part minute: 119 seconds give 1. An end before the start gives a
    // negative number, as -150 seconds give -2.
    return int(baslama.secsTo(bitis) / 60);
}

double olcekle(double satirMiktari, double kaynakMiktari, double uretimMiktari)
{
    // A line of 6 in a recipe for 3, for a production of 10, gives 2 per piece and so 20.
    return birimMiktar(satirMiktari, kaynakMiktari) * uretimMiktari;
}

std::optional<double> hedefSure(double uretimMiktari, double saatlikKapasite)
{
    if (saatlikKapasite == 0) return std::nullopt;
    // Capacity per hour becomes capacity per minute: 50 pieces at 120 per hour are 50 / 2 = 25
    // minutes.
    return uretimMiktari / (saatlikKapasite / 60.0);
}

std::optional<double> verim(double hedefSure, double gerceklesenSure)
{
    if (gerceklesenSure == 0) return std::nullopt;
    return hedefSure / gerceklesenSure * 100.0;
}

KarisimBolumu karisimBol(double miktar, double karisimOrani, bool oranDahil)
{
    const double karisim = karisimOrani / 100.0 * miktar;
    // With 200 at 5 %, the mix is 10; the material is 190 when the share is included and 200 when
    // it is not, so the total is 200 or 210.
    return {oranDahil ? miktar - karisim : miktar, karisim};
}

LotBolumu lotaBol(double miktar, double kullanilabilir)
{
    if (miktar <= kullanilabilir) return {miktar, 0};
    // A need of 10 against 4 available gives 4 and 6; a need equal to what is available leaves no
    // rest.
    return {kullanilabilir, miktar - kullanilabilir};
}

std::optional<double> donusumMiktari(double hurdaMiktari, const QVariant& donusum,
                                     const QVariant& receteMiktari)
{
    if (donusum.isNull() || receteMiktari.isNull() || receteMiktari.toDouble() == 0) return std::nullopt;
    return hurdaMiktari * donusum.toDouble() / receteMiktari.toDouble();
}

std::vector<UretimMalzemesi> receteMalzemeleri(const ReceteBilgisi& recete, double uretimMiktari)
{
    std::vector<UretimMalzemesi> r;
    for (const ReceteSatirBilgisi& s : recete.satirlar)
        r.push_back({s.stokKodu,
                     s.grupKodu,
                     s.birim,
                     s.paraBirimi,
                     s.depoKodu,
                     olcekle(s.miktar, recete.miktar, uretimMiktari),
                     {}});
    return r;
}

std::vector<UretimOperasyonu> receteOperasyonlari(const ReceteBilgisi& recete, double uretimMiktari)
{
    std::vector<UretimOperasyonu> r;
    for (const ReceteOperasyonBilgisi& o : recete.operasyonlar)
        r.push_back({o.operasyonKodu, o.paraBirimi, o.makinaKodu, o.birimMaliyet, o.saatlikKapasite,
                     hedefSure(uretimMiktari, o.saatlikKapasite)});
    return r;
}

std::vector<UretimYanUrunu> yanUrunler(const ReceteBilgisi& recete, double uretimMiktari)
{
    std::vector<UretimYanUrunu> r;
    for (const ReceteSatirBilgisi& s : recete.satirlar)
        if (!s.yanUrunStokKodu.trimmed().isEmpty())
            r.push_back({s.yanUrunStokKodu, s.yanUrunDepoKodu, s.yanUrunBirimi,
                         olcekle(s.yanUrunMiktari, recete.miktar, uretimMiktari)});
    return r;
}

std::vector<UretimMalzemesi> fireSatirlari(const ReceteBilgisi& recete, const QString& depoKodu)
{
    std::vector<UretimMalzemesi> r;
    for (const ReceteSatirBilgisi& s : recete.satirlar)
        r.push_back({s.stokKodu, s.grupKodu, s.birim, {}, depoKodu, 0, {}});
    return r;
}

std::vector<UretimMalzemesi> planMalzemeleri(const PlanBilgisi& plan, double uretimMiktari, bool karisimli)
{
    std::vector<UretimMalzemesi> r;
    for (const PlanMalzemesi& m : plan.malzemeler) {
        const double miktar = olcekle(m.miktar, plan.miktar, uretimMiktari);
        // Without `karisimli`, a mix code is ignored and the material keeps its full quantity.
        if (!karisimli || m.karisimKodu.trimmed().isEmpty()) {
            if (miktar > 0) r.push_back({m.stokKodu, {}, m.birim, {}, {}, miktar, {}});
            continue;
        }
        const KarisimBolumu b = karisimBol(miktar, m.karisimOrani, m.oranDahil);
        // The halves are tested separately: an included share of 100 % leaves the mix row alone,
        // and a share of 0 leaves the material alone.
        if (b.malzeme > 0) r.push_back({m.stokKodu, {}, m.birim, {}, {}, b.malzeme, {}});
        if (b.karisim > 0) r.push_back({m.karisimKodu, {}, m.karisimBirimi, {}, {}, b.karisim, {}});
    }
    return r;
}

std::vector<UretimOperasyonu> planOperasyonlari(const PlanBilgisi& plan, double uretimMiktari)
{
    std::vector<UretimOperasyonu> r;
    // The plan already holds target minutes, so they are scaled like a quantity and not derived
    // from the capacity: 30 minutes for 100 pieces become 15 for 50.
    for (const PlanOperasyonSatiri& o : plan.operasyonlar)
        r.push_back({o.operasyonKodu, o.paraBirimi, o.makinaKodu, o.birimMaliyet, o.saatlikKapasite,
                     olcekle(o.hedefSure, plan.miktar, uretimMiktari)});
    return r;
}

} // namespace kivra::uretim
