/*
 * Keeps a formatted page, a body with optional header and footer, in QTextDocuments and converts
 * it to a saved container and back. yukle takes a container or other text; for a container,
 * kapYukle checks page and sections before ogelerOku builds them, and refused input leaves an
 * empty page with the reason in okumaHatasi_. kaydet goes the other way through Yazici, which
 * writes paragraphs, lists and tables with typed format values. The sections share the pictures in
 * resimler_ and the drawer cizici_ for merge fields and text objects. sayfaSayisi and yazdir lay
 * out copies, leaving the shown documents alone.
 */
#include "MetinBelgesi.h"

#include "documents/content/rules/IcerikFormati.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QBuffer>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using namespace icerik;

namespace
{

// --- formats: every property of a text format, typed, so a page comes back exactly as it was ---

QJsonArray degerYaz(const QVariant& v)
{
    // The result starts with a short tag on which degerOku chooses, followed by the plain values:
    // the double 1.5 becomes the pair d, 1.5. A type without a tag gives an empty array, and
    // bicimYaz then leaves that property out. A new tag has to be added to both functions.
    const int tip = v.typeId();
    switch (tip) {
    case QMetaType::Bool:
        return {QStringLiteral("b"), v.toBool()};
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return {QStringLiteral("i"), v.toLongLong()};
    case QMetaType::Double:
    case QMetaType::Float:
        return {QStringLiteral("d"), v.toDouble()};
    case QMetaType::QString:
        return {QStringLiteral("s"), v.toString()};
    case QMetaType::QStringList:
        return {QStringLiteral("S"), QJsonArray::fromStringList(v.toStringList())};
    case QMetaType::QColor:
        // An invalid colour is written without a name, because name() would give it as opaque
        // black; degerOku turns the missing name back into an invalid QColor.
        return {QStringLiteral("c"),
                v.value<QColor>().isValid() ? v.value<QColor>().name(QColor::HexArgb) : QString()};
    case QMetaType::QBrush: {
        const auto b = v.value<QBrush>();
        if (b.style() > Qt::DiagCrossPattern) return {}; // gradients and textures are not kept
        return {QStringLiteral("B"), int(b.style()), b.color().name(QColor::HexArgb)};
    }
    case QMetaType::QPen: {
        const auto p = v.value<QPen>();
        return {QStringLiteral("P"), int(p.style()),    p.widthF(), p.color().name(QColor::HexArgb),
                int(p.capStyle()),   int(p.joinStyle())};
    }
    default:
        break;
    }
    if (tip == qMetaTypeId<QTextLength>()) {
        const auto l = v.value<QTextLength>();
        return {QStringLiteral("L"), int(l.type()), l.rawValue()};
    }
    if (tip == qMetaTypeId<QList<QTextLength>>()) {
        QJsonArray liste;
        for (const auto& l : v.value<QList<QTextLength>>())
            liste.append(QJsonArray{int(l.type()), l.rawValue()});
        return {QStringLiteral("LL"), liste};
    }
    return {};
}

QVariant degerOku(const QJsonArray& a)
{
    const QString tur = a.at(0).toString();
    if (tur == QLatin1String("b")) return a.at(1).toBool();
    // Whole numbers come back as int whatever type they were written from, since the integer
    // getters of QTextFormat accept only an int variant.
    if (tur == QLatin1String("i")) return int(a.at(1).toDouble());
    if (tur == QLatin1String("d")) return a.at(1).toDouble();
    if (tur == QLatin1String("s")) return a.at(1).toString();
    if (tur == QLatin1String("S")) {
        QStringList l;
        for (const auto& s : a.at(1).toArray())
            l << s.toString();
        return l;
    }
    if (tur == QLatin1String("c")) {
        const QString ad = a.at(1).toString();
        return ad.isEmpty() ? QColor() : QColor::fromString(ad);
    }
    if (tur == QLatin1String("B"))
        return QBrush(QColor::fromString(a.at(2).toString()), Qt::BrushStyle(a.at(1).toInt()));
    if (tur == QLatin1String("P")) {
        // The positions follow the order in degerYaz: style, width, colour, cap, join. The colour
        // is needed first, for the constructor.
        QPen p(QColor::fromString(a.at(3).toString()));
        p.setStyle(Qt::PenStyle(a.at(1).toInt()));
        p.setWidthF(a.at(2).toDouble());
        p.setCapStyle(Qt::PenCapStyle(a.at(4).toInt()));
        p.setJoinStyle(Qt::PenJoinStyle(a.at(5).toInt()));
        return p;
    }
    if (tur == QLatin1String("L"))
        return QVariant::fromValue(QTextLength(QTextLength::Type(a.at(1).toInt()), a.at(2).toDouble()));
    if (tur == QLatin1String("LL")) {
        QList<QTextLength> l;
        for (const auto& e : a.at(1).toArray())
            l << QTextLength(QTextLength::Type(e.toArray().at(0).toInt()), e.toArray().at(1).toDouble());
        return QVariant::fromValue(l);
    }
    // An unknown tag or an empty array gives an invalid QVariant, which degerSinirda lets pass and
    // bicimOku does not set.
    return {};
}

QJsonObject bicimYaz(const QTextFormat& f)
{
    QJsonObject o;
    const auto ozellikler = f.properties();
    for (auto it = ozellikler.cbegin(); it != ozellikler.cend(); ++it) {
        // The index numbers an object inside this one document. Taken into another document it
        // would tie the text to a wrong list or table, so bicimOku skips it as well.
        if (it.key() == QTextFormat::ObjectIndex) continue; // lists and tables are kept by structure
        // QTextFormat keeps column widths as a list of variants, for which degerYaz has no case.
        // They are therefore read through their own getter and stored under the tag LL.
        if (it.key() == QTextFormat::TableColumnWidthConstraints) {
            QJsonArray liste;
            for (const auto& l : f.lengthVectorProperty(it.key()))
                liste.append(QJsonArray{int(l.type()), l.rawValue()});
            o.insert(QString::number(it.key()), QJsonArray{QStringLiteral("LL"), liste});
            continue;
        }
        const auto d = degerYaz(it.value());
        // The key is the numeric property id written as text, so saved pages depend on these ids
        // staying the same, those of Qt as well as the program's own kNesneAdi.
        if (!d.isEmpty()) o.insert(QString::number(it.key()), d);
    }
    return o;
}

template <class F> F bicimOku(const QJsonObject& o)
{
    F f;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const int no = it.key().toInt();
        if (no == QTextFormat::ObjectIndex) continue;
        const QVariant v = degerOku(it.value().toArray());
        // The list overload of setProperty stores the widths in the form that lengthVectorProperty
        // reads. Set as an ordinary QVariant they would not be found again.
        if (it.value().toArray().at(0).toString() == QLatin1String("LL")) {
            f.setProperty(no, v.value<QList<QTextLength>>());
            continue;
        }
        if (v.isValid()) f.setProperty(no, v);
    }
    return f;
}

