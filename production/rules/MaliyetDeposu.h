#pragma once
#include "MaliyetKurallari.h"

#include <QDate>
#include <QVariant>

// The costing runs against the company database: each reads what it needs in a few grouped reads and
// writes its rows with prepared statements in one unit of work (joining the one open on the connection).
namespace kivra::uretim
{

// The lowest (× buying rate) and highest (× selling rate) local price of every item of the supplier price
// lists on date `tarih`; lira is rate 1, a row of a currency without a rate that day has no price.
bool fiyatTablosuYukle(const QString& baglanti, const QDate& tarih, FiyatTablosu& fiyatlar,
                       QString* hata = nullptr);
// The same for one item.
FiyatAraligi fiyatAraligi(const QString& baglanti, const QString& stokKodu, const QDate& tarih);

// Computes unit-cost run `calismaId` (a saved MALZEMEMALIYET row): its product row, one line per component
// of the six-level explosion with its stock unit and price, and the totals. Nothing is written when the run
// has no rate. The totals, or nothing with the reason in *hata.
std::optional<MaliyetToplami> birimMaliyetHesapla(const QString& baglanti, int calismaId,
                                                  QString* hata = nullptr);

// Rebuilds the lines of sales-costing product row `urunId` from its recipe (five levels, for one unit of the
// product), priced at its period's rate date and rate, difference percent 0. False with *hata on a refusal.
bool satisUrunuPatlat(const QString& baglanti, int urunId, QString* hata = nullptr);

// Copies sales-costing period `kaynakId` at today's prices: a new period of the same currency and price
// kind, rate date the server's date and that day's rate; when the rate is there, every product of the
// source with its lines (priced anew) and cost items. All in one unit of work.
struct DonemKopyasi {
    int yeniId = 0;
    bool kurYok = false; // the new period stays without products
    bool tamam = false;
    QString hata;
};
DonemKopyasi satisDonemiKopyala(const QString& baglanti, int kaynakId);

} // namespace kivra::uretim
