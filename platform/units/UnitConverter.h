#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace kivra::units
{

// One unit of a quantity. A linear unit gives the quantity's base value as value * factor + offset;
// a reciprocal unit (litres per 100 km against kilometres per litre) as factor / value.
struct Unit {
    QString name;
    double factor = 1;
    double offset = 0;
    bool reciprocal = false;
};

// A measurable quantity with its caption in the converter and its units.
struct Quantity {
    QString caption;
    QList<Unit> units;
};

// The 25 quantities of the converter, in tab order: temperature, distance, mass, area, volume,
// pressure, velocity, acceleration, force, energy, power, fuel consumption, volume flow, mass flow,
// torque, radioactivity, angle, time, illuminance, luminous intensity, luminance, luminous flux,
// angular velocity, density, computer storage.
const QList<Quantity>& quantities();

// Unit names of a quantity sorted alphabetically (Turkish collation); empty for an unknown index.
QStringList unitNames(int quantity);

// Converts a value of a quantity between two of its units. ok is false for an unknown quantity or
// unit and for a value a reciprocal unit cannot take (zero).
double convert(int quantity, const QString& from, const QString& to, double value, bool* ok = nullptr);

} // namespace kivra::units