// --- bounds: what a page may hold, checked before it is built or shown ---

// Sizes, spacings, paddings, widths and margins (points, pixels or percent) and whole numbers (kinds,
// flags, weights) a format may carry.
constexpr double kMaxOlcu = 32767;
// Holds for both signs: 65535 passes and 65536 does not. The object type of a merge field or text
// object is such a number too, so kAlanNesnesi and kMetinNesnesi must stay within it, or kapYukle
// would refuse every page that contains one.
constexpr qint64 kMaxTamsayi = 0xFFFF;
// Counted in QChar units of the string, not in bytes: 16 * 1024 * 1024 = 16777216.
constexpr qsizetype kMaxHtml = 16 * 1024 * 1024;

// Tests a single format value by its type. Values without a measure, such as texts, colours and
// flags, pass, and so does an invalid value.
bool degerSinirda(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return qAbs(v.toLongLong()) <= kMaxTamsayi;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        return std::isfinite(d) && std::abs(d) <= kMaxOlcu;
    }
    case QMetaType::QPen: {
        const double w = v.value<QPen>().widthF();
        return std::isfinite(w) && w <= kMaxOlcu;
    }
    default:
        break;
    }
    auto uzunluk = [](const QTextLength& l) {
        return std::isfinite(l.rawValue()) && std::abs(l.rawValue()) <= kMaxOlcu;
    };
    if (v.userType() == qMetaTypeId<QTextLength>()) return uzunluk(v.value<QTextLength>());
    if (v.userType() == qMetaTypeId<QList<QTextLength>>()) {
        const auto l = v.value<QList<QTextLength>>();
        // A list of widths may have no more entries than a table may have columns, and each entry
        // has to be in range by itself.
        return l.size() <= MetinBelgesi::kMaxTabloSutunu && std::all_of(l.cbegin(), l.cend(), uzunluk);
    }
    return true;
}

bool bicimSinirda(const QTextFormat& f)
{
    const auto ozellikler = f.properties();
    // Iterating over the property map yields its values, so the property ids are not tested here.
    return std::all_of(ozellikler.cbegin(), ozellikler.cend(), degerSinirda);
}

bool jsonBicimSinirda(const QJsonValue& v)
{
    // A missing format becomes an empty object and passes. Each value is decoded with degerOku
    // first, so the check sees what bicimOku would later set.
    const QJsonObject o = v.toObject();
    return std::all_of(o.begin(), o.end(),
                       [](const QJsonValue& d) { return degerSinirda(degerOku(d.toArray())); });
}

// A section of the container: tables nested at most so deep and no larger than the editor makes them,
// cells inside their table, every format in range. Walked without recursion.
bool bolumSinirda(const QJsonObject& bolum, QString* neden)
{
    // neden must not be null here, unlike in sinirlarda. The comma expression stores the reason
    // and then returns false, a form repeated for each refusal below.
    if (!jsonBicimSinirda(bolum.value(QStringLiteral("cerceve"))))
        return *neden = QStringLiteral("biçim değeri sınır dışında"), false;
    struct Is {
        QJsonArray ogeler;
        int derinlik;
    };
    // Used as a stack of item arrays still to be checked, each with the number of tables around
    // it. Deep input costs list entries here, not call stack. ogelerOku does recurse, and the
    // depth limit enforced here is what bounds that recursion.
    QList<Is> yapilacak{{bolum.value(QStringLiteral("ogeler")).toArray(), 0}};
    while (!yapilacak.isEmpty()) {
        const Is is = yapilacak.takeLast();
        for (const auto& o : is.ogeler) {
            const QJsonObject oge = o.toObject();
            // The key tablo alone tells a table from a paragraph; ogelerOku decides in the same
            // way, so both must change together.
            if (!oge.contains(QStringLiteral("tablo"))) {
                bool uygun =
                    jsonBicimSinirda(oge.value(QStringLiteral("blok"))) &&
                    jsonBicimSinirda(oge.value(QStringLiteral("harf"))) &&
                    jsonBicimSinirda(
                        oge.value(QStringLiteral("liste")).toObject().value(QStringLiteral("bicim")));
                for (const auto& p : oge.value(QStringLiteral("parcalar")).toArray())
                    uygun = uygun && jsonBicimSinirda(p.toObject().value(QStringLiteral("bicim")));
                if (!uygun) return *neden = QStringLiteral("biçim değeri sınır dışında"), false;
                continue;
            }
            const int derinlik = is.derinlik + 1;
            // Read as doubles so that a huge count such as 1e12 is compared with the limits before
            // it is converted to int. A missing count stands for 1.
            const double satir = oge.value(QStringLiteral("satir")).toDouble(1);
            const double sutun = oge.value(QStringLiteral("sutun")).toDouble(1);
            if (derinlik > MetinBelgesi::kMaxTabloDerinligi)
                return *neden = QStringLiteral("tablolar çok derin iç içe"), false;
            if (!(satir <= MetinBelgesi::kMaxTabloSatiri) || !(sutun <= MetinBelgesi::kMaxTabloSutunu))
                return *neden = QStringLiteral("tablo çok büyük"), false;
            if (!jsonBicimSinirda(oge.value(QStringLiteral("tablo"))))
                return *neden = QStringLiteral("biçim değeri sınır dışında"), false;
            const int satirlar = std::max(1, int(satir)), sutunlar = std::max(1, int(sutun));
            for (const auto& h : oge.value(QStringLiteral("hucreler")).toArray()) {
                const QJsonObject hucre = h.toObject();
                const int r = hucre.value(QStringLiteral("satir")).toInt(-1);
                const int c = hucre.value(QStringLiteral("sutun")).toInt(-1);
                const int rs = hucre.value(QStringLiteral("satirKapsam")).toInt(1);
                const int cs = hucre.value(QStringLiteral("sutunKapsam")).toInt(1);
                // The span is compared with the rows that are left, not added to r, so a span near
                // the largest int cannot overflow. In a table of 5 rows a cell at row 2 may span 5
                // - 2 = 3 rows; 4 is refused. A missing row or column reads as -1 and is refused
                // too.
                if (r < 0 || c < 0 || r >= satirlar || c >= sutunlar || rs < 1 || cs < 1 ||
                    rs > satirlar - r || cs > sutunlar - c)
                    return *neden = QStringLiteral("tablo hücresi tablonun dışında"), false;
                if (!jsonBicimSinirda(hucre.value(QStringLiteral("bicim"))))
                    return *neden = QStringLiteral("biçim değeri sınır dışında"), false;
                // The cell's content carries the depth of its table, so a table inside a cell at
                // depth 1 is counted as depth 2.
                yapilacak.append({hucre.value(QStringLiteral("ogeler")).toArray(), derinlik});
            }
        }
    }
    return true;
}

