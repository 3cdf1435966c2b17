#pragma once
#include "StokKurallari.h"

#include <QString>

// Rules of sales shipments that are more than one statement: the stock check of a shipment line and the
// shipment prepared from an order. The ledger rows, the closing of order lines and the final-inspection
// rows are written by the database triggers of the shipment lines.
namespace sevkiyat
{

// The stock check of a shipment line about to be saved, in the unit of work that saves it: an outgoing
// ("C") line must not take its warehouse below zero, counting only what it changes of the saved line
// (`satirId`, 0 for a new line). Incoming lines pass.
stok::Yeterlilik satirStokDenetimi(const QString& baglanti, int satirId, const QString& islem,
                                   const QString& depoKodu, const QString& stokKodu, double miktar);

// The software parameters a new shipment header takes: document kind and warehouse.
struct BaslikVarsayilanlari {
    QString evrakCinsi;
    QString depoKodu;
};
BaslikVarsayilanlari baslikVarsayilanlari(const QString& baglanti);

// A shipment out of order `siparisId`, in one unit of work: a header for the order's customer, then one
// line per order line with something left to ship (ordered - shipped above zero), for what is left,
// every line passing the stock check. Returns the new header's ID; 0 with the reason in *hata (an item
// short of stock names the item), and nothing is written.
int siparistenHazirla(const QString& baglanti, int siparisId, QString* hata = nullptr);

} // namespace sevkiyat
