#pragma once
#include "ReceteKitabi.h"

// Reads the recipe book from the company database and writes the actions that change many recipe
// lines at once, each as one unit of work.
namespace kivra::uretim
{

// Loads every recipe header and line in two reads. False with the database's text in *hata.
bool receteKitabiYukle(const QString& baglanti, ReceteKitabi& kitap, QString* hata = nullptr);

// Applies the lines of a recipe to every other recipe of its type: each target loses its lines and gets
// a copy of the source's (stock code, unit, quantity, currency, group, unit cost). A target keeps, for a
// component it had before, that line's warehouses, mix and by-product settings; a new component takes the
// target's process warehouse. All targets or none.
struct TipeUygulama {
    enum Durum { Tamam, BosTip, Hata } durum = Hata;
    int hedefSayisi = 0;
    QString hata;
};
TipeUygulama tipeUygula(const QString& baglanti, int kaynakReceteId);

// Appends to recipe `hedefId` a copy of each line of recipe `kaynakId` in stored order (stock code, unit,
// brand, currency, unit cost, quantity, note, group); the copies take `depo` as their three warehouses.
// The number of lines copied, -1 on a refusal (nothing copied; *hata says why).
int receteSatirlariniKopyala(const QString& baglanti, int kaynakId, int hedefId, const QVariant& depo,
                             QString* hata = nullptr);
// Appends to recipe `hedefId` a copy of each operation of recipe `kaynakId` (code, machine, currency, unit
// cost, hourly quantity, note, group). The number copied, -1 on a refusal.
int operasyonlariKopyala(const QString& baglanti, int kaynakId, int hedefId, QString* hata = nullptr);
// Appends one line per stock code to recipe `receteId`: the item's unit, quantity 1, its production
// price and currency, `depo` as the three warehouses. All or none; the number written, -1 on a refusal.
int stokSatirlariEkle(const QString& baglanti, int receteId, const QStringList& kodlar, const QVariant& depo,
                      QString* hata = nullptr);

// Deletes every line of a recipe (one unit of work).
bool receteSatirlariniSil(const QString& baglanti, int receteId, QString* hata = nullptr);

} // namespace kivra::uretim