// --- structure ---

struct Yazici {
    // Numbers the lists from 1 in the order they are met, so that paragraphs of one list share a
    // number. Use a new Yazici for each section: bolumYukle starts each section with an empty map,
    // and a number has a meaning only inside its section.
    std::map<const QTextList*, int> listeler;
    QJsonArray ogeler(QTextFrame::iterator it);
    QJsonObject paragraf(const QTextBlock& b);
    QJsonObject tablo(QTextTable* t);
};

QJsonObject Yazici::paragraf(const QTextBlock& b)
{
    QJsonObject p;
    p.insert(QStringLiteral("blok"), bicimYaz(b.blockFormat()));
    p.insert(QStringLiteral("harf"), bicimYaz(b.charFormat()));
    if (auto* liste = b.textList()) {
        auto it = listeler.find(liste);
        if (it == listeler.end()) it = listeler.emplace(liste, int(listeler.size()) + 1).first;
        // The list's format is written with each of its paragraphs, but ogelerOku uses only the
        // one that comes with the first paragraph of a new number.
        p.insert(QStringLiteral("liste"), QJsonObject{{QStringLiteral("no"), it->second},
                                                      {QStringLiteral("bicim"), bicimYaz(liste->format())}});
    }
    QJsonArray parcalar;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment parca = it.fragment();
        if (!parca.isValid()) continue;
        // A picture, merge field or text object is an object replacement character whose format
        // says what it is. It therefore needs no case of its own: text plus format restores it
        // through insertText.
        parcalar.append(QJsonObject{{QStringLiteral("metin"), parca.text()},
                                    {QStringLiteral("bicim"), bicimYaz(parca.charFormat())}});
    }
    p.insert(QStringLiteral("parcalar"), parcalar);
    return p;
}

QJsonObject Yazici::tablo(QTextTable* t)
{
    QJsonArray hucreler;
    for (int r = 0; r < t->rows(); ++r)
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell h = t->cellAt(r, c);
            // cellAt returns the merged cell for each position it covers. If the cell at 0,0 spans
            // two columns, position 0,1 gives back column 0 and is skipped, so the cell is written
            // once, from its top left corner.
            if (h.row() != r || h.column() != c) continue; // covered by a merged cell
            hucreler.append(QJsonObject{{QStringLiteral("satir"), r},
                                        {QStringLiteral("sutun"), c},
                                        {QStringLiteral("satirKapsam"), h.rowSpan()},
                                        {QStringLiteral("sutunKapsam"), h.columnSpan()},
                                        {QStringLiteral("bicim"), bicimYaz(h.format())},
                                        {QStringLiteral("ogeler"), ogeler(h.begin())}});
        }
    return QJsonObject{{QStringLiteral("tablo"), bicimYaz(t->format())},
                       {QStringLiteral("satir"), t->rows()},
                       {QStringLiteral("sutun"), t->columns()},
                       {QStringLiteral("hucreler"), hucreler}};
}

QJsonArray Yazici::ogeler(QTextFrame::iterator it)
{
    QJsonArray sonuc;
    for (; !it.atEnd(); ++it) {
        if (QTextFrame* cerceve = it.currentFrame()) {
            // A table is a QTextFrame too, so this test has to come before the plain frame case,
            // which would flatten its cells into loose paragraphs.
            if (auto* t = qobject_cast<QTextTable*>(cerceve))
                sonuc.append(tablo(t));
            else // a plain frame keeps its content, not its box
                for (const auto& o : ogeler(cerceve->begin()))
                    sonuc.append(o);
        } else {
            sonuc.append(paragraf(it.currentBlock()));
        }
    }
    return sonuc;
}

// Builds the items at the cursor and calls itself for the content of cells. The map is passed
// along, so a list that runs from the text into a table is joined again under its number. Sizes
// and spans are not compared with the limits here; kapYukle does that beforehand with
// bolumSinirda.
void ogelerOku(QTextCursor& c, const QJsonArray& ogeler, std::map<int, QTextList*>& listeler)
{
    bool bosBlok = true; // the cursor stands in an empty paragraph that the next one fills
    for (const auto& o : ogeler) {
        const auto oge = o.toObject();
        if (oge.contains(QStringLiteral("tablo"))) {
            const int satir = std::max(1, oge.value(QStringLiteral("satir")).toInt());
            const int sutun = std::max(1, oge.value(QStringLiteral("sutun")).toInt());
            QTextTable* t = c.insertTable(
                satir, sutun, bicimOku<QTextTableFormat>(oge.value(QStringLiteral("tablo")).toObject()));
            const auto hucreler = oge.value(QStringLiteral("hucreler")).toArray();
            for (const auto& h : hucreler) {
                const auto hucre = h.toObject();
                const int rs = hucre.value(QStringLiteral("satirKapsam")).toInt(1);
                const int cs = hucre.value(QStringLiteral("sutunKapsam")).toInt(1);
                // Cells are merged while the table is still empty and filled in a second pass, so
                // that merging never has to move content that was already placed.
                if (rs > 1 || cs > 1)
                    t->mergeCells(hucre.value(QStringLiteral("satir")).toInt(),
                                  hucre.value(QStringLiteral("sutun")).toInt(), rs, cs);
            }
            for (const auto& h : hucreler) {
                const auto hucre = h.toObject();
                QTextTableCell cell = t->cellAt(hucre.value(QStringLiteral("satir")).toInt(),
                                                hucre.value(QStringLiteral("sutun")).toInt());
                if (!cell.isValid()) continue;
                cell.setFormat(bicimOku<QTextCharFormat>(hucre.value(QStringLiteral("bicim")).toObject()));
                QTextCursor hc = cell.firstCursorPosition();
                ogelerOku(hc, hucre.value(QStringLiteral("ogeler")).toArray(), listeler);
            }
            // lastPosition is still inside the table. One position further begins the paragraph
            // that Qt keeps after every table; it is empty, so the next paragraph item fills it.
            c.setPosition(t->lastPosition() + 1);
            bosBlok = true;
            continue;
        }
        const auto bf = bicimOku<QTextBlockFormat>(oge.value(QStringLiteral("blok")).toObject());
        const auto cf = bicimOku<QTextCharFormat>(oge.value(QStringLiteral("harf")).toObject());
        // A new document, a new cell and the place after a table already hold one empty paragraph.
        // Filling it instead of inserting another keeps a text saved with 3 paragraphs at 3, not
        // 4, on each round of saving and loading.
        if (bosBlok) {
            c.setBlockFormat(bf);
            c.setBlockCharFormat(cf);
        } else {
            c.insertBlock(bf, cf);
        }
        bosBlok = false;
        if (oge.contains(QStringLiteral("liste"))) {
            const auto l = oge.value(QStringLiteral("liste")).toObject();
            const int no = l.value(QStringLiteral("no")).toInt();
            auto it = listeler.find(no);
            // The first paragraph with a given number creates the list and later ones join it.
            // Separate lists would each start counting again.
            if (it != listeler.end())
                it->second->add(c.block());
            else
                listeler[no] =
                    c.createList(bicimOku<QTextListFormat>(l.value(QStringLiteral("bicim")).toObject()));
        }
        for (const auto& p : oge.value(QStringLiteral("parcalar")).toArray()) {
            const auto parca = p.toObject();
            c.insertText(parca.value(QStringLiteral("metin")).toString(),
                         bicimOku<QTextCharFormat>(parca.value(QStringLiteral("bicim")).toObject()));
        }
    }
}

