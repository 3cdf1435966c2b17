/*
 * Converts values between units of the same quantity by way of a common base unit. A table built
 * on first use gives each unit a factor to that base, with an offset or a reciprocal flag where a
 * plain factor isn't enough. A conversion looks up both names in the chosen quantity, takes the
 * value to the base with the first unit and from the base to the result with the second.
 * Quantities are addressed by their position in the table and units by their exact name, so the
 * sorted names handed out are also the lookup keys. A failure comes back as 0 with the ok flag
 * false.
 */
#include "UnitConverter.h"

#include <QCollator>
#include <QLocale>
#include <cmath>
#include <numbers>

namespace kivra::units
{

namespace
{

// Used for angles and angular speeds, and for luminance units such as the lambert, which is 1e4 /
// pi candela per square metre.
constexpr double kPi = std::numbers::pi;

// Describes a unit whose base value is value * factor + offset. The offset is in base units and is
// added after scaling: 25 °C becomes 25 * 1 + 273.15 = 298.15 K. Units that share their zero point
// with the base leave it at 0.
Unit lin(const char* name, double factor, double offset = 0)
{
    // The names hold letters outside ASCII, so the literals have to reach fromUtf8 as UTF-8 bytes;
    // any other encoding would garble both the shown name and the lookup key.
    return Unit{QString::fromUtf8(name), factor, offset, false};
}

// Describes a unit that falls as the base rises: the base value is factor / value. For litres per
// 100 km the factor is 100, so 5 l/100 km is 100 / 5 = 20 km/l, and the same division leads back
// from 20 to 5. No offset applies.
Unit rec(const char* name, double factor)
{
    return Unit{QString::fromUtf8(name), factor, 0, true};
}

Quantity q(const char* caption, QList<Unit> units)
{
    // The list was taken by value, so moving it on saves a second copy of the units.
    return Quantity{QString::fromUtf8(caption), std::move(units)};
}

// The position of an entry in the returned list is the index that unitNames and convert take, so
// inserting or reordering quantities changes what existing indices mean. Within a quantity, names
// must stay unique because findUnit stops at the first match. The order of units there doesn't
// matter, as unitNames sorts them.
QList<Quantity> build()
{
    // All lengths are in metres, so area and volume factors follow by multiplying: a cubic inch is
    // 0.0254 cubed, about 1.6387e-5 m³. Deriving them keeps related units consistent, with foot /
    // inch giving 12.
    constexpr double inch = 0.0254, foot = 0.3048, yard = 0.9144, mile = 1609.344;
    // Gallons are in cubic metres. The two systems divide them differently: the US fluid ounce is
    // 1/128 of its gallon, the imperial one 1/160. For miles per gallon, mile / 1000 gives
    // kilometres and the last / 1000 turns cubic metres into litres, so 1 US mpg is 1.609344 /
    // 3.785411784, about 0.4251 km/l.
    constexpr double usGallon = 3.785411784e-3, ukGallon = 4.54609e-3;
    // The number in kgf is also standard gravity, which is why it serves as the acceleration unit
    // g and as the pascals under one millimetre of water. Pressure divides force by area: lbf /
    // (inch * inch) is about 6894.76 Pa for one psi.
    constexpr double pound = 0.45359237, kgf = 9.80665, lbf = 4.4482216152605;
    // One value serves three quantities: joules for energy, newton metres for torque and, per
    // second, watts for power.
    constexpr double footPound = 1.3558179483314004;
    // Divisions in the table need a floating-point operand: 5.0 / 9 is about 0.5556, while 5 / 9
    // would be 0. Fahrenheit's offset is 0 °F in kelvin, about 255.37, so 32 °F gives 17.78 +
    // 255.37 = 273.15 K. The time units use different year lengths: twelve average months make
    // 31556952 s, the 365-day year 31536000 s. Storage units step by 1024, so a kilobit is 1024 /
    // 8 = 128 bytes.
    return {
        // Base: kelvin.
        q("Sıcaklık",
          {lin("Celsius (°C)", 1, 273.15), lin("Fahrenheit (°F)", 5.0 / 9, 459.67 * 5 / 9),
           lin("Kelvin (K)", 1), lin("Rankine (°R)", 5.0 / 9), lin("Réaumur (°Re)", 1.25, 273.15)}),
        // Base: metre.
        q("Uzaklık", {lin("Angstrom (Å)", 1e-10),
                      lin("Astronomik Birim (AU)", 1.495978707e11),
                      lin("Ayak (ft)", foot),
                      lin("Deniz Mili (nmi)", 1852),
                      lin("Desimetre (dm)", 0.1),
                      lin("Fathom", 1.8288),
                      lin("Furlong", 201.168),
                      lin("Hektometre (hm)", 100),
                      lin("Inç (in)", inch),
                      lin("Işık Yılı (ly)", 9.4607304725808e15),
                      lin("Kilometre (km)", 1000),
                      lin("Metre (m)", 1),
                      lin("Mikrometre (µm)", 1e-6),
                      lin("Mil (mi)", mile),
                      lin("Milimetre (mm)", 1e-3),
                      lin("Nanometre (nm)", 1e-9),
                      lin("Parsek (pc)", 3.0856775814913673e16),
                      lin("Santimetre (cm)", 0.01),
                      lin("Thou (mil)", inch / 1000),
                      lin("Yarda (yd)", yard)}),
        // Base: kilogram.
        q("Kütle", {lin("Grain (gr)", 6.479891e-5), lin("Gram (g)", 1e-3), lin("Karat (ct)", 2e-4),
                    lin("Kental (q)", 100), lin("Kilogram (kg)", 1), lin("Kısa Ton (ABD)", 2000 * pound),
                    lin("Libre (lb)", pound), lin("Mikrogram (µg)", 1e-9), lin("Miligram (mg)", 1e-6),
                    lin("Ons (oz)", pound / 16), lin("Stone (st)", 14 * pound), lin("Ton (t)", 1000),
                    lin("Troy Ons (ozt)", 0.0311034768), lin("Uzun Ton (İngiliz)", 2240 * pound)}),
        // Base: square metre.
        q("Alan", {lin("Akre (ac)", 4046.8564224), lin("Ar (a)", 100), lin("Ayak Kare (ft²)", foot * foot),
                   lin("Dönüm", 1000), lin("Hektar (ha)", 1e4), lin("Inç Kare (in²)", inch * inch),
                   lin("Kilometre Kare (km²)", 1e6), lin("Metre Kare (m²)", 1),
                   lin("Mil Kare (mi²)", mile * mile), lin("Milimetre Kare (mm²)", 1e-6),
                   lin("Santimetre Kare (cm²)", 1e-4), lin("Yarda Kare (yd²)", yard * yard)}),
        // Base: cubic metre.
        q("Volume", {lin("ABD Galonu (gal)", usGallon), lin("ABD Pint (pt)", usGallon / 8),
                     lin("ABD Quart (qt)", usGallon / 4), lin("ABD Sıvı Onsu (fl oz)", usGallon / 128),
                     lin("Ayak Küp (ft³)", foot * foot * foot), lin("Desilitre (dl)", 1e-4),
                     lin("Hektolitre (hl)", 0.1), lin("Inç Küp (in³)", inch * inch * inch),
                     lin("İngiliz Galonu (gal)", ukGallon), lin("İngiliz Pint (pt)", ukGallon / 8),
                     lin("İngiliz Sıvı Onsu (fl oz)", ukGallon / 160), lin("Litre (l)", 1e-3),
                     lin("Metre Küp (m³)", 1), lin("Mililitre (ml)", 1e-6), lin("Milimetre Küp (mm³)", 1e-9),
                     lin("Santilitre (cl)", 1e-5), lin("Santimetre Küp (cm³)", 1e-6),
                     lin("Varil (petrol)", 42 * usGallon), lin("Yarda Küp (yd³)", yard * yard * yard)}),
        // Base: pascal.
        q("Basınç", {lin("Atmosfer (atm)", 101325), lin("Bar", 1e5), lin("Hektopaskal (hPa)", 100),
                     lin("Inç Civa (inHg)", 3386.389), lin("Inç Su (inH2O)", 249.08891),
                     lin("Kilogram-kuvvet/cm² (at)", kgf * 1e4), lin("Kilopaskal (kPa)", 1e3),
                     lin("Megapaskal (MPa)", 1e6), lin("Milibar (mbar)", 100),
                     lin("Milimetre Civa (mmHg)", 133.322387415), lin("Milimetre Su (mmH2O)", kgf),
                     lin("Newton/mm²", 1e6), lin("Paskal (Pa)", 1), lin("Psi (lbf/in²)", lbf / (inch * inch)),
                     lin("Torr", 101325.0 / 760)}),
        // Base: metre per second.
        q("Hız", {lin("Ayak/dakika (ft/min)", foot / 60), lin("Ayak/saniye (ft/s)", foot),
                  lin("Işık Hızı (c)", 299792458), lin("Kilometre/saat (km/h)", 1 / 3.6),
                  lin("Knot (kn)", 1852.0 / 3600), lin("Mach (deniz seviyesi)", 340.29),
                  lin("Metre/dakika (m/min)", 1.0 / 60), lin("Metre/saniye (m/s)", 1),
                  lin("Mil/saat (mph)", mile / 3600), lin("Santimetre/saniye (cm/s)", 0.01)}),
        // Base: metre per second squared.
        q("Ivme", {lin("Ayak/saniye² (ft/s²)", foot), lin("Gal (cm/s²)", 0.01),
                   lin("Inç/saniye² (in/s²)", inch), lin("Kilometre/saat/saniye", 1 / 3.6),
                   lin("Metre/saniye² (m/s²)", 1), lin("Yerçekimi İvmesi (g)", kgf)}),
        // Base: newton.
        q("Kuvvet", {lin("Dyne (dyn)", 1e-5), lin("Kilogram-kuvvet (kgf)", kgf), lin("Kilonewton (kN)", 1e3),
                     lin("Meganewton (MN)", 1e6), lin("Newton (N)", 1), lin("Ons-kuvvet (ozf)", lbf / 16),
                     lin("Pound-kuvvet (lbf)", lbf), lin("Poundal (pdl)", 0.138254954376),
                     lin("Ton-kuvvet (tf)", kgf * 1000)}),
        // Base: joule.
        q("Enerji",
          {lin("Beygir Gücü-saat (hph)", 2684519.537696173), lin("BTU", 1055.05585262),
           lin("Elektronvolt (eV)", 1.602176634e-19), lin("Erg", 1e-7), lin("Foot-pound (ft·lbf)", footPound),
           lin("Joule (J)", 1), lin("Kalori (cal)", 4.184), lin("Kilojoule (kJ)", 1e3),
           lin("Kilokalori (kcal)", 4184), lin("Kilowatt-saat (kWh)", 3.6e6), lin("Megajoule (MJ)", 1e6),
           lin("Therm", 105505585.262), lin("Watt-saat (Wh)", 3600)}),
        // Base: watt.
        q("Güç",
          {lin("Beygir Gücü (hp, mekanik)", 745.69987158227022), lin("Beygir Gücü (PS, metrik)", 735.49875),
           lin("BTU/saat", 0.29307107017), lin("Foot-pound/saniye", footPound), lin("Kilokalori/saat", 1.163),
           lin("Kilowatt (kW)", 1e3), lin("Megawatt (MW)", 1e6), lin("Miliwatt (mW)", 1e-3),
           lin("Ton Soğutma", 3516.8528420667), lin("Watt (W)", 1)}),
        // Base: kilometres per litre.
        q("Yakıt Tüketimi", {lin("Kilometre/litre (km/l)", 1), rec("Litre/100 km", 100), rec("Litre/km", 1),
                             lin("Mil/galon (ABD)", mile / 1000 / usGallon / 1000),
                             lin("Mil/galon (İngiliz)", mile / 1000 / ukGallon / 1000)}),
        // Base: cubic metres per second.
        q("Akış",
          {lin("ABD Galonu/dakika", usGallon / 60), lin("ABD Galonu/saat", usGallon / 3600),
           lin("Ayak Küp/dakika (cfm)", foot * foot * foot / 60), lin("Ayak Küp/saniye", foot * foot * foot),
           lin("İngiliz Galonu/dakika", ukGallon / 60), lin("Litre/dakika", 1e-3 / 60),
           lin("Litre/saat", 1e-3 / 3600), lin("Litre/saniye", 1e-3), lin("Metre Küp/dakika", 1.0 / 60),
           lin("Metre Küp/saat", 1.0 / 3600), lin("Metre Küp/saniye", 1)}),
        // Base: kilograms per second.
        q("Akış (Kütle)",
          {lin("Gram/saniye", 1e-3), lin("Kilogram/dakika", 1.0 / 60), lin("Kilogram/saat", 1.0 / 3600),
           lin("Kilogram/saniye", 1), lin("Libre/dakika", pound / 60), lin("Libre/saat", pound / 3600),
           lin("Libre/saniye", pound), lin("Ton/gün", 1000.0 / 86400), lin("Ton/saat", 1000.0 / 3600)}),
        // Base: newton metre.
        q("Torque",
          {lin("Dyne-santimetre", 1e-7), lin("Kilogram-kuvvet santimetre", kgf / 100),
           lin("Kilogram-kuvvet metre", kgf), lin("Kilonewton metre", 1e3), lin("Newton metre (N·m)", 1),
           lin("Ons-kuvvet inç", lbf / 16 * inch), lin("Pound-kuvvet ayak (lbf·ft)", footPound),
           lin("Pound-kuvvet inç (lbf·in)", lbf * inch)}),
        // Base: becquerel.
        q("Radioactivity",
          {lin("Becquerel (Bq)", 1), lin("Curie (Ci)", 3.7e10), lin("Dakikada Bozunma (dpm)", 1.0 / 60),
           lin("Gigabecquerel (GBq)", 1e9), lin("Kilobecquerel (kBq)", 1e3), lin("Megabecquerel (MBq)", 1e6),
           lin("Mikrocurie (µCi)", 3.7e4), lin("Milicurie (mCi)", 3.7e7), lin("Rutherford (Rd)", 1e6)}),
        // Base: radian.
        q("Angles", {lin("Açı Dakikası (')", kPi / 10800), lin("Açı Saniyesi (\")", kPi / 648000),
                     lin("Derece (°)", kPi / 180), lin("Grad (gon)", kPi / 200), lin("Kadran", kPi / 2),
                     lin("Miliradyan (mrad)", 1e-3), lin("Radyan (rad)", 1), lin("Tur", 2 * kPi)}),
        // Base: second.
        q("Zaman", {lin("Ay (ortalama)", 2629746), lin("Dakika (min)", 60), lin("Gün (d)", 86400),
                    lin("Hafta", 604800), lin("Mikrosaniye (µs)", 1e-6), lin("Milisaniye (ms)", 1e-3),
                    lin("Nanosaniye (ns)", 1e-9), lin("Saat (h)", 3600), lin("Saniye (s)", 1),
                    lin("Yıl (365 gün)", 31536000), lin("Yüzyıl", 3155760000.0)}),
        // Base: lux.
        q("Aydınlatma",
          {lin("Foot-candle (fc)", 1 / (foot * foot)), lin("Lümen/ayak kare", 1 / (foot * foot)),
           lin("Lümen/metre kare", 1), lin("Lüks (lx)", 1), lin("Nox", 1e-3), lin("Fot (ph)", 1e4)}),
        // Base: candela.
        q("Luminous Intensity",
          {lin("Hefner Mumu", 0.903), lin("Kandela (cd)", 1), lin("Kilokandela (kcd)", 1e3),
           lin("Milikandela (mcd)", 1e-3), lin("Uluslararası Mum", 1.01936)}),
        // Base: candela per square metre.
        q("Parlaklık",
          {lin("Apostilb (asb)", 1 / kPi), lin("Foot-lambert (fL)", 1 / kPi / (foot * foot)),
           lin("Kandela/ayak kare", 1 / (foot * foot)), lin("Kandela/inç kare", 1 / (inch * inch)),
           lin("Kandela/metre kare (nit)", 1), lin("Lambert (L)", 1e4 / kPi), lin("Stilb (sb)", 1e4)}),
        // Base: lumen.
        q("Luminous Flux", {lin("Kandela Steradyan (cd·sr)", 1), lin("Kilolümen (klm)", 1e3),
                            lin("Lümen (lm)", 1), lin("Mililümen (mlm)", 1e-3), lin("Watt (555 nm)", 683)}),
        // Base: radian per second.
        q("Açısal Hız",
          {lin("Derece/dakika", kPi / 10800), lin("Derece/saniye", kPi / 180),
           lin("Devir/dakika (rpm)", 2 * kPi / 60), lin("Devir/saat", 2 * kPi / 3600),
           lin("Devir/saniye", 2 * kPi), lin("Radyan/dakika", 1.0 / 60), lin("Radyan/saniye", 1)}),
        // Base: kilogram per cubic metre.
        q("Yoğunluk", {lin("Gram/litre (g/l)", 1), lin("Gram/mililitre (g/ml)", 1e3),
                       lin("Gram/santimetre küp (g/cm³)", 1e3), lin("Kilogram/litre (kg/l)", 1e3),
                       lin("Kilogram/metre küp (kg/m³)", 1), lin("Libre/ABD galonu", pound / usGallon),
                       lin("Libre/ayak küp (lb/ft³)", pound / (foot * foot * foot)),
                       lin("Libre/inç küp (lb/in³)", pound / (inch * inch * inch)),
                       lin("Miligram/litre (mg/l)", 1e-3), lin("Ton/metre küp (t/m³)", 1e3)}),
        // Base: byte.
        q("Bilgisayar Depo",
          {lin("Bayt (B)", 1), lin("Bit (b)", 0.125), lin("Gigabayt (GB)", 1073741824.0),
           lin("Gigabit (Gb)", 1073741824.0 / 8), lin("Kilobayt (KB)", 1024), lin("Kilobit (Kb)", 128),
           lin("Megabayt (MB)", 1048576), lin("Megabit (Mb)", 131072), lin("Nibble", 0.5),
           lin("Petabayt (PB)", 1125899906842624.0), lin("Terabayt (TB)", 1099511627776.0)}),
    };
}

// Matches the whole name exactly, including case and the symbol in brackets, and returns null when
// nothing fits. The pointer leads into the quantity's own list, so it lives only as long as that
// list; convert passes entries of the static table.
const Unit* findUnit(const Quantity& quantity, const QString& name)
{
    for (const Unit& u : quantity.units)
        if (u.name == name) return &u;
    return nullptr;
}

} // namespace

const QList<Quantity>& quantities()
{
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay valid between calls. C++ runs this initialisation once even when several threads arrive
    // together.
    static const QList<Quantity> all = build();
    return all;
}

QStringList unitNames(int quantity)
{
    // An index outside the table gives an empty list, where at() would otherwise assert or read
    // out of bounds.
    if (quantity < 0 || quantity >= quantities().size()) return {};
    QStringList names;
    for (const Unit& u : quantities().at(quantity).units)
        names << u.name;
    // Plain QString order goes by character code and would put "İngiliz Galonu (gal)" after "Yarda
    // Küp (yd³)". The Turkish collator places such letters where a Turkish reader looks for them.
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    return names;
}

double convert(int quantity, const QString& from, const QString& to, double value, bool* ok)
{
    // Set to false up front so that each early return below reports failure; only the end of the
    // function turns it true.
    if (ok) *ok = false;
    if (quantity < 0 || quantity >= quantities().size()) return 0;
    const Quantity& qty = quantities().at(quantity);
    const Unit* a = findUnit(qty, from);
    const Unit* b = findUnit(qty, to);
    if (!a || !b) return 0;
    double base;
    if (a->reciprocal) {
        // Zero litres per 100 km has no finite value in kilometres per litre, so this fails
        // instead of dividing by zero.
        if (value == 0) return 0;
        base = a->factor / value;
    } else {
        base = value * a->factor + a->offset;
    }
    double result;
    if (b->reciprocal) {
        // The same limit on the way out: 0 km/l can't be expressed as litres per distance.
        if (base == 0) return 0;
        result = b->factor / base;
    } else {
        // Undoes the linear step in reverse order, taking the offset off before dividing by the
        // factor. Dividing first would scale the offset too.
        result = (base - b->offset) / b->factor;
    }
    // Catches an infinite or NaN input and a product that overflows the range of double, so ok is
    // true only for a finite result.
    if (!std::isfinite(result)) return 0;
    if (ok) *ok = true;
    return result;
}

} // namespace kivra::units
