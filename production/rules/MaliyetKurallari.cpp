/*
 * Prices a recipe explosion and sums it. maliyetSatirlari has patlat break the product down, finds
 * each component in the price table by its stock code and costs it through satirMaliyeti;
 * maliyetToplami then adds up the resulting lines. A missing price or a zero rate travels on as an
 * empty optional, not as 0, so an unpriced line stays distinct from a free one. Nothing is kept
 * between calls.
 */
#include "MaliyetKurallari.h"

namespace kivra::uretim
{

HesapTuru hesapTuru(const QString& metin)
{
    // Anything but the exact maximum text, an empty one included, means the minimum price.
    return metin.trimmed() == kMaxFiyatlar ? HesapTuru::MaxFiyat : HesapTuru::MinFiyat;
}

std::optional<double> secilenFiyat(const FiyatAraligi& aralik, HesapTuru tur)
{
    return tur == HesapTuru::MaxFiyat ? aralik.max : aralik.min;
}

std::optional<double> birimFiyat(const FiyatTablosu& fiyatlar, const QString& stokKodu, HesapTuru tur)
{
    const auto it = fiyatlar.constFind(stokKodu);
    if (it == fiyatlar.constEnd()) return std::nullopt;
    return secilenFiyat(*it, tur);
}

std::optional<double> bolum(std::optional<double> pay, double payda)
{
    if (!pay || payda == 0) return std::nullopt;
    return *pay / payda;
}

SatirMaliyeti satirMaliyeti(double miktar, std::optional<double> fiyat, double kur)
{
    SatirMaliyeti m;
    if (!fiyat) return m;
    m.tl = miktar * *fiyat;
    m.doviz = bolum(m.tl, kur);
    return m;
}

std::optional<double> farkliMaliyet(std::optional<double> maliyet, double farkYuzde)
{
    if (!maliyet) return std::nullopt;
    return *maliyet * (1 + farkYuzde / 100);
}

std::optional<double> farkYuzdesi(std::optional<double> ongoruTl, std::optional<double> hesapTl)
{
    const double o = ongoruTl.value_or(0), h = hesapTl.value_or(0);
    // Missing sides count as 0, and equal sides give 0 before the division, so 0 against 0 is 0
    // and not empty. Forecast 200 against 150 gives 25; forecast 0 against 50 stays empty.
    if (o == h) return 0.0;
    return bolum((o - h) * 100, o);
}

std::vector<MaliyetSatiri> maliyetSatirlari(const ReceteKitabi& kitap, const QString& urun, double miktar,
                                            int seviyeSiniri, const FiyatTablosu& fiyatlar, HesapTuru tur,
                                            double kur)
{
    const Patlatma p = patlat(kitap, {Talep{urun, miktar}}, seviyeSiniri);
    std::vector<MaliyetSatiri> satirlar;
    satirlar.reserve(p.satirlar.size());
    for (size_t i = 0; i < p.satirlar.size(); ++i) {
        const PatlatmaSatiri& s = p.satirlar[i];
        MaliyetSatiri m;
        m.stokKodu = kitap.kod(s.kod);
        m.seviye = s.seviye;
        m.miktar = s.miktar;
        // Depth first: a line whose next line lies one level deeper is followed by its own components.
        m.patlatildi = i + 1 < p.satirlar.size() && p.satirlar[i + 1].seviye == s.seviye + 1;
        m.maliyet = satirMaliyeti(s.miktar, birimFiyat(fiyatlar, m.stokKodu, tur), kur);
        satirlar.push_back(std::move(m));
    }
    return satirlar;
}

MaliyetToplami maliyetToplami(const std::vector<MaliyetSatiri>& satirlar)
{
    MaliyetToplami t;
    for (const MaliyetSatiri& s : satirlar) {
        // The components of this line follow as lines of their own, so adding its cost too would
        // count it twice.
        if (s.patlatildi) continue;
        if (!s.maliyet.tl) {
            ++t.fiyatsiz;
            continue;
        }
        t.tl += *s.maliyet.tl;
        // With a zero rate a priced line has a local cost but no currency cost; it then adds only
        // to tl and is not counted in fiyatsiz.
        t.doviz += s.maliyet.doviz.value_or(0);
    }
    return t;
}

std::optional<double> kiloMaliyeti(std::optional<double> maliyet, double miktar, const QString& birim)
{
    if (birim.trimmed().compare(QStringLiteral("ADET"), Qt::CaseInsensitive) == 0) return std::nullopt;
    return bolum(maliyet, miktar);
}

} // namespace kivra::uretim