void resimAdlariniTopla(const QTextDocument* d, QStringList& adlar)
{
    // A missing header or footer counts as a section without pictures, so callers can pass ust_
    // and alt_ unchecked.
    if (!d) return;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const auto f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QString ad = f.toImageFormat().name();
                // Each name is kept once, in the order of first appearance, however often the
                // picture stands in the text.
                if (!adlar.contains(ad)) adlar << ad;
            }
        }
}

} // namespace

// --- the page ---

MetinBelgesi::MetinBelgesi(QObject* parent) : QObject(parent), cizici_(new NesneCizici(this))
{
    // cizici_ has to exist by now, because yeniBolum registers it with the layout. The body is
    // made once; loading empties and refills this document instead of replacing it.
    govde_ = yeniBolum();
}

MetinBelgesi::~MetinBelgesi() = default;

// All measures are millimetres. The text area is what the margins leave: a page of 210 by 297 with
// margins 25 left, 20 right, 25 top and 25 bottom has 165 by 247, and each side must reach
// kMinGovde. neden may be null.
bool MetinBelgesi::sayfaUygun(const Sayfa& s, QString* neden)
{
    const double olculer[] = {s.genislik, s.yukseklik, s.sol, s.sag, s.ust, s.alt, s.ustBilgi, s.altBilgi};
    bool uygun = std::all_of(std::begin(olculer), std::end(olculer),
                             [](double v) { return std::isfinite(v) && v >= 0 && v <= kMaxKagit; });
    uygun = uygun && s.genislik - s.sol - s.sag >= kMinGovde && s.yukseklik - s.ust - s.alt >= kMinGovde &&
            s.ustBilgi < s.yukseklik && s.altBilgi < s.yukseklik;
    if (!uygun && neden)
        *neden = QStringLiteral("sayfanın yazı alanı %1 mm'den küçük ya da sayfa ölçüleri geçersiz")
                     .arg(kMinGovde);
    return uygun;
}

// Applies the limits of bolumSinirda to a document that is already built, such as parsed HTML. It
// reads structure and formats only and asks for no layout. ustDerinlik is added to the depth of
// each table: with 1, a table directly in d counts as depth 2.
bool MetinBelgesi::sinirlarda(const QTextDocument* d, QString* neden, int ustDerinlik)
{
    auto hata = [neden](const QString& m) {
        if (neden) *neden = m;
        return false;
    };
    struct Is {
        QTextFrame* cerceve;
        int derinlik;
    };
    QList<Is> yapilacak{{d->rootFrame(), ustDerinlik}};
    while (!yapilacak.isEmpty()) {
        const Is is = yapilacak.takeLast();
        int derinlik = is.derinlik;
        if (auto* t = qobject_cast<QTextTable*>(is.cerceve)) {
            // Only tables raise the depth; a plain frame passes on the depth of its parent.
            if (++derinlik > kMaxTabloDerinligi) return hata(QStringLiteral("tablolar çok derin iç içe"));
            if (t->rows() > kMaxTabloSatiri || t->columns() > kMaxTabloSutunu)
                return hata(QStringLiteral("tablo çok büyük"));
        }
        if (!bicimSinirda(is.cerceve->frameFormat()))
            return hata(QStringLiteral("biçim değeri sınır dışında"));
        for (QTextFrame* alt : is.cerceve->childFrames())
            yapilacak.append({alt, derinlik});
    }
    // The walk over the blocks also reaches those in table cells, so the loop above needs to look
    // only at the frames' own formats.
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        bool uygun = bicimSinirda(b.blockFormat()) && bicimSinirda(b.charFormat()) &&
                     (!b.textList() || bicimSinirda(b.textList()->format()));
        for (auto it = b.begin(); uygun && !it.atEnd(); ++it)
            uygun = bicimSinirda(it.fragment().charFormat());
        if (!uygun) return hata(QStringLiteral("biçim değeri sınır dışında"));
    }
    return true;
}

// Counts the tables from the cursor outwards: 0 in plain text, 2 in a table that stands in a cell
// of another.
int MetinBelgesi::tabloDerinligi(const QTextCursor& imlec)
{
    int derinlik = 0;
    for (QTextFrame* f = imlec.currentFrame(); f; f = f->parentFrame())
        if (qobject_cast<QTextTable*>(f)) ++derinlik;
    return derinlik;
}

QTextDocument* MetinBelgesi::yeniBolum()
{
    auto* d = new QTextDocument(this);
    // Margins belong to the page and are added by sayfaSayisi and yazdir; a margin in the document
    // would narrow the text a second time.
    d->setDocumentMargin(0);
    d->setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 11));
    nesneleriKaydet(d);
    // A section made later, such as a header added to a loaded page, thus knows the pictures the
    // page already has.
    for (auto it = resimler_.cbegin(); it != resimler_.cend(); ++it)
        d->addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    // Connected last, so that the set-up above is not reported as a change. During yukle the
    // signal is held back, and yukle sends one at its end.
    connect(d, &QTextDocument::contentsChanged, this, [this] {
        if (!yukleniyor_) emit icerikDegisti();
    });
    return d;
}

void MetinBelgesi::nesneleriKaydet(QTextDocument* d)
{
    // Handlers belong to a document's layout, so each new document needs this call, clones
    // included. Without it the layout could neither size nor draw merge fields and text objects.
    auto* arayuz = static_cast<NesneCizici*>(cizici_);
    d->documentLayout()->registerHandler(kAlanNesnesi, arayuz);
    d->documentLayout()->registerHandler(kMetinNesnesi, arayuz);
}

