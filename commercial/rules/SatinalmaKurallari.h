#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Rules of purchasing that are more than one statement: the approval and closing of a purchase order,
// the supplier performance of an order line, price-list copies. Receipts post the stock and account
// ledgers through the database triggers of their lines; nothing here writes a ledger.
namespace satinalma
{

inline const QString kOnayYetkisiYok =
    QStringLiteral("Satınalma Taleplerini Onaylama Yetkiniz Bulunmamaktadır...");
inline const QString kOnayliDegismez =
    QStringLiteral("Onaylanmış Satınalma Talebinde Ancak Onay Yetkisi Olanlar Değişiklik Yapabilir...");

// Whether a person holds the purchase approval right (a subscription to event 20).
bool onayYetkisi(const QString& baglanti, const QString& sicilNo);

// Approves (or withdraws the approval of) order `talepId` as person `sicilNo`: the header's TALEPOK, the
// approver and the server's time (both cleared on withdrawal), and every line's TALEPOK. The right is
// checked here, in the writing unit; without it nothing is written and *hata says why.
bool onayYaz(const QString& baglanti, int talepId, bool onay, const QString& sicilNo,
             QString* hata = nullptr);

// Closes (or reopens) every line of order `talepId`; the header follows by the database.
bool kapatYaz(const QString& baglanti, int talepId, bool kapat, QString* hata = nullptr);

// With S4 on, an approved order is changed only by holders of the approval right.
bool degistirebilir(const QString& baglanti, int talepId, const QString& sicilNo);

// Rebuilds the customer price list of every account of leader `lider`'s price group (the leader
// excepted) from the leader's list, in account order, each account in a unit of work of its own.
// Returns the accounts rebuilt; stops at the first failure with the reason in *hata.
int grupFiyatSenkronize(const QString& baglanti, const QString& lider, QString* hata = nullptr);

// The figures the performance list works with.
struct PerformansAyarlari {
    int miktar = 15;
    int kalite = 30;
    int teslimat = 25;
    int gecikme = 5;
    int minGun = 1;
    int maxGun = 5;
    int miktarSapma = 5;
    int denetleme = 20;
    int genel = 10;
};
// The ini file's figures (defaults where a key is missing); the weights, the upper day and the allowed
// deviation of the parameters row replace them when the row exists (its weights make 100).
PerformansAyarlari performansAyarlari(const QString& baglanti, const QString& iniYolu);

// Whole days late: 0 when the deadline is after the last arrival, -1 without an arrival.
int gecikenGun(const QDate& termin, const QDate& sonGelis);
// Ordered m, received by the deadline g, allowed deviation in percent.
double miktarPerformansi(double m, double g, double sapma);
// 100 less one step per day late, where a step is 100 / (maxGun - minGun); with no scale (maxGun not
// above minGun) a delivery in time scores 100 and a late one 0.
double gecikmePerformansi(int gecikenGun, int minGun, int maxGun);
double terminPerformansi(double m, double g);
// The weighted average; an empty quality score counts as 0.
double ortalamaPerformans(const PerformansAyarlari& a, double termin, double miktar, double gecikme,
                          std::optional<double> kalite);

} // namespace satinalma
