#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The recipe book held in memory: every recipe header with its component lines, stock codes interned
// once. The computations over recipes (per-unit quantities, item class, cycles, the multi-level
// explosion) are plain functions over it, so planning and costing share one of each.
namespace kivra::uretim
{

// A component line: the component (index into the book's codes) and its quantity for the recipe's own
// quantity.
struct ReceteSatiri {
    int kod = -1;
    double miktar = 0;
};

// A recipe header: the item it makes, the quantity its lines are written for, product type (0 product,
// 1 semi-finished) and its lines in stored order.
struct Recete {
    int id = 0;
    int kod = -1;
    double miktar = 0;
    int urunTipi = 0;
    QString tip;
    std::vector<ReceteSatiri> satirlar;
};

// What an item is to a recipe walk.
enum class KalemSinifi : unsigned char {
    DisaridanAlinan, // no recipe: bought in
    YariMamul,       // recipe of product type 1: exploded further
    Mamul            // recipe of product type 0: a finished product, never exploded as a component
};

class ReceteKitabi
{
public:
    // The index of a stock code, added when new.
    int kodEkle(const QString& stokKodu);
    // The index of a stock code, -1 when the book has never seen it.
    int kodBul(const QString& stokKodu) const { return kodlar_.value(stokKodu, -1); }
    const QString& kod(int i) const { return adlar_[size_t(i)]; }
    int kodSayisi() const { return int(adlar_.size()); }

    // Adds or replaces the recipe of an item; returns it for its lines to be added.
    Recete& receteEkle(const QString& stokKodu, double miktar, int urunTipi, int id = 0);
    void satirEkle(Recete& recete, const QString& bilesen, double miktar);
    // Adds a line to the recipe of the item with code index `receteKod` (which has one).
    void satirEkle(int receteKod, const QString& bilesen, double miktar);
    // The recipe of an item, or nullptr.
    const Recete* recete(int kod) const;
    const Recete* recete(const QString& stokKodu) const { return recete(kodBul(stokKodu)); }
    int receteSayisi() const { return int(receteler_.size()); }
    const std::vector<Recete>& receteler() const { return receteler_; }

private:
    QHash<QString, int> kodlar_;
    std::vector<QString> adlar_;
    std::vector<Recete> receteler_;
    std::vector<int> receteYeri_; // by code index: position in receteler_, -1 without a recipe
};

// Quantity of a line's component for one unit of the recipe's item: line quantity / recipe quantity
// (0 for a recipe without a positive quantity).
double birimMiktar(const Recete& recete, const ReceteSatiri& satir);
double birimMiktar(double satirMiktari, double receteMiktari);

KalemSinifi kalemSinifi(const ReceteKitabi& kitap, int kod);
KalemSinifi kalemSinifi(const ReceteKitabi& kitap, const QString& stokKodu);

// Cycles: an item that, through the lines of its recipes, contains itself. The first cycle reachable from
// `stokKodu` as its path of codes (first code repeated at the end), empty when there is none.
QStringList dongu(const ReceteKitabi& kitap, const QString& stokKodu);
// Would a line `bilesen` in the recipe of `ust` close a cycle? The path it would close, or empty.
QStringList donguKapatir(const ReceteKitabi& kitap, const QString& ust, const QString& bilesen);
// Every item of the book that lies on a cycle (indexes into the codes).
std::vector<bool> donguUyeleri(const ReceteKitabi& kitap);

// A demand: an item and the quantity wanted.
struct Talep {
    QString stokKodu;
    double miktar = 0;
};

// A row of an explosion: a component at a level (1 = a line of the demanded item's recipe), its total
// quantity for the demand, its class, and the item whose recipe holds the line.
struct PatlatmaSatiri {
    int talep = 0; // index into the demands
    int kod = -1;
    int ustKod = -1;
    short seviye = 0;
    KalemSinifi sinif = KalemSinifi::DisaridanAlinan;
    double miktar = 0;
};

// Something an explosion met and did not walk: a semi-finished item at the level cap whose recipe holds
// semi-finished components (one per such component), or an item on a cycle.
struct PatlatmaUyarisi {
    enum Tur { SeviyeSiniri, Dongu } tur;
    QString stokKodu; // the cap-level item, or the cycle's first item
    QString bilesen;  // the component left unexploded (cap), empty for a cycle
    QStringList yol;  // a cycle's path
};

struct Patlatma {
    std::vector<PatlatmaSatiri> satirlar;
    std::vector<PatlatmaUyarisi> uyarilar;
    bool dongu() const;
};

// Explodes each demand through the recipes, depth first in stored line order: every component of every
// level up to `seviyeSiniri` is a row (bought-in, semi-finished and finished alike); only semi-finished
// components are walked further. A semi-finished row at the cap is not walked and each semi-finished
// component below it is a warning. An item on a cycle is written but never walked, and the cycle is
// a warning. Demands without a recipe give no rows. Quantities are never rounded.
Patlatma patlat(const ReceteKitabi& kitap, const std::vector<Talep>& talepler, int seviyeSiniri);

} // namespace kivra::uretim
