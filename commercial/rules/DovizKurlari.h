#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The central bank's daily rate page: where it lies, how its rates are read out, and how they are kept.
namespace doviz
{

// The twelve labels the page lists its currencies under, in the page's order.
const QStringList& merkezEtiketleri();
inline const QString kTurkLirasi = QStringLiteral("1 TÜRK LİRASI");

// The page of a date under the base address: "kurlar/today.html" for today, otherwise
// "kurlar/yyyymm/ddmmyyyy.html".
QString sayfaYolu(const QDate& gun, const QDate& bugun);

// The page's bytes as text: the charset the server names, else UTF-8 when the bytes are valid UTF-8,
// else the Turkish Windows code page.
QString sayfaMetni(const QByteArray& govde, const QString& icerikTuru);

// One row of the download grid: the label and the two rates as shown ("32,1234"). A row whose label is
// missing from the page is empty; a row whose cells are not positive decimals is emptied and marked.
struct Kur {
    QString etiket;
    QString alis, satis;
    bool bulundu = false;
    bool gecerli = false;
};

// Reads the twelve currencies in order, each looked for after the previous one: the buying rate stands in
// characters 1 to 9 after the label, the selling rate in 14 to 22. The Turkish lira row (1, 1) ends the list.
QList<Kur> ayikla(const QString& sayfa);

// A cell as the grid shows it, as a number: only a positive decimal with a comma or a point.
std::optional<double> sayi(const QString& hucre);

// Saves the valid rows for the date, in one unit of work: the rate row of the currency whose DOVIZTANIMI
// is the row's label is updated, or inserted when the date has none; rows of no known currency are
// skipped. Returns the number of rows written, or -1 with the reason in *hata.
int kaydet(const QString& baglanti, const QDate& gun, const QList<Kur>& kurlar, QString* hata = nullptr);

} // namespace doviz
