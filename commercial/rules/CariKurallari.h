#pragma once
#include "shell/rules/AramaBilesenleri.h"

#include <QString>
#include <QVariant>

// Rules of the account ledger. The ledger is written by the database (the triggers of its source tables);
// these are the same decisions as the code sees them.
namespace cari
{

// The side of the ledger a movement posts to.
enum class Taraf { Yok, Alacak, Borc };

// For every source alike (the database's CARIYONU): goods in ("G") and a collection (0) are credit
// (ALACAK), goods out ("C") and a payment (1) debit (BORC); anything else posts nothing.
Taraf taraf(const QVariant& islem);

} // namespace cari

// Lookups over an account card; each runs one stored procedure and returns empty values for an unknown key.
class CariAramalari
{
public:
    explicit CariAramalari(AramaBilesenleri& b) : b_(b) {}

    struct MusteriBilgisi {
        QString unvani, yetkili, telefon, fax, email, adres;
    };
    // SP_MUSTERIBILGI: the address lines joined by a carriage return.
    MusteriBilgisi musteriBilgi(const QString& hesapKodu);
    struct YurtDisi {
        bool yurtDisi = false;
        QString kargo;
    };
    // SP_CARIYURTDISI.
    YurtDisi cariYurtDisi(const QString& hesapKodu);
    // SP_STOKSATISKDV: the item's sales VAT fraction (0 when not set).
    double stokSatisKdv(const QString& stokKodu);

private:
    AramaBilesenleri& b_;
};
