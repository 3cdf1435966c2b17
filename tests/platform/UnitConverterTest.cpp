/*
 * Checks unit conversion and the pocket calculator through their public calls. A quantity is
 * chosen by its index and a unit by its name, so the captions, the table of known results and the
 * round trips rest on one numbering. convert reports a refusal through its last argument. The
 * calculator is driven by characters or Key values and read back through its display and memory.
 */
#include "platform/units/UnitConverter.h"
#include "platform/calculator/Calculator.h"

#include <QCollator>
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

using namespace kivra::units;

namespace
{

// kategori is the position in quantities(), and both units must belong to it, as convert refuses a
// unit of another quantity.
struct Donusum {
    int kategori;
    const char* from;
    const char* to;
    double value;
    double expected;
};

// One known conversion in every quantity, in tab order.
const Donusum kTablo[] = {
    {0, "Celsius (°C)", "Fahrenheit (°F)", 100, 212},
    {0, "Fahrenheit (°F)", "Celsius (°C)", -40, -40},
    {0, "Celsius (°C)", "Kelvin (K)", 0, 273.15},
    {1, "Mil (mi)", "Kilometre (km)", 1, 1.609344},
    {1, "Inç (in)", "Santimetre (cm)", 10, 25.4},
    {2, "Libre (lb)", "Kilogram (kg)", 1, 0.45359237},
    {2, "Ton (t)", "Gram (g)", 1.5, 1.5e6},
    {3, "Hektar (ha)", "Dönüm", 1, 10},
    {4, "ABD Galonu (gal)", "Litre (l)", 1, 3.785411784},
    {5, "Atmosfer (atm)", "Bar", 1, 1.01325},
    {5, "Bar", "Psi (lbf/in²)", 1, 14.503773773},
    {6, "Kilometre/saat (km/h)", "Metre/saniye (m/s)", 36, 10},
    {7, "Yerçekimi İvmesi (g)", "Metre/saniye² (m/s²)", 1, 9.80665},
    {8, "Kilogram-kuvvet (kgf)", "Newton (N)", 2, 19.6133},
    {9, "Kilowatt-saat (kWh)", "Kilojoule (kJ)", 1, 3600},
    {9, "Kilokalori (kcal)", "Kilojoule (kJ)", 1, 4.184},
    {10, "Beygir Gücü (PS, metrik)", "Watt (W)", 1, 735.49875},
    {11, "Litre/100 km", "Kilometre/litre (km/l)", 5, 20},
    {11, "Kilometre/litre (km/l)", "Litre/100 km", 12.5, 8},
    {12, "Metre Küp/saat", "Litre/saniye", 3.6, 1},
    {13, "Kilogram/saat", "Kilogram/saniye", 3600, 1},
    {14, "Kilogram-kuvvet metre", "Newton metre (N·m)", 1, 9.80665},
    {15, "Curie (Ci)", "Gigabecquerel (GBq)", 1, 37},
    {16, "Derece (°)", "Radyan (rad)", 180, 3.14159265358979},
    {17, "Gün (d)", "Saat (h)", 2, 48},
    {18, "Foot-candle (fc)", "Lüks (lx)", 1, 10.7639104167},
    {19, "Kilokandela (kcd)", "Kandela (cd)", 1, 1000},
    {20, "Foot-lambert (fL)", "Kandela/metre kare (nit)", 1, 3.42625909964},
    {21, "Kilolümen (klm)", "Lümen (lm)", 2, 2000},
    {22, "Devir/dakika (rpm)", "Radyan/saniye", 60, 6.28318530718},
    {23, "Gram/santimetre küp (g/cm³)", "Kilogram/metre küp (kg/m³)", 1, 1000},
    {24, "Megabayt (MB)", "Kilobayt (KB)", 1, 1024},
    {24, "Bayt (B)", "Bit (b)", 1, 8},
};

} // namespace

TEST(UnitConverter, TwentyFiveQuantitiesInTabOrder)
{
    const QStringList captions{"Sıcaklık",       "Uzaklık",       "Kütle",      "Alan",
                               "Volume",         "Basınç",        "Hız",        "Ivme",
                               "Kuvvet",         "Enerji",        "Güç",        "Yakıt Tüketimi",
                               "Akış",           "Akış (Kütle)",  "Torque",     "Radioactivity",
                               "Angles",         "Zaman",         "Aydınlatma", "Luminous Intensity",
                               "Parlaklık",      "Luminous Flux", "Açısal Hız", "Yoğunluk",
                               "Bilgisayar Depo"};
    ASSERT_EQ(quantities().size(), 25);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(quantities().at(i).caption, captions.at(i)) << i;
    // 25 is the first index past the end; an index outside the list gives no names.
    EXPECT_TRUE(unitNames(25).isEmpty());
    EXPECT_TRUE(unitNames(-1).isEmpty());
}

