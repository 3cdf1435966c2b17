/*
 * Scales a single recipe line or operation to a plan quantity and returns a new value, leaving the
 * recipe's own data untouched.
 */
#include "PlanHesaplari.h"

#include "UretimKayitKurallari.h"

namespace kivra::uretim
{

PlanReceteSatiri planMalzemesi(const PlanReceteSatiri& satir, double receteMiktari, double planMiktari)
{
    PlanReceteSatiri m = satir;
    m.miktar = olcekle(satir.miktar, receteMiktari, planMiktari);
    return m;
}

PlanOperasyonu planOperasyonu(const PlanReceteOperasyonu& op, double receteMiktari, double planMiktari)
{
    PlanOperasyonu p;
    p.operasyonKodu = op.operasyonKodu;
    p.paraBirimi = op.paraBirimi;
    p.makinaKodu = op.makinaKodu;
    p.birimMaliyet = op.birimMaliyet;
    p.saatlikKapasite = op.saatlikKapasite;
    // The scaled capacity becomes the plan quantity, while saatlikKapasite keeps the hourly figure
    // that hedefSure needs: 120 for a recipe of 10 becomes 600 for a plan of 50.
    p.miktar = olcekle(op.saatlikKapasite, receteMiktari, planMiktari);
    p.maliyet = olcekle(op.birimMaliyet, receteMiktari, planMiktari);
    p.hedefSure = hedefSure(planMiktari, op.saatlikKapasite);
    return p;
}

} // namespace kivra::uretim
