/*
 * Turns rich-text content from its stored JSON text into an object and back, extracts its plain
 * text and fills in signature pictures. Readers start with oku, whose empty object is the single
 * sign that a text is not a container; duzMetin and imzaYerlestir then hand the given text back
 * unchanged. Changed content leaves through yaz, which escapes what the code page lacks. No state
 * is kept between calls.
 */
#include "IcerikFormati.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace icerik
{

// The result is a key of "resimler": step 3 gives "!İMZA!3", while a negative number gives the
// bare prefix.
QString imzaAdi(int surecNo)
{
    const QString ad = QString::fromUtf8("!İMZA!");
    return surecNo < 0 ? ad : ad + QString::number(surecNo);
}

bool kivraMetniMi(const QString& metin)
{
    return metin.startsWith(QLatin1Char('{')) && !oku(metin).isEmpty();
}

QJsonObject oku(const QString& metin)
{
    // Rejects ordinary text before the costly conversion and parse. White space before the brace
    // also fails the test, although JSON would allow it.
    if (!metin.startsWith(QLatin1Char('{'))) return {};
    QJsonParseError hata;
    const auto doc = QJsonDocument::fromJson(metin.toUtf8(), &hata);
    if (hata.error != QJsonParseError::NoError || !doc.isObject()) return {};
    const auto kap = doc.object();
    // An accepted container holds at least this key, so it can't be empty, and callers may take
    // isEmpty() as the failure sign.
    if (kap.value(QStringLiteral("bicim")).toString() != QLatin1String(kBicim)) return {};
    return kap;
}

bool win1254Karakteri(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80) return true;
    switch (u) {
    // Turkish letters in place of the Icelandic ones of Latin-1
    case 0x011E:
    case 0x0130:
    case 0x015E:
    case 0x011F:
    case 0x0131:
    case 0x015F:
        return true;
    // These six lie inside the range tested under default and would pass as Latin-1 letters
    // without their own cases.
    case 0x00D0:
    case 0x00DD:
    case 0x00DE:
    case 0x00F0:
    case 0x00FD:
    case 0x00FE:
        return false;
    // 0x80..0x9F of the code page
    case 0x20AC:
    case 0x201A:
    case 0x0192:
    case 0x201E:
    case 0x2026:
    case 0x2020:
    case 0x2021:
    case 0x02C6:
    case 0x2030:
    case 0x0160:
    case 0x2039:
    case 0x0152:
    case 0x2018:
    case 0x2019:
    case 0x201C:
    case 0x201D:
    case 0x2022:
    case 0x2013:
    case 0x2014:
    case 0x02DC:
    case 0x2122:
    case 0x0161:
    case 0x203A:
    case 0x0153:
    case 0x0178:
        return true;
    default:
        // Refuses the control range 0x80..0x9F and what lies above 0xFF, surrogate halves
        // included.
        return u >= 0xA0 && u <= 0xFF;
    }
}

QString kodSayfasinaUygun(const QString& json)
{
    QString out;
    out.reserve(json.size());
    for (QChar c : json) {
        if (win1254Karakteri(c)) {
            out.append(c);
        } else {
            out.append(QStringLiteral("\\u"));
            out.append(QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0')));
        }
    }
    return out;
}

QString yaz(const QJsonObject& kap)
{
    return kodSayfasinaUygun(QString::fromUtf8(QJsonDocument(kap).toJson(QJsonDocument::Compact)));
}

namespace
{

// Declared ahead because tables and items call each other: a cell holds an item list that may
// contain another table.
void ogelerMetni(const QJsonArray& ogeler, QStringList& satirlar);

void paragrafMetni(const QJsonObject& p, QStringList& satirlar)
{
    QString satir;
    for (const auto& parca : p.value(QStringLiteral("parcalar")).toArray()) {
        QString m = parca.toObject().value(QStringLiteral("metin")).toString();
        m.remove(QChar(0xFFFC));
        // A line separator inside a paragraph becomes a newline, so one entry of satirlar can span
        // several lines of the result.
        m.replace(QChar(0x2028), QLatin1Char('\n'));
        satir += m;
    }
    satirlar << satir;
}

void tabloMetni(const QJsonObject& t, QStringList& satirlar)
{
    // The map sorts the rows by number, whatever the order of the cell array; cells of one row
    // keep their array order. Cells with rows 1, 0, 0 give the two cells of row 0 first, then row
    // 1.
    QMap<int, QStringList> tablo;
    for (const auto& h : t.value(QStringLiteral("hucreler")).toArray()) {
        const auto hucre = h.toObject();
        QStringList icerik;
        ogelerMetni(hucre.value(QStringLiteral("ogeler")).toArray(), icerik);
        tablo[hucre.value(QStringLiteral("satir")).toInt()] << icerik.join(QLatin1Char(' '));
    }
    for (const auto& satir : tablo)
        satirlar << satir.join(QLatin1Char('\t'));
}

void ogelerMetni(const QJsonArray& ogeler, QStringList& satirlar)
{
    for (const auto& o : ogeler) {
        const auto oge = o.toObject();
        if (oge.contains(QStringLiteral("tablo")))
            tabloMetni(oge, satirlar);
        else
            paragrafMetni(oge, satirlar);
    }
}

} // namespace

QString duzMetin(const QString& metin)
{
    const auto kap = oku(metin);
    if (kap.isEmpty()) return metin;
    QStringList satirlar;
    // A missing section reads as an empty array and adds no line.
    for (const char* bolum : {"ustBilgi", "govde", "altBilgi"})
        ogelerMetni(kap.value(QLatin1String(bolum)).toObject().value(QStringLiteral("ogeler")).toArray(),
                    satirlar);
    return satirlar.join(QLatin1Char('\n'));
}

QString imzaYerlestir(const QString& metin, int surecNo, const QByteArray& resim, bool* degisti)
{
    if (degisti) *degisti = false;
    auto kap = oku(metin);
    const QString ad = imzaAdi(surecNo);
    auto resimler = kap.value(QStringLiteral("resimler")).toObject();
    // An empty picture must not overwrite an entry. The name has to exist in "resimler" already;
    // no entry is added for a step without a placeholder.
    if (kap.isEmpty() || resim.isEmpty() || !resimler.contains(ad)) return metin;
    resimler.insert(ad, QString::fromLatin1(resim.toBase64()));
    kap.insert(QStringLiteral("resimler"), resimler);
    if (degisti) *degisti = true;
    return yaz(kap);
}

} // namespace icerik
