/*
 * Collects ribbon entries in any order of registration and hands them out sorted. Calls go from
 * grup() to altMenu() to the button methods; each returns a reference, so several callers can fill
 * one menu. Equal numbers keep the order of registration. The pointers from gruplar() and
 * altMenuler() point into these objects and must not outlive them.
 */
#include "SeritKayitlari.h"

#include <algorithm>

SeritAltMenusu& SeritAltMenusu::ekle(const SeritDugmesi& dugme)
{
    SeritDugmesi d = dugme;
    d.yer = yer_;
    // Finds the first button with a greater place, so a new one follows its equals: into places 0,
    // 10, 20 another 10 goes before the 20.
    const auto sonra = std::upper_bound(dugmeler_.begin(), dugmeler_.end(), d.yer,
                                        [](int yer, const SeritDugmesi& b) { return yer < b.yer; });
    dugmeler_.insert(sonra, d);
    return *this;
}

SeritAltMenusu& SeritAltMenusu::dugme(const QString& baslik, int tag, int kod)
{
    SeritDugmesi d;
    d.baslik = baslik;
    d.tag = tag;
    d.kod = kod;
    return ekle(d);
}

SeritAltMenusu& SeritAltMenusu::pencere(const QString& baslik, const QString& sinif, bool aktifKontrol)
{
    SeritDugmesi d;
    d.baslik = baslik;
    d.pencere = sinif;
    d.aktifKontrol = aktifKontrol;
    return ekle(d);
}

SeritAltMenusu& SeritAltMenusu::bos(const QString& baslik, int tag)
{
    SeritDugmesi d;
    d.baslik = baslik;
    d.tag = tag;
    return ekle(d);
}

SeritAltMenusu& SeritGrubu::altMenu(const QString& kimlik, const QString& baslik, int sira)
{
    for (auto& m : altMenuler_)
        if (m.kimlik == kimlik) return m;
    // A deque growing at its end leaves references handed out earlier valid.
    return altMenuler_.emplace_back(kimlik, baslik, sira);
}

QList<const SeritAltMenusu*> SeritGrubu::altMenuler() const
{
    QList<const SeritAltMenusu*> liste;
    for (const auto& m : altMenuler_)
        liste << &m;
    std::stable_sort(liste.begin(), liste.end(), [](auto* a, auto* b) { return a->sira < b->sira; });
    return liste;
}

void SeritKayitlari::sekme(const QString& ad, int sira)
{
    sekmeler_ << qMakePair(sira, ad);
}

SeritGrubu& SeritKayitlari::grup(const QString& sekme, const QString& kimlik, const QString& baslik, int sira,
                                 bool gizli)
{
    // The identity alone decides: a repeated call gets the first group, whatever tab, caption or
    // number it passes.
    for (auto& g : gruplar_)
        if (g.kimlik == kimlik) return g;
    // An unregistered tab is added here, numbered one above the entry added last (10 gives 11), or
    // 0 if there is none.
    if (std::none_of(sekmeler_.cbegin(), sekmeler_.cend(), [&](const auto& s) { return s.second == sekme; }))
        sekmeler_ << qMakePair(sekmeler_.isEmpty() ? 0 : sekmeler_.last().first + 1, sekme);
    return gruplar_.emplace_back(sekme, kimlik, baslik, sira, gizli);
}

QStringList SeritKayitlari::sekmeler() const
{
    auto sirali = sekmeler_;
    std::stable_sort(sirali.begin(), sirali.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList adlar;
    // A name registered twice keeps the place of its lowest number.
    for (const auto& s : sirali)
        if (!adlar.contains(s.second)) adlar << s.second;
    return adlar;
}

QList<const SeritGrubu*> SeritKayitlari::gruplar(const QString& sekme) const
{
    QList<const SeritGrubu*> liste;
    for (const auto& g : gruplar_)
        if (g.sekme == sekme) liste << &g;
    std::stable_sort(liste.begin(), liste.end(), [](auto* a, auto* b) { return a->sira < b->sira; });
    return liste;
}