TEST(UnitConverter, KnownConversionsPerCategory)
{
    for (const Donusum& d : kTablo) {
        SCOPED_TRACE(std::string(d.from) + " -> " + d.to);
        bool ok = false;
        const double r =
            convert(d.kategori, QString::fromUtf8(d.from), QString::fromUtf8(d.to), d.value, &ok);
        ASSERT_TRUE(ok);
        // The margin grows with the result, about 2.1e-7 for 212, and the fixed 1e-9 keeps it
        // above zero for tiny values. The -40 row needs std::abs, or its margin would be negative.
        EXPECT_NEAR(r, d.expected, std::abs(d.expected) * 1e-9 + 1e-9);
    }
}

TEST(UnitConverter, EveryUnitRoundTripsAndListsAreSorted)
{
    // Turkish order puts Ç right after C, so a plain code-point comparison would not match the
    // lists.
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (int k = 0; k < quantities().size(); ++k) {
        SCOPED_TRACE(quantities().at(k).caption.toStdString());
        const QStringList names = unitNames(k);
        ASSERT_GE(names.size(), 5);
        // convert is given a unit by its name alone, so two equal names in one quantity could not
        // be told apart.
        EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << "unit names are unique";
        for (int i = 1; i < names.size(); ++i)
            EXPECT_LE(collator.compare(names.at(i - 1), names.at(i)), 0) << names.at(i).toStdString();
        for (const QString& a : names) {
            bool ok = false;
            EXPECT_NEAR(convert(k, a, a, 7.25, &ok), 7.25, 1e-9);
            for (const QString& b : names) {
                // The value is not 0 because a reciprocal unit refuses zero. For example, 3.5
                // litres per 100 km becomes about 28.57 km per litre and must return to 3.5.
                const double there = convert(k, a, b, 3.5, &ok);
                ASSERT_TRUE(ok) << a.toStdString() << " -> " << b.toStdString();
                EXPECT_NEAR(convert(k, b, a, there, &ok), 3.5, 1e-9)
                    << a.toStdString() << " <-> " << b.toStdString();
            }
        }
    }
}

TEST(UnitConverter, RefusesUnknownUnitsAndZeroForAReciprocalUnit)
{
    bool ok = true;
    // Libre belongs to quantity 2, so it is unknown within quantity 1.
    convert(1, QStringLiteral("Metre (m)"), QStringLiteral("Libre (lb)"), 1, &ok);
    EXPECT_FALSE(ok);
    // This conversion is 100 / value, as in 100 / 5 = 20, so zero has no result.
    convert(11, QStringLiteral("Litre/100 km"), QStringLiteral("Kilometre/litre (km/l)"), 0, &ok);
    EXPECT_FALSE(ok);
    // Both names exist in quantity 1, but 30 is past the last index, 24.
    convert(30, QStringLiteral("Metre (m)"), QStringLiteral("Metre (m)"), 1, &ok);
    EXPECT_FALSE(ok);
}

TEST(Calculator, SequencesOfKeys)
{
    struct Durum {
        const char* keys;
        const char* display;
    };
    // With +, % takes a share of the left operand: 10% of 200 is 20, giving 220. r is the square
    // root, i the reciprocal, n changes the sign, < drops the last digit and E clears the entry,
    // so 7E3+1 gives 4.
    const Durum durumlar[] = {
        {"2+3=", "5"},       {"2+3*4=", "20"}, // left to right, as on a pocket calculator
        {"2+3==", "8"},                        // "=" repeats the last operation
        {"0,1+0,2=", "0,3"}, {"200+10%=", "220"},
        {"200*10%=", "20"},  {"9r", "3"},
        {"4i", "0,25"},      {"12<<3", "3"},
        {"5n+2=", "-3"},     {"7E3+1=", "4"},
        {"10/0=", "Hata"},   {"10/0=5+1=", "Hata"}, // stays in error until C
        {"10/0=C4", "4"},    {"1,5,5", "1,55"},     // a second decimal point is ignored
        {"0000", "0"},       {"99999999999999999999", "9999999999999999"}, // at most 16 digits
    };
    for (const Durum& d : durumlar) {
        // Each row gets a new calculator, since an error or a pending operation would otherwise
        // carry over.
        kivra::calculator::Calculator c;
        c.type(QString::fromUtf8(d.keys));
        EXPECT_EQ(c.display().toStdString(), d.display) << d.keys;
    }
}

TEST(Calculator, MemoryKeepsOneNumber)
{
    using Key = kivra::calculator::Calculator::Key;
    kivra::calculator::Calculator c;
    c.type(QStringLiteral("12"));
    c.press(Key::MemoryAdd);
    // Digits after a memory key start a new number, 5 and not 125, so the memory holds 12 - 5 = 7.
    c.type(QStringLiteral("5"));
    c.press(Key::MemorySubtract);
    EXPECT_TRUE(c.hasMemory());
    // C clears the calculation but leaves the memory.
    c.type(QStringLiteral("C"));
    EXPECT_DOUBLE_EQ(c.memory(), 7);
    c.press(Key::MemoryRecall);
    c.type(QStringLiteral("*2="));
    EXPECT_EQ(c.display(), QStringLiteral("14"));
    c.press(Key::MemoryClear);
    EXPECT_FALSE(c.hasMemory());
}
