#pragma once
#include <QString>
#include <QStringList>

// Rules of the stock records that are more than one statement: the code rule of a stock card, the
// negative-stock check of a movement out of a warehouse and the checks of a warehouse transfer. The
// ledger itself is posted by the database triggers of the source tables; nothing here writes it.
namespace stok
{

// The message lines refusing item code `kod` under group code `grup`; empty when the code passes.
// An item code must begin with its group code and must not equal it; an empty group passes.
QStringList kodKuraliHatasi(const QString& grup, const QString& kod);

inline const QString kEksiBakiye = QStringLiteral("Dikkat Stok Eksi Bakiye Veriyor... İşlem Yapamassınız...");
inline const QString kAyniDepo = QStringLiteral("Kaynak Depo ile Hedef Depo Aynı Olamaz...");

struct Yeterlilik {
    bool yeterli = false;
    double kalan = 0; // warehouse balance - new quantity + previous quantity
    QString hata;     // a database error, when the check could not run
};

// The change form of the negative-stock check, run inside the unit of work that then posts the movement:
// it locks the item first, so a second workstation moving the same item waits until this unit ends and
// then counts what it moved. Passes when STOKEKSI allows negative stock or the remainder is not below 0.
// Refuses outside a unit of work (the lock would end before the post).
Yeterlilik yeterliDegisim(const QString& baglanti, const QString& depoKodu, const QString& stokKodu,
                          double yeniMiktar, double eskiMiktar);

// A transfer header whose warehouses change: every warehouse that loses stock by the re-posted legs of
// its lines (the new source, the old target) must keep a balance of at least zero for each item. The
// first refusal's item goes to *stokKodu.
Yeterlilik transferDepoDegisim(const QString& baglanti, int transferId, const QString& eskiKaynak,
                               const QString& eskiHedef, const QString& yeniKaynak, const QString& yeniHedef,
                               QString* stokKodu = nullptr);

// The four criteria lists of a stock card, one table each.
enum class Kriter { Girdi, Proses, Son, Fason };
QString kriterTablosu(Kriter kriter);

// Appends every criterion row of item `kaynak` in the list's table to item `hedef` (in the open unit
// of work or one of its own). False with the reason in *hata.
bool kriterleriKopyala(const QString& baglanti, Kriter kriter, const QString& kaynak, const QString& hedef,
                       QString* hata = nullptr);

// The name of an inspection criterion code; empty for an unknown code.
QString kriterTanimi(const QString& baglanti, const QString& kriterKodu);

// An item has sub-codes when another item names it as its group code; such an item is not deleted.
bool altKoduVar(const QString& baglanti, const QString& stokKodu);

// The card fields "Stok Kartından Kopyala" takes from another item.
QStringList kopyalananAlanlar();

} // namespace stok