QTextDocument* MetinBelgesi::ustBilgi(bool olustur)
{
    // Without olustur a missing header stays missing and null is returned. The field is set before
    // the signal, so a listener that asks for the header receives the new one.
    if (!ust_ && olustur) {
        ust_ = yeniBolum();
        emit bolumlerDegisti();
    }
    return ust_;
}

QTextDocument* MetinBelgesi::altBilgi(bool olustur)
{
    if (!alt_ && olustur) {
        alt_ = yeniBolum();
        emit bolumlerDegisti();
    }
    return alt_;
}

QTextDocument* MetinBelgesi::bolum(Bolum b, bool olustur)
{
    switch (b) {
    case UstBilgi:
        return ustBilgi(olustur);
    case AltBilgi:
        return altBilgi(olustur);
    default:
        return govde_;
    }
}

void MetinBelgesi::ustBilgiyiKaldir()
{
    if (!ust_) return;
    // The field is cleared before the signals go out, so listeners see that there is no header,
    // while the old document lives on until control returns to the event loop. altBilgiyiKaldir
    // does the same for the footer.
    ust_->deleteLater();
    ust_ = nullptr;
    emit bolumlerDegisti();
    emit icerikDegisti();
}

void MetinBelgesi::altBilgiyiKaldir()
{
    if (!alt_) return;
    alt_->deleteLater();
    alt_ = nullptr;
    emit bolumlerDegisti();
    emit icerikDegisti();
}

void MetinBelgesi::bolumYukle(QTextDocument* d, const QJsonObject& json)
{
    // Turning undo off drops the old history and keeps the loading out of the new one, so undo
    // cannot lead back into an earlier page or a half built one.
    d->setUndoRedoEnabled(false);
    d->clear();
    // Has to follow clear(), which throws the old root frame away together with its format.
    d->rootFrame()->setFrameFormat(
        bicimOku<QTextFrameFormat>(json.value(QStringLiteral("cerceve")).toObject()));
    QTextCursor c(d);
    c.beginEditBlock(); // one change for the layout, not one per piece
    std::map<int, QTextList*> listeler;
    ogelerOku(c, json.value(QStringLiteral("ogeler")).toArray(), listeler);
    c.endEditBlock();
    d->setUndoRedoEnabled(true);
    // Filling counts as a modification, so the flag is reset last. A caller for whom this is a
    // real change sets it again afterwards, as altBilgiyiAl does.
    d->setModified(false);
}

void MetinBelgesi::temizle()
{
    // The views let go of header and footer before they go.
    QTextDocument* eskiUst = ust_;
    QTextDocument* eskiAlt = alt_;
    // Both fields are null before the signal, so listeners find no header or footer, yet the old
    // documents still exist while they detach. Here they are deleted at once, so this must come
    // after the signal.
    ust_ = alt_ = nullptr;
    if (eskiUst || eskiAlt) emit bolumlerDegisti();
    delete eskiUst;
    delete eskiAlt;
    resimler_.clear();
    govde_->setUndoRedoEnabled(false);
    govde_->clear();
    govde_->setDocumentMargin(0);
    govde_->setUndoRedoEnabled(true);
    govde_->setModified(false);
    sayfa = Sayfa{};
}

// Returns false when the input is refused; the page is then empty and okumaHatasi_ holds the
// reason. The old content is gone in either case, since temizle runs before the new text is read.
bool MetinBelgesi::yukle(const QString& icerik)
{
    okumaHatasi_.clear();
    // Views follow once the whole page is in, not after every piece.
    yukleniyor_ = true;
    // Its destructor runs on every way out, refusals included. It opens the gate before it emits,
    // so views hear of the end of loading even if it failed.
    struct Bitir {
        MetinBelgesi* b;
        ~Bitir()
        {
            b->yukleniyor_ = false;
            emit b->icerikDegisti();
        }
    } bitir{this};
    temizle();
    // Empties the page again, so that a failure halfway leaves no partly built sections or
    // pictures behind.
    auto reddet = [this](const QString& neden) {
        temizle();
        okumaHatasi_ = neden;
        return false;
    };
    try {
        // An empty object means that the text is not a container; it is then taken as text from
        // elsewhere.
        const QJsonObject kap = oku(icerik);
        if (kap.isEmpty()) {
            // Text written elsewhere: plain text, or rich text when it looks like it. Rich text is read
            // into a document of its own and checked before anything lays it out.
            const bool zengin = Qt::mightBeRichText(icerik);
            if (zengin) {
                // The size is tested before the parser sees the text, because sinirlarda can only
                // judge a document that has already been built.
                if (icerik.size() > kMaxHtml) return reddet(QStringLiteral("metin çok büyük"));
                QTextDocument deneme;
                deneme.setHtml(icerik);
                QString neden;
                if (!sinirlarda(&deneme, &neden)) return reddet(neden);
            }
            govde_->setUndoRedoEnabled(false);
            if (zengin)
                govde_->setHtml(icerik);
            else
                govde_->setPlainText(icerik);
            // setHtml may bring a margin for the root frame, so it is put back to 0. This happens
            // while undo is off and so leaves no undo step.
            govde_->setDocumentMargin(0);
            govde_->setUndoRedoEnabled(true);
            govde_->setModified(false);
            return true;
        }
        // The reason reaches reddet as a reference to okumaHatasi_ itself, so temizle must not
        // clear that field or the reason would be lost.
        return kapYukle(kap) || reddet(okumaHatasi_);
    } catch (const std::bad_alloc&) {
        // Running out of memory while building ends like any other refusal, with an empty page and
        // a reason, instead of leaving yukle as an exception.
        return reddet(QStringLiteral("bellek yetmedi"));
    }
}

