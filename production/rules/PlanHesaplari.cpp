#include "PlanHesaplari.h"

namespace kivra::uretim
{

std::optional<double> planHedefSuresi(double miktar, double saatlikKapasite)
{
    if (saatlikKapasite == 0) return std::nullopt;
    return miktar / (saatlikKapasite / 60);
}

double planMalzemeMiktari(double satirMiktari, double receteMiktari, double planMiktari)
{
    return receteMiktari > 0 ? satirMiktari / receteMiktari * planMiktari : 0;
}

PlanReceteSatiri planMalzemesi(const PlanReceteSatiri& satir, double receteMiktari, double planMiktari)
{
    PlanReceteSatiri m = satir;
    m.miktar = planMalzemeMiktari(satir.miktar, receteMiktari, planMiktari);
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
    p.miktar = planMalzemeMiktari(op.saatlikKapasite, receteMiktari, planMiktari);
    p.maliyet = planMalzemeMiktari(op.birimMaliyet, receteMiktari, planMiktari);
    p.hedefSure = planHedefSuresi(planMiktari, op.saatlikKapasite);
    return p;
}

} // namespace kivra::uretim
