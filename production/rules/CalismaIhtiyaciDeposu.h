#pragma once
#include "CalismaIhtiyaci.h"

// The database side of a planning run's requirement: the calculation and the purchase worksheet, each
// rebuilt whole in one unit of work.
namespace kivra::uretim
{

// A calculation of a run: the open order quantities (ordered - shipped) become the run's starting
// quantities (SATINSTOK) and calismaIhtiyaci() of them its tree (SATINALMAGEREKEN); whatever an earlier
// calculation of the run wrote is replaced. On failure nothing changed and `hata` says why.
struct CalismaHesabi {
    bool tamam = false;
    int baslangicSayisi = 0;
    int dugumSayisi = 0;
    std::vector<PatlatmaUyarisi> uyarilar;
    QString hata;
};
CalismaHesabi calismaIhtiyaciHesapla(const QString& baglanti, int planId);

// The purchase worksheet of a run rebuilt from its material totals (SP_SATMALZEMELISTE): one row per
// material with its total need and unit, the supplier when the price lists name exactly one. The number
// of rows written, -1 on a refusal (nothing changed; *hata says why).
int calismaSatinalmaDoldur(const QString& baglanti, int planId, QString* hata = nullptr);

} // namespace kivra::uretim