// Page measures and all sections are checked before the first picture or paragraph is stored. On
// false, okumaHatasi_ is set and the caller has to call temizle, because sayfa may already hold
// the refused values.
bool MetinBelgesi::kapYukle(const QJsonObject& kap)
{
    const auto s = kap.value(QStringLiteral("sayfa")).toObject();
    auto mm = [&s](const char* ad, double varsayilan) {
        return s.value(QLatin1String(ad)).toDouble(varsayilan);
    };
    // Missing measures fall back to a sheet of 210 by 297 mm. In this object ustBilgi and altBilgi
    // are distances from the edge of the paper; in the container the same keys hold whole
    // sections.
    sayfa.genislik = mm("genislik", 210);
    sayfa.yukseklik = mm("yukseklik", 297);
    sayfa.sol = mm("sol", 25);
    sayfa.sag = mm("sag", 20);
    sayfa.ust = mm("ust", 25);
    sayfa.alt = mm("alt", 25);
    sayfa.ustBilgi = mm("ustBilgi", 10);
    sayfa.altBilgi = mm("altBilgi", 10);
    sayfa.ayna = s.value(QStringLiteral("ayna")).toBool(true);
    if (!sayfaUygun(sayfa, &okumaHatasi_)) return false;
    // A section that is absent reads as an empty object and passes.
    for (const char* bolum : {"govde", "ustBilgi", "altBilgi"})
        if (!bolumSinirda(kap.value(QLatin1String(bolum)).toObject(), &okumaHatasi_)) return false;
    const auto resimler = kap.value(QStringLiteral("resimler")).toObject();
    for (auto it = resimler.begin(); it != resimler.end(); ++it)
        resimler_.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
    // Only the body needs this, since it exists already. Header and footer are made below and take
    // the pictures from resimler_ in yeniBolum, so the map must be full before then.
    for (auto it = resimler_.cbegin(); it != resimler_.cend(); ++it)
        govde_->addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    bolumYukle(govde_, kap.value(QStringLiteral("govde")).toObject());
    // The presence of the key decides: an empty header is still a header, while a missing key
    // means that the page has none.
    if (kap.contains(QStringLiteral("ustBilgi"))) {
        ust_ = yeniBolum();
        bolumYukle(ust_, kap.value(QStringLiteral("ustBilgi")).toObject());
    }
    if (kap.contains(QStringLiteral("altBilgi"))) {
        alt_ = yeniBolum();
        bolumYukle(alt_, kap.value(QStringLiteral("altBilgi")).toObject());
    }
    // Sent once, after both sections are complete, so that views never attach to one that is still
    // being filled.
    if (ust_ || alt_) emit bolumlerDegisti();
    return true;
}

QString MetinBelgesi::kaydet() const
{
    // The mirror image of bolumYukle: the root frame's format and the items. A new Yazici for each
    // section starts the list numbers at 1 again.
    auto bolumJson = [](QTextDocument* d) {
        Yazici y;
        return QJsonObject{{QStringLiteral("cerceve"), bicimYaz(d->rootFrame()->frameFormat())},
                           {QStringLiteral("ogeler"), y.ogeler(d->rootFrame()->begin())}};
    };
    QJsonObject kap{{QStringLiteral("bicim"), QLatin1String(kBicim)},
                    {QStringLiteral("surum"), kSurum},
                    {QStringLiteral("sayfa"), QJsonObject{{QStringLiteral("genislik"), sayfa.genislik},
                                                          {QStringLiteral("yukseklik"), sayfa.yukseklik},
                                                          {QStringLiteral("sol"), sayfa.sol},
                                                          {QStringLiteral("sag"), sayfa.sag},
                                                          {QStringLiteral("ust"), sayfa.ust},
                                                          {QStringLiteral("alt"), sayfa.alt},
                                                          {QStringLiteral("ustBilgi"), sayfa.ustBilgi},
                                                          {QStringLiteral("altBilgi"), sayfa.altBilgi},
                                                          {QStringLiteral("ayna"), sayfa.ayna}}},
                    {QStringLiteral("govde"), bolumJson(govde_)}};
    if (ust_) kap.insert(QStringLiteral("ustBilgi"), bolumJson(ust_));
    if (alt_) kap.insert(QStringLiteral("altBilgi"), bolumJson(alt_));
    QJsonObject resimler;
    // Only pictures that some section still uses are written, so one whose last use was deleted
    // drops out of the saved page.
    for (const QString& ad : resimAdlari()) {
        QByteArray veri = resimler_.value(ad);
        if (veri.isEmpty()) { // a picture the document holds only as an image
            const QVariant v = govde_->resource(QTextDocument::ImageResource, QUrl(ad));
            QImage im = v.value<QImage>();
            if (!im.isNull()) {
                // The buffer writes straight into veri. If encoding fails, veri stays empty and
                // the picture is left out below.
                QBuffer buf(&veri);
                buf.open(QIODevice::WriteOnly);
                im.save(&buf, "PNG");
            }
        }
        if (!veri.isEmpty()) resimler.insert(ad, QString::fromLatin1(veri.toBase64()));
    }
    kap.insert(QStringLiteral("resimler"), resimler);
    return yaz(kap);
}

bool MetinBelgesi::degisti() const
{
    return govde_->isModified() || (ust_ && ust_->isModified()) || (alt_ && alt_->isModified());
}

void MetinBelgesi::degismediSay()
{
    for (auto* d : {govde_, ust_, alt_})
        if (d) d->setModified(false);
}

void MetinBelgesi::setAlanDegeri(std::function<QString(const QString&)> deger)
{
    alanDegeri_ = std::move(deger);
    // intrinsicSize takes a field's width from the text it shows, so new values need a new layout
    // of the whole section, not just a repaint.
    for (auto* d : {govde_, ust_, alt_})
        if (d) d->markContentsDirty(0, d->characterCount());
}

QString MetinBelgesi::alanMetni(const QString& ad) const
{
    // Without a value function, or while names are shown, the field stands for itself under its
    // own name.
    return alanDegeri_ && !adlariGoster_ ? alanDegeri_(ad) : ad;
}

void MetinBelgesi::setAlanAdlariGoster(bool goster)
{
    adlariGoster_ = goster;
    for (auto* d : {govde_, ust_, alt_})
        if (d) d->markContentsDirty(0, d->characterCount());
}

// An existing name is overwritten in the map and in every section, so pictures already placed
// under it show the new data. imzala relies on this.
void MetinBelgesi::resimEkle(const QString& ad, const QByteArray& veri)
{
    resimler_.insert(ad, veri);
    for (auto* d : {govde_, ust_, alt_})
        if (d) {
            d->addResource(QTextDocument::ImageResource, QUrl(ad), veri);
            d->markContentsDirty(0, d->characterCount());
        }
}

QStringList MetinBelgesi::resimAdlari() const
{
    QStringList adlar;
    for (auto* d : {ust_, govde_, alt_})
        resimAdlariniTopla(d, adlar);
    // images inside tables are blocks of the document too, so the walk above finds them
    return adlar;
}

void MetinBelgesi::resimYerlestir(QTextCursor& imlec, const QString& ad, const QSizeF& boyut)
{
    QTextImageFormat f;
    f.setName(ad);
    // A side that is not positive is left unset, and the picture then takes its own size. A
    // default QSizeF, with sides of -1, therefore means natural size.
    if (boyut.width() > 0) f.setWidth(boyut.width());
    if (boyut.height() > 0) f.setHeight(boyut.height());
    imlec.insertImage(f);
}

void MetinBelgesi::alanYerlestir(QTextCursor& imlec, const QString& sutun)
{
    // Starts from the format at the cursor, so the field carries the surrounding font, which
    // nesneYazisi reads back when the field is measured and drawn.
    QTextCharFormat f = imlec.charFormat();
    f.setObjectType(kAlanNesnesi);
    f.setProperty(kNesneAdi, sutun);
    // One placeholder character stands in the text; the layout passes it to the handler registered
    // for its object type, which finds the column name under kNesneAdi.
    imlec.insertText(QString(QChar::ObjectReplacementCharacter), f);
}

