#pragma once
#include "UretimKayitKurallari.h"

// Writes the fill rules of a production record into the database, each action as one unit of work: all
// of its rows or none.
namespace kivra::uretim
{

// The recipe of a product as the filling reads it; `var` stays false without one. False on a read error.
bool receteBilgisiOku(const QString& baglanti, const QString& urunKodu, ReceteBilgisi& recete,
                      QString* hata = nullptr);

struct UretimDolumu {
    enum Durum { Tamam, ReceteYok, Hata } durum = Hata;
    int malzeme = 0, operasyon = 0, personel = 0, yanUrun = 0, fire = 0;
    QString hata;
};

// From the product's recipe: the materials and the operations, then the by-products, each only while the
// production has none of its kind. ReceteYok (nothing written) for a product without a recipe.
UretimDolumu recetedenDoldur(const QString& baglanti, int uretimId);

// From a plan row (a semi-finished plan, `karisimli` for its mix split; a shipment plan without): its
// materials, operations and personnel, then the by-products of the product's recipe, each only while the
// production has none of its kind.
UretimDolumu plandanDoldur(const QString& baglanti, int uretimId, const PlanBilgisi& plan, bool karisimli);

// One wastage row of quantity 0 per recipe line, while the production has no wastage rows. ReceteYok
// (nothing written) for a product without a recipe.
UretimDolumu fireleriAktar(const QString& baglanti, int uretimId);

// Deletes the production's wastage rows whose quantity is not above 0; the number deleted, -1 on a
// refusal (nothing deleted).
int sifirFireleriSil(const QString& baglanti, int uretimId, QString* hata = nullptr);

} // namespace kivra::uretim
