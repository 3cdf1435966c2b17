/*
 * Turns order demands into requirement rows labelled by level and, in a separate pass, swaps
 * semi-finished totals for their components. The explosion filters the demands, lets the recipe
 * book's patlat walk them, then filters the rows that come back. The warnings of that walk travel
 * with the result and become user text only in ihtiyacUyariMetni. The swap works on plan totals
 * with their stock and looks a single recipe level down. No state is kept between calls.
 */
#include "IhtiyacPlani.h"

namespace kivra::uretim
{

QString yariMamulTipi()
{
    return QStringLiteral("Yarı Mamul");
}

QString kademeEtiketi(int kademe)
{
    return QString::number(kademe) + QStringLiteral(".Kademe");
}

IhtiyacPatlatmasi ToplamSiparisIhtiyaci(const ReceteKitabi& kitap, const std::vector<Talep>& talepler)
{
    IhtiyacPatlatmasi sonuc;
    std::vector<Talep> pozitif;
    std::vector<int> asil; // index of each kept demand in the caller's list
    pozitif.reserve(talepler.size());
    for (size_t i = 0; i < talepler.size(); ++i)
        if (talepler[i].miktar > 0) {
            pozitif.push_back(talepler[i]);
            asil.push_back(int(i));
        }
    Patlatma p = patlat(kitap, pozitif, kIhtiyacKademeSiniri);
    sonuc.uyarilar = std::move(p.uyarilar);
    sonuc.satirlar.reserve(p.satirlar.size());
    // The book's walk lists every component of every level depth first; keep the rows this explosion
    // writes, and drop the subtree of a level-1 semi-finished row that is not above 0.
    bool altAtla = false;
    for (const PatlatmaSatiri& s : p.satirlar) {
        if (s.seviye == 1) {
            altAtla = false;
            if (s.sinif == KalemSinifi::Mamul) continue;
            if (!(s.miktar > 0)) {
                altAtla = s.sinif == KalemSinifi::YariMamul;
                continue;
            }
        } else if (altAtla || s.sinif != KalemSinifi::YariMamul) {
            continue;
        }
        // Past the filter above, a row that is not semi-finished can only be a level-1 component,
        // so it gets 0, which is also what makes yariMamul() false for it.
        const short kademe = s.sinif == KalemSinifi::YariMamul ? s.seviye : short(0);
        // The walk saw only the kept demands, so its index is mapped back to the caller's list:
        // with demands of 0, 5 and 3, the walk's demand 0 is the caller's demand 1.
        sonuc.satirlar.push_back({asil[size_t(s.talep)], s.kod, kademe, s.miktar});
    }
    return sonuc;
}

QString ihtiyacUyariMetni(const IhtiyacPatlatmasi& p, const QString& destekAdresi)
{
    QStringList satirlar;
    bool sinir = false;
    for (const PatlatmaUyarisi& u : p.uyarilar) {
        if (u.tur == PatlatmaUyarisi::SeviyeSiniri) {
            if (!sinir)
                satirlar << QStringLiteral("Üretim Reçetesi Maksimum 6 Kademeye Göre Planlanmıştır.")
                         << (destekAdresi.isEmpty()
                                 ? QStringLiteral("Daha derin reçeteler için gerekirse yazılım desteğine "
                                                  "başvurunuz.")
                                 : QStringLiteral("Daha derin reçeteler için gerekirse %1 adresine yazınız.")
                                       .arg(destekAdresi));
            sinir = true;
            satirlar << QStringLiteral("%1 içindeki %2 planlanmadı.").arg(u.stokKodu, u.bilesen);
        } else {
            satirlar << QStringLiteral("Reçete kendini içeriyor, alt kademeleri planlanmadı: %1")
                            .arg(u.yol.join(QStringLiteral(" > ")));
        }
    }
    return satirlar.join(QLatin1Char('\n'));
}

std::vector<KalemMiktari> yariMamulDahil(const ReceteKitabi& kitap, const std::vector<PlanToplami>& toplamlar)
{
    std::vector<KalemMiktari> sonuc;
    const QString ym = yariMamulTipi();
    for (const PlanToplami& t : toplamlar) {
        if (t.tip != ym) {
            sonuc.push_back({t.stokKodu, t.miktar});
            continue;
        }
        const Recete* r = kitap.recete(t.stokKodu);
        if (!r) continue;
        // Surplus stock must not turn into negative components. A total of 100 with 30 in stock
        // and 20 awaited leaves 50, so a component with factor 2 gets 100; with 120 in stock it
        // gets 0.
        const double net = t.acilacak() > 0 ? t.acilacak() : 0.0;
        for (const ReceteSatiri& s : r->satirlar)
            if (kalemSinifi(kitap, s.kod) != KalemSinifi::YariMamul)
                sonuc.push_back({kitap.kod(s.kod), net * birimMiktar(*r, s)});
    }
    return sonuc;
}

} // namespace kivra::uretim