void MetinBelgesi::metinNesnesiYerlestir(QTextCursor& imlec, const QString& ad)
{
    QTextCharFormat f = imlec.charFormat();
    f.setObjectType(kMetinNesnesi);
    f.setProperty(kNesneAdi, ad);
    imlec.insertText(QString(QChar::ObjectReplacementCharacter), f);
}

void MetinBelgesi::imzaYeriEkle(const QString& ad, const QByteArray& resim)
{
    // A picture already stored under this name is kept and not replaced by the given one.
    if (!resimler_.contains(ad)) resimEkle(ad, resim);
    QTextDocument* d = altBilgi(true);
    QTextCursor c(d);
    c.movePosition(QTextCursor::End);
    // The placeholder stands at the right edge of the footer.
    QTextBlockFormat bf = c.blockFormat();
    // Existing footer text is not pulled to the right: the placeholder gets a paragraph of its
    // own. A second call finds the right aligned paragraph of the first and puts its picture
    // beside it. AlignAbsolute keeps right as right in right-to-left text too.
    if (!c.block().text().isEmpty() && bf.alignment() != (Qt::AlignRight | Qt::AlignAbsolute)) {
        c.insertBlock();
        bf = c.blockFormat();
    }
    bf.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    c.setBlockFormat(bf);
    const QImage im = QImage::fromData(resim);
    resimYerlestir(c, ad, im.isNull() ? QSizeF() : QSizeF(im.size()));
}

// Replaces the picture behind the signature's name wherever it stands, leaving text and layout
// formats as they are. Returns the number of places, or 0 for unreadable picture data, in which
// case nothing is replaced.
int MetinBelgesi::imzala(int surecNo, const QByteArray& resim)
{
    const QString ad = imzaAdi(surecNo);
    if (resim.isEmpty() || QImage::fromData(resim).isNull()) return 0;
    int sayi = 0;
    for (auto* d : {ust_, govde_, alt_}) {
        if (!d) continue;
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const auto f = it.fragment().charFormat();
                // Equal pictures side by side form one fragment, so its length is added: two
                // adjacent placeholders count as 2.
                if (f.isImageFormat() && f.toImageFormat().name() == ad) sayi += it.fragment().length();
            }
    }
    if (sayi > 0) resimEkle(ad, resim);
    return sayi;
}

// Replaces the footer with that of another saved page, copied as JSON because the source documents
// end with kaynak. If the other page has no footer, or yukle refuses it, the footer here is left
// empty.
void MetinBelgesi::altBilgiyiAl(const QString& sablon)
{
    MetinBelgesi kaynak;
    kaynak.yukle(sablon);
    QTextDocument* hedef = altBilgi(true);
    hedef->setUndoRedoEnabled(false);
    hedef->clear();
    if (QTextDocument* a = kaynak.altBilgi()) {
        // Pictures come before the content that names them. One with the same name on this page is
        // overwritten, in header and body too.
        for (const QString& ad : [&] {
                 QStringList l;
                 resimAdlariniTopla(a, l);
                 return l;
             }())
            resimEkle(ad, kaynak.resim(ad));
        Yazici y;
        QJsonObject json{{QStringLiteral("cerceve"), bicimYaz(a->rootFrame()->frameFormat())},
                         {QStringLiteral("ogeler"), y.ogeler(a->rootFrame()->begin())}};
        bolumYukle(hedef, json);
    }
    hedef->setUndoRedoEnabled(true);
    // bolumYukle has marked the footer as unchanged; for this page it is a change, and degisti has
    // to report it.
    hedef->setModified(true);
}

// Pixels per millimetre, as an inch has 25.4 mm: 600 dpi gives about 23.6 and 96 dpi about 3.78.
// Without a device the main screen decides, and without a screen 96 dpi is assumed.
double MetinBelgesi::mmPiksel(const QPaintDevice* cihaz)
{
    if (cihaz) return cihaz->logicalDpiX() / 25.4;
    if (auto* ekran = QGuiApplication::primaryScreen()) return ekran->logicalDotsPerInchX() / 25.4;
    return 96 / 25.4;
}

namespace
{
// Lays a section out for a device and a width; its height.
double yerlestir(QTextDocument* d, QPaintDevice* cihaz, double genislik)
{
    // The device is set before the width, because lines break by the font measures of the device
    // they are meant for.
    if (cihaz) d->documentLayout()->setPaintDevice(cihaz);
    d->setTextWidth(genislik);
    return d->size().height();
}
} // namespace

int MetinBelgesi::sayfaSayisi()
{
    const double px = mmPiksel(nullptr);
    // With the default margins this is 210 - 25 - 20 = 165 mm, about 624 pixels at 96 dpi.
    const double genislik = (sayfa.genislik - sayfa.sol - sayfa.sag) * px;
    double ust = sayfa.ust * px, alt = sayfa.alt * px;
    // Copies laid out as on paper; the views keep their own layout.
    auto kopya = [this](QTextDocument* d) {
        std::unique_ptr<QTextDocument> k(d->clone());
        // A clone has a layout of its own with no handlers, and fields without size would change
        // the line breaks and so the page count.
        nesneleriKaydet(k.get());
        return k;
    };
    // A tall header pushes the body down. At 96 dpi a header 60 pixels high that starts at 10 mm
    // needs 37.8 + 60 + 7.6 = 105.4 pixels with its 2 mm gap, more than the 94.5 of a 25 mm
    // margin. yazdir uses the same sum; change both together or the count will not match the
    // paper.
    if (ust_)
        ust = std::max(ust, sayfa.ustBilgi * px + yerlestir(kopya(ust_).get(), nullptr, genislik) + 2 * px);
    if (alt_)
        alt = std::max(alt, sayfa.altBilgi * px + yerlestir(kopya(alt_).get(), nullptr, genislik) + 2 * px);
    auto g = kopya(govde_);
    // With a page height set, the layout breaks the body into pages of what header and footer
    // leave free.
    g->setPageSize(QSizeF(genislik, sayfa.yukseklik * px - ust - alt));
    return g->pageCount();
}

