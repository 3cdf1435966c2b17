#pragma once
#include <QString>
#include <optional>

// What a production plan (shipment or semi-finished) takes from its item's recipe: materials with their
// mix columns and operations scaled to the plan quantity, with cost and target minutes. The plan triggers
// of the database write the same values when a plan is saved.
namespace kivra::uretim
{

// A recipe line as a plan reads it, with its mix columns.
struct PlanReceteSatiri {
    QString stokKodu, birim;
    double miktar = 0;
    QString karisimKodu;
    int karisimOrani = 0;
    int oranDahil = 0;
};

// A recipe operation: its hourly capacity and unit cost.
struct PlanReceteOperasyonu {
    QString operasyonKodu, paraBirimi, makinaKodu;
    double saatlikKapasite = 0;
    double birimMaliyet = 0;
};

struct PlanOperasyonu {
    QString operasyonKodu, paraBirimi, makinaKodu;
    double birimMaliyet = 0;
    double maliyet = 0;
    double miktar = 0;
    double saatlikKapasite = 0;
    std::optional<double> hedefSure; // none for a capacity of 0
};

// A line of a plan: the recipe line scaled (line quantity / recipe quantity x plan quantity), its mix
// columns as they stand.
PlanReceteSatiri planMalzemesi(const PlanReceteSatiri& satir, double receteMiktari, double planMiktari);

// An operation of a plan: quantity capacity / recipe quantity x plan quantity, cost unit cost / recipe
// quantity x plan quantity, and the plan quantity's target minutes.
PlanOperasyonu planOperasyonu(const PlanReceteOperasyonu& op, double receteMiktari, double planMiktari);

} // namespace kivra::uretim
