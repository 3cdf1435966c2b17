#pragma once
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The notification record's rules that need no window: the inbox filters, the router from a row's
// group and title to the window that opens its source, the server clock and the multi-row writes.
namespace bildirim
{

// The inboxes that open sources: the notification window and the main window's panel.
enum class Kutu { Gorevim, Panel };

// Where a notification row leads: the window (registered class name), the entry mode written into it
// (none for a window opened without one) and the column holding the record id (none: KayitID 0).
// Document rows name no class: the viewer follows the document's FORMAT code.
struct Hedef {
    QString sinif;
    std::optional<int> girisModu;
    QString idSutunu;
    bool belge = false;

    bool operator==(const Hedef&) const = default;
};

// One line of the router: a group, a title (empty: any title of the group) and the target. A line
// marked for the panel only is not opened by the notification window.
struct Yol {
    QString grup;
    QString bilgi;
    Hedef hedef;
    bool yalnizPanel = false;
};

// The router's table, in the order it is searched.
const QList<Yol>& yollar();
// The target of a row, exactly and case-sensitively by group and title; none when no line matches.
std::optional<Hedef> hedefBul(const QString& grup, const QString& bilgi, Kutu kutu);
// Viewer window of a document FORMAT code; empty when the kind has no viewer.
QString belgeGoruntuleyici(int format);
// Entry mode of a document viewer opened from an inbox: show the row without changing it.
constexpr int BelgeGorunumModu = 22;

// The eight filters of the notification window, in menu order: caption and condition.
struct Suzgec {
    QString baslik;
    QString kosul; // empty: every row of the user
};
const QList<Suzgec>& suzgecler();
// Select statement of a filter over the user's rows (parameter SSNN), with the recipient's names.
QString suzgecSorgusu(int index);

// The database server's current time, read through the company database connection. Invalid when
// the server could not be asked.
QDateTime sunucuZamani(const QSqlDatabase& db);

// Marks the listed rows of a user read, in one transaction: all or none. Rows of other users are
// never touched. Returns false (nothing written) when the database refused.
bool okunduIsaretle(const QSqlDatabase& db, const QString& sicilNo, const QList<int>& ids,
                    QString* hata = nullptr);

} // namespace bildirim