void MetinBelgesi::yazdir(QPagedPaintDevice* cihaz)
{
    // Saving and loading gives a full copy with its own sections and pictures, which can be laid
    // out for the device without disturbing the views. The value function is not part of the
    // container and is handed over separately; adlariGoster_ is not passed on.
    MetinBelgesi kopya;
    kopya.alanDegeri_ = alanDegeri_;
    kopya.yukle(kaydet());
    const double px = mmPiksel(cihaz);
    const double genislik = (sayfa.genislik - sayfa.sol - sayfa.sag) * px;
    double ust = sayfa.ust * px, alt = sayfa.alt * px;
    double ustYukseklik = 0, altYukseklik = 0;
    if (auto* u = kopya.ustBilgi()) {
        ustYukseklik = yerlestir(u, cihaz, genislik);
        ust = std::max(ust, sayfa.ustBilgi * px + ustYukseklik + 2 * px);
    }
    if (auto* a = kopya.altBilgi()) {
        altYukseklik = yerlestir(a, cihaz, genislik);
        alt = std::max(alt, sayfa.altBilgi * px + altYukseklik + 2 * px);
    }
    const double sayfaYuksekligi = sayfa.yukseklik * px;
    const double govdeYuksekligi = sayfaYuksekligi - ust - alt;
    QTextDocument* g = kopya.govde();
    g->documentLayout()->setPaintDevice(cihaz);
    g->setPageSize(QSizeF(genislik, govdeYuksekligi));
    // The body is broken into pages before painting starts, and the loop below cuts this one long
    // layout into strips of govdeYuksekligi.
    const int sayfalar = g->pageCount();

    QPainter p(cihaz);
    QAbstractTextDocumentLayout::PaintContext ctx;
    // Text without a colour of its own prints black, whatever palette the application uses on the
    // screen.
    ctx.palette.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < sayfalar; ++i) {
        // The device already stands on its first page, so a new one is asked for only between
        // pages; asking after the last would add an empty sheet.
        if (i > 0) cihaz->newPage();
        // Mirrored margins: even pages swap the left and right margin.
        const double sol = (sayfa.ayna && i % 2 == 1 ? sayfa.sag : sayfa.sol) * px;
        if (auto* u = kopya.ustBilgi()) {
            p.save();
            p.translate(sol, sayfa.ustBilgi * px);
            ctx.clip = QRectF(0, 0, genislik, ustYukseklik);
            u->documentLayout()->draw(&p, ctx);
            p.restore();
        }
        p.save();
        // Moves the strip of this page to the top margin. With a body height of 900 and i = 2 the
        // origin lies 1800 above the margin, so the layout's range from 1800 to 2700 falls into
        // the body area.
        p.translate(sol, ust - i * govdeYuksekligi);
        const QRectF govdeSayfasi(0, i * govdeYuksekligi, genislik, govdeYuksekligi);
        p.setClipRect(govdeSayfasi);
        // The layout draws a block whose edge touches the page; a paragraph that starts the next page
        // (or ends the one before) must not be written, clipped away, into this page as well.
        ctx.clip = govdeSayfasi.adjusted(0, 0.5, 0, -0.5);
        g->documentLayout()->draw(&p, ctx);
        p.restore();
        if (auto* a = kopya.altBilgi()) {
            p.save();
            // The footer is placed by its lower edge: on a 297 mm page with altBilgi 10 and a
            // footer 8 mm high it starts at 279 mm.
            p.translate(sol, sayfaYuksekligi - sayfa.altBilgi * px - altYukseklik);
            ctx.clip = QRectF(0, 0, genislik, altYukseklik);
            a->documentLayout()->draw(&p, ctx);
            p.restore();
        }
    }
}

// --- merge fields and text objects ---

namespace
{
// The document's font with what the object's own format sets.
QFont nesneYazisi(const QTextDocument* doc, const QTextFormat& format)
{
    QFont f = doc->defaultFont();
    const QTextCharFormat cf = format.toCharFormat();
    // Only properties the object really carries replace the default font; reading an unset size or
    // weight would give 0.
    if (cf.hasProperty(QTextFormat::FontFamilies)) f.setFamilies(cf.fontFamilies().toStringList());
    if (cf.hasProperty(QTextFormat::FontPointSize)) f.setPointSizeF(cf.fontPointSize());
    if (cf.hasProperty(QTextFormat::FontWeight)) f.setWeight(QFont::Weight(cf.fontWeight()));
    if (cf.hasProperty(QTextFormat::FontItalic)) f.setItalic(cf.fontItalic());
    return f;
}
} // namespace

QString NesneCizici::tarihMetni()
{
    // Turkish long date whatever the system language is, then the time in 24 hours. It is read
    // anew at each call, so a printed page shows the time of printing.
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    const QDateTime simdi = QDateTime::currentDateTime();
    return tr.toString(simdi.date(), QLocale::LongFormat) + QLatin1Char(' ') +
           simdi.time().toString(QStringLiteral("HH:mm:ss"));
}

QString NesneCizici::metin(const QTextFormat& format) const
{
    const QString ad = format.property(kNesneAdi).toString();
    // DATE is special only for text objects; a merge field with that name goes through alanMetni
    // like any other.
    if (format.objectType() == kMetinNesnesi) return ad == QLatin1String("DATE") ? tarihMetni() : ad;
    return belge_->alanMetni(ad);
}

QSizeF NesneCizici::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format)
{
    const QFontMetricsF fm(nesneYazisi(doc, format), doc->documentLayout()->paintDevice());
    const QString t = metin(format);
    // The height is the ascent alone because an inline object stands on the baseline. An empty
    // text takes no width but still has the height of its font.
    return QSizeF(t.isEmpty() ? 0.0 : fm.horizontalAdvance(t), fm.ascent());
}

void NesneCizici::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                             const QTextFormat& format)
{
    // Text and font are found as in intrinsicSize, so that what is drawn fits the space the layout
    // has reserved.
    const QString t = metin(format);
    if (t.isEmpty()) return;
    const QFont font = nesneYazisi(doc, format);
    const QFontMetricsF fm(font, painter->device());
    painter->save();
    painter->setFont(font);
    const QColor renk = format.objectType() == kAlanNesnesi ? QColor(0, 0, 200) : QColor(Qt::black);
    painter->setPen(renk);
    // The lower edge of the rectangle is the baseline, so the letters line up with the text around
    // them and descenders reach below the rectangle.
    painter->drawText(QPointF(rect.left(), rect.bottom()), t);
    if (format.objectType() == kAlanNesnesi) { // double underline
        const double y = rect.bottom() + fm.underlinePos();
        // The second line lies at least one pixel below the first, so that thin fonts still show
        // two lines: a line width of 2 gives 3, while 0.5 gives 0.75 and is raised to 1.
        const double aralik = std::max(1.0, fm.lineWidth() * 1.5);
        painter->setPen(QPen(renk, fm.lineWidth() * 0.7));
        painter->drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
        painter->drawLine(QPointF(rect.left(), y + aralik), QPointF(rect.right(), y + aralik));
    }
    painter->restore();
}
