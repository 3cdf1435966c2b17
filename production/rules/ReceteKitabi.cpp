/*
 * Keeps recipes as a graph of integer code indexes and answers questions about it: item class,
 * cycles and multi-level explosion. The book interns each stock code once, and the walks use those
 * indexes to address plain vectors. patlat first finds the items on cycles, then builds per-unit
 * expansions that are cached by item and remaining depth, and finally multiplies them by each
 * demand. The book must not change while such a run is in progress, because its tables are sized
 * and filled at the start.
 */
#include "ReceteKitabi.h"

#include <QSet>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace kivra::uretim
{

// kodlar_, adlar_ and receteYeri_ grow together, so an index is valid in all three. Indexes are
// never reused or removed, which lets recipe lines store them. A new code starts without a recipe
// (-1).
int ReceteKitabi::kodEkle(const QString& stokKodu)
{
    auto it = kodlar_.constFind(stokKodu);
    if (it != kodlar_.constEnd()) return it.value();
    const int i = int(adlar_.size());
    kodlar_.insert(stokKodu, i);
    adlar_.push_back(stokKodu);
    receteYeri_.push_back(-1);
    return i;
}

// A second call for the same item reuses its slot and clears its lines. The returned reference
// holds until a recipe for another item is added, since receteler_ may then reallocate.
Recete& ReceteKitabi::receteEkle(const QString& stokKodu, double miktar, int urunTipi, int id)
{
    const int k = kodEkle(stokKodu);
    int yer = receteYeri_[size_t(k)];
    if (yer < 0) {
        yer = int(receteler_.size());
        receteler_.emplace_back();
        receteYeri_[size_t(k)] = yer;
    }
    Recete& r = receteler_[size_t(yer)];
    r = Recete{};
    r.id = id;
    r.kod = k;
    r.miktar = miktar;
    r.urunTipi = urunTipi;
    return r;
}

void ReceteKitabi::satirEkle(Recete& recete, const QString& bilesen, double miktar)
{
    // kodEkle leaves receteler_ alone, so a `recete` that belongs to this book stays valid while
    // its component is interned.
    recete.satirlar.push_back({kodEkle(bilesen), miktar});
}

void ReceteKitabi::satirEkle(int receteKod, const QString& bilesen, double miktar)
{
    const int k = kodEkle(bilesen); // may grow the tables: look the recipe up after
    receteler_[size_t(receteYeri_[size_t(receteKod)])].satirlar.push_back({k, miktar});
}

const Recete* ReceteKitabi::recete(int kod) const
{
    // Accepts the -1 that kodBul returns for an unknown code, so callers can chain the two without
    // a check.
    if (kod < 0 || kod >= int(receteYeri_.size())) return nullptr;
    const int yer = receteYeri_[size_t(kod)];
    return yer < 0 ? nullptr : &receteler_[size_t(yer)];
}

double birimMiktar(double satirMiktari, double receteMiktari)
{
    // A line of 5 in a recipe written for 20 gives 0.25 per unit; a recipe quantity of zero or
    // less gives 0 instead of a division.
    return receteMiktari > 0 ? satirMiktari / receteMiktari : 0.0;
}

double birimMiktar(const Recete& recete, const ReceteSatiri& satir)
{
    return birimMiktar(satir.miktar, recete.miktar);
}

KalemSinifi kalemSinifi(const ReceteKitabi& kitap, int kod)
{
    const Recete* r = kitap.recete(kod);
    if (!r) return KalemSinifi::DisaridanAlinan;
    // Every product type other than 1 counts as finished, not just 0.
    return r->urunTipi == 1 ? KalemSinifi::YariMamul : KalemSinifi::Mamul;
}

KalemSinifi kalemSinifi(const ReceteKitabi& kitap, const QString& stokKodu)
{
    return kalemSinifi(kitap, kitap.kodBul(stokKodu));
}

namespace
{

// A path of codes from `bas` to `hedef` through recipe lines (both ends included), empty when `hedef`
// cannot be reached. Iterative depth-first walk; each item is entered once.
std::vector<int> receteYolu(const ReceteKitabi& kitap, int bas, int hedef)
{
    if (bas < 0 || hedef < 0) return {};
    // onceki holds the item each one was reached from: -2 means not entered yet and -1 marks the
    // start, which is where the loop that rebuilds the path stops.
    std::vector<int> onceki(size_t(kitap.kodSayisi()), -2);
    std::vector<int> yigin{bas};
    onceki[size_t(bas)] = -1;
    while (!yigin.empty()) {
        const int k = yigin.back();
        yigin.pop_back();
        // Tested before the lines are followed, so a start equal to the target gives a path of
        // that one item.
        if (k == hedef) {
            std::vector<int> yol;
            for (int x = k; x >= 0; x = onceki[size_t(x)])
                yol.push_back(x);
            std::reverse(yol.begin(), yol.end());
            return yol;
        }
        const Recete* r = kitap.recete(k);
        if (!r) continue;
        // Lines are pushed in reverse so that the first stored line is popped, and therefore
        // walked, first.
        for (auto it = r->satirlar.rbegin(); it != r->satirlar.rend(); ++it)
            if (onceki[size_t(it->kod)] == -2) {
                onceki[size_t(it->kod)] = k;
                yigin.push_back(it->kod);
            }
    }
    return {};
}

QStringList receteYoluMetni(const ReceteKitabi& kitap, const std::vector<int>& yol)
{
    QStringList l;
    for (int k : yol)
        l << kitap.kod(k);
    return l;
}

} // namespace

QStringList donguKapatir(const ReceteKitabi& kitap, const QString& ust, const QString& bilesen)
{
    if (ust.isEmpty() || bilesen.isEmpty()) return {};
    if (ust == bilesen) return {ust, ust};
    // The search runs from the component back up to `ust`, and the new line itself need not be in
    // the book. If B holds C and C holds A, adding B to A finds B, C, A and returns A, B, C, A.
    const std::vector<int> yol = receteYolu(kitap, kitap.kodBul(bilesen), kitap.kodBul(ust));
    if (yol.empty()) return {};
    return QStringList{ust} + receteYoluMetni(kitap, yol);
}

QStringList dongu(const ReceteKitabi& kitap, const QString& stokKodu)
{
    const int bas = kitap.kodBul(stokKodu);
    if (bas < 0) return {};
    // Knowing the cycle members first means that a path search is tried only from an item that is
    // certain to have a way back to itself.
    const std::vector<bool> uyeler = donguUyeleri(kitap);
    // The first item on a cycle reachable from `bas`, in walk order, and the cycle through it.
    std::vector<char> goruldu(size_t(kitap.kodSayisi()), 0);
    std::vector<int> yigin{bas};
    goruldu[size_t(bas)] = 1;
    while (!yigin.empty()) {
        const int k = yigin.back();
        yigin.pop_back();
        if (uyeler[size_t(k)]) {
            const Recete* r = kitap.recete(k);
            // The first line that leads back to k closes the cycle. An item holding itself gives a
            // path of just k, so the result is k, k.
            for (const ReceteSatiri& s : r->satirlar) {
                const std::vector<int> geri = receteYolu(kitap, s.kod, k);
                if (!geri.empty()) return QStringList{kitap.kod(k)} + receteYoluMetni(kitap, geri);
            }
        }
        const Recete* r = kitap.recete(k);
        if (!r) continue;
        for (auto it = r->satirlar.rbegin(); it != r->satirlar.rend(); ++it)
            if (!goruldu[size_t(it->kod)]) {
                goruldu[size_t(it->kod)] = 1;
                yigin.push_back(it->kod);
            }
    }
    return {};
}

std::vector<bool> donguUyeleri(const ReceteKitabi& kitap)
{
    // Tarjan's strongly connected components, without recursion: an item is on a cycle when its
    // component has more than one item or it holds itself as a line.
    const int n = kitap.kodSayisi();
    std::vector<bool> uye(size_t(n), false);
    // sira is the order in which an item was first met, -1 for not yet. dip is the lowest such
    // order known to be reachable within its component.
    std::vector<int> sira(size_t(n), -1), dip(size_t(n), 0);
    std::vector<char> yigindaMi(size_t(n), 0);
    std::vector<int> yigin;
    struct Cerceve {
        int kod;
        size_t satir;
    };
    // cagri replaces the recursion's call stack, each frame remembering the next line to visit.
    // yigin is separate and holds the items whose component is not closed yet.
    std::vector<Cerceve> cagri;
    int sayac = 0;
    for (int bas = 0; bas < n; ++bas) {
        if (sira[size_t(bas)] >= 0) continue;
        cagri.push_back({bas, 0});
        sira[size_t(bas)] = dip[size_t(bas)] = sayac++;
        yigin.push_back(bas);
        yigindaMi[size_t(bas)] = 1;
        while (!cagri.empty()) {
            Cerceve& c = cagri.back();
            const Recete* r = kitap.recete(c.kod);
            if (r && c.satir < r->satirlar.size()) {
                // The line counter advances before a frame is pushed, because the push may
                // reallocate cagri and leave `c` dangling.
                const int w = r->satirlar[c.satir++].kod;
                // A self-reference forms a component of one item, which the size test further down
                // would miss.
                if (w == c.kod) uye[size_t(w)] = true;
                if (sira[size_t(w)] < 0) {
                    sira[size_t(w)] = dip[size_t(w)] = sayac++;
                    yigin.push_back(w);
                    yigindaMi[size_t(w)] = 1;
                    cagri.push_back({w, 0});
                } else if (yigindaMi[size_t(w)]) {
                    dip[size_t(c.kod)] = std::min(dip[size_t(c.kod)], sira[size_t(w)]);
                }
                continue;
            }
            // The code is copied out because pop_back destroys the frame that `c` refers to.
            const int v = c.kod;
            cagri.pop_back();
            if (!cagri.empty())
                dip[size_t(cagri.back().kod)] = std::min(dip[size_t(cagri.back().kod)], dip[size_t(v)]);
            // Equality marks the first-met item of a component. With A and B holding each other, A
            // gets order 0 and B order 1; B's dip falls to 0, so B is skipped, and at A both are
            // popped and marked.
            if (dip[size_t(v)] != sira[size_t(v)]) continue;
            std::vector<int> bilesen;
            int w;
            do {
                w = yigin.back();
                yigin.pop_back();
                yigindaMi[size_t(w)] = 0;
                bilesen.push_back(w);
            } while (w != v);
            if (bilesen.size() > 1)
                for (int x : bilesen)
                    uye[size_t(x)] = true;
        }
    }
    return uye;
}

bool Patlatma::dongu() const
{
    return std::any_of(uyarilar.begin(), uyarilar.end(),
                       [](const PatlatmaUyarisi& u) { return u.tur == PatlatmaUyarisi::Dongu; });
}

namespace
{

// The explosion of one unit of an item to a number of levels, worked out once and reused for every
// demand and every parent that needs it.
struct ReceteGenislemesi {
    struct Satir {
        int seviye; // 1 = a line of the item's own recipe
        int kod;
        int ustKod;
        double birim; // per unit of the item
        KalemSinifi sinif;
    };
    std::vector<Satir> satirlar;
};

// State of one patlat run: the cached expansions, the cycle and class tables, and the keys of
// warnings already given. It writes warnings straight into the caller's Patlatma; the rows are
// left to patlat.
class RecetePatlatici
{
public:
    RecetePatlatici(const ReceteKitabi& kitap, Patlatma& sonuc)
        : kitap_(kitap), sonuc_(sonuc), uyeler_(donguUyeleri(kitap)), siniflar_(size_t(kitap.kodSayisi()))
    {
        for (int k = 0; k < kitap.kodSayisi(); ++k)
            siniflar_[size_t(k)] = kalemSinifi(kitap, k);
    }

    // The explosion of one unit of `kod` to `kalan` levels; what it meets and leaves unwalked is a
    // warning of the run, kept once. The depth of this walk is bounded by the
    // level cap, and items on a cycle are never walked.
    const ReceteGenislemesi& genisleme(int kod, int kalan)
    {
        // The key joins item and remaining depth, so item 3 with 5 levels left is 3077. Keys stay
        // distinct only while kalan is below 1024.
        const qint64 anahtar = qint64(kod) * 1024 + kalan;
        auto it = bellek_.find(anahtar);
        if (it != bellek_.end()) return *it->second;
        // The expansion lives on the heap, so references handed out stay valid while the recursion
        // and later demands add entries to the cache.
        auto g = std::make_unique<ReceteGenislemesi>();
        const Recete* r = kitap_.recete(kod);
        if (r && kalan > 0) {
            for (const ReceteSatiri& s : r->satirlar) {
                const double u = birimMiktar(*r, s);
                const KalemSinifi sinif = siniflar_[size_t(s.kod)];
                g->satirlar.push_back({1, s.kod, kod, u, sinif});
                // Bought-in and finished components end here as plain rows; only semi-finished
                // ones go deeper.
                if (sinif != KalemSinifi::YariMamul) continue;
                if (uyeler_[size_t(s.kod)]) {
                    donguUyarisi(s.kod);
                } else if (kalan > 1) {
                    const ReceteGenislemesi& alt = genisleme(s.kod, kalan - 1);
                    // The component's rows move down one level and are multiplied by its own
                    // quantity per unit. If A takes 2 of B and B takes 3 of C, then C appears
                    // under A at level 2 with 6, still with B as its parent.
                    for (const auto& a : alt.satirlar)
                        g->satirlar.push_back({a.seviye + 1, a.kod, a.ustKod, a.birim * u, a.sinif});
                } else if (const Recete* ar = kitap_.recete(s.kod)) {
                    // No level is left, so the component's recipe is only scanned for
                    // semi-finished lines, each giving a warning. The same item may still be fully
                    // expanded elsewhere, where it sits higher up.
                    for (const ReceteSatiri& as : ar->satirlar)
                        if (siniflar_[size_t(as.kod)] == KalemSinifi::YariMamul) sinirUyarisi(s.kod, as.kod);
                }
            }
        }
        const ReceteGenislemesi& sonuc = *g;
        bellek_.emplace(anahtar, std::move(g));
        return sonuc;
    }

    bool donguUyesi(int kod) const { return uyeler_[size_t(kod)]; }
    void donguUyarisi(int kod)
    {
        const QString k = kitap_.kod(kod);
        // `k` is itself on a cycle, so dongu starts from it and returns a path through that item.
        uyari(PatlatmaUyarisi{PatlatmaUyarisi::Dongu, k, {}, dongu(kitap_, k)});
    }

private:
    void sinirUyarisi(int kod, int bilesen)
    {
        uyari(PatlatmaUyarisi{PatlatmaUyarisi::SeviyeSiniri, kitap_.kod(kod), kitap_.kod(bilesen), {}});
    }
    // Each warning is kept once per run.
    void uyari(PatlatmaUyarisi u)
    {
        // The kind is part of the key, so an item can have both a cycle and a level warning. The
        // path is not, since it follows from the item.
        const QString anahtar =
            QString::number(int(u.tur)) + QLatin1Char('\n') + u.stokKodu + QLatin1Char('\n') + u.bilesen;
        if (uyariYeri_.contains(anahtar)) return;
        uyariYeri_.insert(anahtar);
        sonuc_.uyarilar.push_back(std::move(u));
    }

    const ReceteKitabi& kitap_;
    Patlatma& sonuc_;
    std::vector<bool> uyeler_;
    std::vector<KalemSinifi> siniflar_;
    std::unordered_map<qint64, std::unique_ptr<ReceteGenislemesi>> bellek_;
    QSet<QString> uyariYeri_;
};

} // namespace

Patlatma patlat(const ReceteKitabi& kitap, const std::vector<Talep>& talepler, int seviyeSiniri)
{
    Patlatma sonuc;
    if (seviyeSiniri <= 0) return sonuc;
    RecetePatlatici p(kitap, sonuc);
    // Each demand's expansion is worked out (or found) first, so the rows are written into room made once.
    std::vector<const ReceteGenislemesi*> genislemeler(talepler.size(), nullptr);
    size_t toplam = 0;
    for (size_t t = 0; t < talepler.size(); ++t) {
        const int kok = kitap.kodBul(talepler[t].stokKodu);
        // An unknown item or one without a recipe keeps its null entry, and the second loop skips
        // it.
        if (!kitap.recete(kok)) continue;
        // A demanded item on a cycle is reported, yet its own lines are still expanded; the walk
        // stops at semi-finished components that lie on a cycle.
        if (p.donguUyesi(kok)) p.donguUyarisi(kok);
        genislemeler[t] = &p.genisleme(kok, seviyeSiniri);
        toplam += genislemeler[t]->satirlar.size();
    }
    sonuc.satirlar.resize(toplam);
    // toplam is the exact sum of the rows written below, so the pointer ends at the end of the
    // vector. Both loops must therefore skip the same demands.
    PatlatmaSatiri* yaz = sonuc.satirlar.data();
    for (size_t t = 0; t < talepler.size(); ++t) {
        if (!genislemeler[t]) continue;
        const double d = talepler[t].miktar;
        // The cached rows are per unit, so demands for the same item share them: 6 per unit with a
        // demand of 10 gives 60. Rows stay grouped by demand, in the order given.
        for (const auto& s : genislemeler[t]->satirlar)
            *yaz++ = {int(t), s.kod, s.ustKod, short(s.seviye), s.sinif, s.birim * d};
    }
    return sonuc;
}

} // namespace kivra::uretim
