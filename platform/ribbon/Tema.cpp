/*
 * Holds the colour tables of the ribbon and turns them into schemes, palettes and style sheets. A
 * table row gives a few base colours, from which renkSemasi derives the rest with separate rules
 * for dark and light looks; palet and kaplamaStili work from that result. Names are matched
 * exactly, including case. The toolbar styles are a separate table addressed by number, whose
 * colour strings go straight into the sheet.
 */
#include "Tema.h"

#include <array>

namespace kivra::ribbon
{

namespace
{

// One look: accent colour, page gradient, dark or light.
struct Taban {
    const char* ad;
    const char* vurgu;
    const char* ust;
    const char* alt;
    // Picks the dark or the light branch in renkSemasi, palet and kaplamaStili.
    bool koyu;
};

// The first row is the fallback for unknown names, so "Blue" has to stay there. Row order is also
// the order of the name lists. Keep the array size equal to the number of rows: a larger size
// would compile and leave rows with null names at the end.
constexpr std::array<Taban, 23> kTabanlar{{
    {"Blue", "#2b579a", "#f5f8fc", "#dfe8f5", false},
    {"Black", "#3c3c3c", "#4a4a4a", "#2e2e2e", true},
    {"Silver", "#6d7b8d", "#f7f8fa", "#e3e6eb", false},
    {"Caramel", "#a0662f", "#fbf5ec", "#ecdcc4", false},
    {"Coffee", "#6f4e37", "#f6efe8", "#e0cfc0", false},
    {"DarkSide", "#1f6f8b", "#3a3f44", "#25292d", true},
    {"GlassOceans", "#1d7ea8", "#eef8fc", "#cbe7f3", false},
    {"iMaginary", "#7a5aa6", "#faf7fd", "#e8e0f2", false},
    {"Lilian", "#9b5f9e", "#fcf6fc", "#efdff0", false},
    {"LiquidSky", "#2f8fd8", "#f2f9ff", "#d4e9fb", false},
    {"LondonLiquidSky", "#4b6f8f", "#f3f6f9", "#d9e2ea", false},
    {"McSkin", "#58627a", "#f6f7f9", "#dfe2e8", false},
    {"MoneyTwins", "#3f7f5f", "#f3f9f5", "#d8ebdf", false},
    {"Office2007Black", "#2f2f33", "#e9eaec", "#c9cbcf", false},
    {"Office2007Blue", "#15428b", "#eaf2fd", "#c4daf5", false},
    {"Office2007Green", "#3d7b3a", "#eff7ee", "#cfe5cc", false},
    {"Office2007Pink", "#b0457a", "#fdf1f7", "#f1d0e1", false},
    {"Office2007Silver", "#5c6673", "#f4f5f7", "#d9dde3", false},
    {"Pumpkin", "#c2571a", "#fff5ec", "#f6d8bd", false},
    {"Stardust", "#4c5a8a", "#f4f5fb", "#d9ddef", false},
    {"Valentine", "#b3263e", "#fff3f5", "#f5d0d7", false},
    {"Xmas2008Blue", "#1e5aa8", "#f1f6fd", "#cadcf3", false},
    {"UserSkin", "#506070", "#f7f7f7", "#e4e4e4", false},
}};

const Taban& taban(const QString& name)
{
    for (const auto& t : kTabanlar)
        if (name == QLatin1String(t.ad)) return t;
    return kTabanlar[0];
}

// Tells a real match from the fallback, which the result of taban() alone does not show.
bool bilinen(const QString& name)
{
    for (const auto& t : kTabanlar)
        if (name == QLatin1String(t.ad)) return true;
    return false;
}

QString css(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

} // namespace

RenkSemasi renkSemasi(const QString& name)
{
    const Taban& t = taban(name);
    RenkSemasi s;
    // Takes the name from the table row and not from the argument, so an unknown name is reported
    // as "Blue", which is also what Ribbon::saveLayout then stores.
    s.ad = QLatin1String(t.ad);
    s.vurgu = QColor(QLatin1String(t.vurgu));
    s.sayfaUst = QColor(QLatin1String(t.ust));
    s.sayfaAlt = QColor(QLatin1String(t.alt));
    s.koyu = t.koyu;
    // lighter() and darker() take percentages, with 100 meaning no change. For "Blue" the group
    // line is the lower page colour with its HSV value divided by 1.18, from 245 to about 208.
    s.sekmeZemin = t.koyu ? s.sayfaAlt.darker(115) : s.sayfaUst.lighter(103);
    s.grupCizgi = t.koyu ? s.sayfaUst.lighter(140) : s.sayfaAlt.darker(118);
    s.yazi = t.koyu ? QColor(0xf0, 0xf0, 0xf0) : QColor(0x26, 0x2b, 0x33);
    s.vurguYazi = QColor(Qt::white);
    // Light looks share one fixed hover and one fixed pressed colour; dark ones derive theirs from
    // the row, so they stay in tone with the page.
    s.uzerinde = t.koyu ? s.sayfaUst.lighter(135) : QColor(0xfd, 0xe8, 0xb0);
    s.basili = t.koyu ? s.vurgu.lighter(120) : QColor(0xf9, 0xc9, 0x6a);
    s.zemin = t.koyu ? QColor(0x2a, 0x2d, 0x31) : s.sayfaAlt.lighter(106);
    return s;
}

QPalette palet(const RenkSemasi& s)
{
    QPalette p;
    p.setColor(QPalette::Window, s.zemin);
    p.setColor(QPalette::WindowText, s.yazi);
    p.setColor(QPalette::Base, s.koyu ? s.sayfaAlt : QColor(Qt::white));
    p.setColor(QPalette::AlternateBase, s.koyu ? s.sayfaUst : s.sayfaUst.lighter(102));
    p.setColor(QPalette::Text, s.yazi);
    p.setColor(QPalette::Button, s.koyu ? s.sayfaUst : s.sayfaUst.lighter(102));
    p.setColor(QPalette::ButtonText, s.yazi);
    p.setColor(QPalette::Highlight, s.vurgu);
    p.setColor(QPalette::HighlightedText, s.vurguYazi);
    p.setColor(QPalette::ToolTipBase, s.sayfaUst);
    p.setColor(QPalette::ToolTipText, s.yazi);
    // setColor without a group sets the role for all groups, so the disabled colours must be set
    // after the general ones or they would be overwritten. In dark looks the text value 240
    // divided by 1.7 gives about 141.
    p.setColor(QPalette::Disabled, QPalette::Text, s.koyu ? s.yazi.darker(170) : QColor(0xa0, 0xa4, 0xab));
    p.setColor(QPalette::Disabled, QPalette::ButtonText,
               s.koyu ? s.yazi.darker(170) : QColor(0xa0, 0xa4, 0xab));
    return p;
}

// All table names except "UserSkin", in table order; renkSemasi still accepts that name when it is
// passed directly.
QStringList renkSemasiAdlari()
{
    QStringList names;
    for (const auto& t : kTabanlar)
        if (QLatin1String(t.ad) != QLatin1String("UserSkin")) names << QLatin1String(t.ad);
    return names;
}

// Leaves out "Blue" and keeps "UserSkin", the reverse of renkSemasiAdlari. kaplamaStili
// nevertheless returns a style for "Blue".
QStringList kaplamaAdlari()
{
    QStringList names;
    for (const auto& t : kTabanlar)
        if (QLatin1String(t.ad) != QLatin1String("Blue")) names << QLatin1String(t.ad);
    return names;
}

QString kaplamaStili(const QString& skinName, const QString& target)
{
    // Must be checked before renkSemasi, which would turn an unknown skin into "Blue" and so style
    // a widget that should keep its normal look.
    if (skinName.isEmpty() || !bilinen(skinName)) return {};
    const RenkSemasi s = renkSemasi(skinName);
    // The top margin makes room for the title, which is placed in the margin area above the frame.
    if (target == QLatin1String("QGroupBox"))
        return QStringLiteral("QGroupBox { border: 1px solid %1; border-radius: 4px; margin-top: 1.2em;"
                              " background: %2; }"
                              "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px;"
                              " color: %3; font-weight: 600; }")
            .arg(css(s.grupCizgi), css(s.koyu ? s.sayfaAlt : s.sayfaUst), css(s.koyu ? s.yazi : s.vurgu));
    // The pane moves up by one pixel to overlap the lower edge of the tabs. The child selector
    // limits the tab rules to bars directly inside a QTabWidget, so the ribbon's own tab bar is
    // not matched.
    if (target == QLatin1String("QTabWidget"))
        return QStringLiteral(
                   "QTabWidget::pane { border: 1px solid %1; background: %2; top: -1px; }"
                   "QTabWidget > QTabBar::tab { background: %3; color: %4; border: 1px solid %1;"
                   " border-bottom: none; padding: 4px 12px; margin-right: 1px;"
                   " border-top-left-radius: 3px; border-top-right-radius: 3px; }"
                   "QTabWidget > QTabBar::tab:selected { background: %2; color: %5; font-weight: 600; }")
            .arg(css(s.grupCizgi), css(s.koyu ? s.sayfaAlt : s.sayfaUst), css(s.sayfaAlt), css(s.yazi),
                 css(s.koyu ? s.yazi : s.vurgu));
    // Targets other than the two above have no style.
    return {};
}

namespace
{

// The four colours are kept as text and used as they stand: gradient top and bottom, border line
// and button text.
struct CubukStili {
    const char* ad;
    const char* ust;
    const char* alt;
    const char* cizgi;
    const char* yazi;
};

// By the toolbar styler's numbering.
constexpr std::array<CubukStili, 11> kCubuklar{{
    {"bsOffice2003Blue", "#e3effe", "#9ebfef", "#6591cd", "#15428b"},
    {"bsOffice2003Silver", "#f3f4fa", "#c4c8d4", "#9197a8", "#3b3b4b"},
    {"bsOffice2003Olive", "#f4f7de", "#b7c691", "#8a9b5c", "#3b4a1c"},
    {"bsOffice2003Classic", "#f7f6f3", "#dedbd2", "#a6a296", "#202020"},
    {"bsOffice2007Luna", "#eaf2fd", "#c1d9f5", "#8db2e3", "#15428b"},
    {"bsOffice2007Obsidian", "#5c5f63", "#34373b", "#202225", "#f2f2f2"},
    {"bsWindowsXP", "#f6f6ef", "#d8d6c4", "#a7a58f", "#1c1c1c"},
    {"bsWhidbeyStyle", "#fbfaf6", "#e4e1d5", "#b8b3a1", "#202020"},
    {"bsCustomStyle", "#ffffff", "#ececec", "#c0c0c0", "#202020"},
    {"bsOffice2007Silver", "#f5f6f8", "#d4d8df", "#a4abb8", "#2c3440"},
    {"bsOfficeXP", "#ffffff", "#eeeeee", "#b6bdd2", "#202020"},
}};

} // namespace

QString cubukStilAdi(int styleNumber)
{
    // operator[] does not check its index, so numbers below 0 or above 10 are turned away first.
    if (styleNumber < 0 || styleNumber >= int(kCubuklar.size())) return {};
    return QLatin1String(kCubuklar[styleNumber].ad);
}

QString cubukStili(int styleNumber)
{
    if (styleNumber < 0 || styleNumber >= int(kCubuklar.size())) return {};
    // The style number is the row index, so rows must not be reordered, and new ones belong at the
    // end.
    const CubukStili& c = kCubuklar[styleNumber];
    return QStringLiteral(
               "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);"
               " border: none; border-bottom: 1px solid %3; spacing: 2px; padding: 2px; }"
               "QToolBar QToolButton { color: %4; padding: 3px 6px; border: 1px solid transparent;"
               " border-radius: 3px; }"
               "QToolBar QToolButton:hover { border-color: %3; background: rgba(255,255,255,90); }")
        .arg(QLatin1String(c.ust), QLatin1String(c.alt), QLatin1String(c.cizgi), QLatin1String(c.yazi));
}

} // namespace kivra::ribbon
