#pragma once
#include "ReceteKitabi.h"

#include <QVariant>

// Requirement planning over the recipe book: the order explosion with its level labels, netting against
// stock and awaited purchases, and the pass that puts the bought-in components of semi-finished items in
// their place. Plain functions; the database side is IhtiyacPlaniDeposu.h.
namespace kivra::uretim
{

// The deepest level of semi-finished items an order explosion writes.
inline constexpr int kIhtiyacKademeSiniri = 6;

// The type written on semi-finished requirement rows (empty on bought-in rows).
QString yariMamulTipi();
// "0.Kademe" for a bought-in component of a demanded item, "n.Kademe" for a semi-finished item of level n.
QString kademeEtiketi(int kademe);

// A requirement row: the item (code index into the book), its quantity for the demand and its level
// (0 bought in, 1..6 semi-finished).
struct IhtiyacSatiri {
    int talep = 0; // index into the demands
    int kod = -1;
    short kademe = 0;
    double miktar = 0;
    bool yariMamul() const { return kademe > 0; }
};

struct IhtiyacPatlatmasi {
    std::vector<IhtiyacSatiri> satirlar;
    // Met and not walked, each once: semi-finished components below the deepest level, recipe cycles.
    std::vector<PatlatmaUyarisi> uyarilar;
};

// The order explosion: for each demand with a quantity above 0, in order, the lines of its recipe: a
// bought-in component (no recipe) is a "0.Kademe" row; a semi-finished component is a "1.Kademe" row and
// is walked further, where only semi-finished components are written ("2.Kademe" .. "6.Kademe"), each
// before its own subtree. A finished product with a recipe of its own is neither written nor walked, and
// level-1 rows need a quantity above 0. The quantity of a row is the demand times the per-unit factors
// down its path, never rounded.
IhtiyacPatlatmasi ToplamSiparisIhtiyaci(const ReceteKitabi& kitap, const std::vector<Talep>& talepler);

// The user's text of an explosion's warnings (one line each, the deepest-level notice once), empty when
// there are none. `destekAdresi` names where to write for help (may be empty).
QString ihtiyacUyariMetni(const IhtiyacPatlatmasi& p, const QString& destekAdresi);

// Netting: what is still to open (buy or make) of a requirement after stock and awaited purchases.
inline double acilacakMiktar(double miktar, double stok, double bekleyen)
{
    return miktar - stok - bekleyen;
}
// A netted quantity as the plan grids show it: empty unless above 0.
inline QVariant pozitifse(double miktar)
{
    return miktar > 0 ? QVariant(miktar) : QVariant();
}

// The quantity a marked-lines total takes into the limited plan: the total, or with stock counted the
// total less stock whatever its sign.
inline double sinirliPlanBakiyesi(double toplam, double stok, bool stokDahil)
{
    return stokDahil ? toplam - stok : toplam;
}

// A total row of a plan: type, item, gross requirement, stock and awaited purchase.
struct PlanToplami {
    QString tip;
    QString stokKodu;
    double miktar = 0;
    double stok = 0;
    double bekleyen = 0;
    double acilacak() const { return acilacakMiktar(miktar, stok, bekleyen); }
};

// An item and a quantity.
struct KalemMiktari {
    QString stokKodu;
    double miktar = 0;
};

// The rows of a plan with its semi-finished items replaced by their bought-in and finished components:
// a row that is not semi-finished as it stands (gross), and for a semi-finished row each component of its
// own recipe that is not semi-finished, for the row's net quantity to make (0 when not above 0) times
// the component's per-unit factor. Semi-finished components are left out: they have rows of their own.
std::vector<KalemMiktari> yariMamulDahil(const ReceteKitabi& kitap,
                                         const std::vector<PlanToplami>& toplamlar);

} // namespace kivra::uretim
