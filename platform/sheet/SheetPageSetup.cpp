/*
 * Turns page settings into a tagged binary stream and back. The writing side appends a version, a
 * link count, one link component holding the settings and a closing printer component; the reading
 * side walks the same order and works on a copy that replaces the current settings only at the
 * very end. Both sides share one set of value kinds, and properties are looked up by name, so
 * their order inside a component does not matter to the reader.
 */
#include "SheetPageSetup.h"

#include <QHash>
#include <QVariant>
#include <QtEndian>
#include <cmath>

namespace kivra::sheet
{

namespace
{

// Value kinds of a component stream.
enum : quint8 {
    // These numbers are part of the stored form and cannot be changed without making existing
    // streams unreadable. The zero kind doubles as the end mark of a list.
    vaNull = 0,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaUtf8 = 20
};

// Appends to `b` without checks. A component is written as begin(), its properties, then end();
// the reader fails if end() is left out.
class Writer
{
public:
    QByteArray b;
    void i32(qint32 v)
    {
        char x[4];
        qToLittleEndian(v, x);
        b.append(x, 4);
    }
    // The length must fit one byte, so a longer string is cut: of 300 bytes the first 255 are
    // written.
    void shortString(const QByteArray& s)
    {
        b.append(char(qMin<qsizetype>(s.size(), 255)));
        b.append(s.left(255));
    }
    void begin(const char* cls, const char* name)
    {
        b.append("TPF0", 4);
        shortString(cls);
        shortString(name);
    }
    void end()
    {
        b.append(char(vaNull)); // end of properties
        b.append(char(vaNull)); // end of children
    }
    void integer(const char* name, qint32 v)
    {
        shortString(name);
        b.append(char(vaInt32));
        i32(v);
    }
    // Rounding, not truncation, matters here: 6.35 × 100 may come out a hair below 635 and would
    // otherwise be stored as 634.
    void mm(const char* name, double v) { integer(name, qint32(std::lround(v * 100))); }
    void boolean(const char* name, bool v)
    {
        shortString(name);
        b.append(char(v ? vaTrue : vaFalse));
    }
    void ident(const char* name, const QByteArray& v)
    {
        shortString(name);
        b.append(char(vaIdent));
        shortString(v);
    }
    void text(const char* name, const QString& v)
    {
        shortString(name);
        // The length counts UTF-8 bytes, not characters, so "ş" adds 2.
        const QByteArray u = v.toUtf8();
        b.append(char(vaUtf8));
        i32(qint32(u.size()));
        b.append(u);
    }
};

// A read past the end clears `ok` and returns zero or an empty string, and `ok` is not set again.
// Callers can therefore read several values and check once.
class Reader
{
public:
    explicit Reader(const QByteArray& d) : d_(d) {}
    bool ok = true;
    int pos = 0;

    qint32 i32()
    {
        if (pos + 4 > d_.size()) return ok = false, 0;
        const qint32 v = qFromLittleEndian<qint32>(d_.constData() + pos);
        pos += 4;
        return v;
    }
    int u8()
    {
        if (pos >= d_.size()) return ok = false, 0;
        return uchar(d_.at(pos++));
    }
    QByteArray shortString()
    {
        const int n = u8();
        if (pos + n > d_.size()) return ok = false, QByteArray();
        const QByteArray s = d_.mid(pos, n);
        pos += n;
        return s;
    }
    // One component: its class and name, and its properties by name.
    bool component(QByteArray* cls, QHash<QByteArray, QVariant>* props)
    {
        if (d_.mid(pos, 4) != "TPF0") return false;
        pos += 4;
        *cls = shortString();
        // The component's own name is read to move past it and is not used.
        shortString();
        for (;;) {
            // A value cut short in the previous round is caught here, before its follow-up is
            // taken for a name.
            if (!ok) return false;
            // A zero where a name's length would stand ends the properties.
            if (pos < d_.size() && d_.at(pos) == char(vaNull)) {
                ++pos;
                break;
            }
            const QByteArray name = shortString();
            const int kind = u8();
            QVariant v;
            switch (kind) {
            case vaInt8:
                v = int(qint8(u8()));
                break;
            case vaInt16: {
                const int lo = u8(), hi = u8();
                // Low byte first, then the sign is restored: 0x34 0x12 gives 0x1234, and 0xFF 0xFF
                // gives -1.
                v = int(qint16(lo | hi << 8));
                break;
            }
            case vaInt32:
                v = i32();
                break;
            case vaIdent:
                v = QString::fromLatin1(shortString());
                break;
            case vaFalse:
                v = false;
                break;
            case vaTrue:
                v = true;
                break;
            case vaUtf8: {
                const qint32 n = i32();
                if (n < 0 || pos + n > d_.size()) return false;
                v = QString::fromUtf8(d_.mid(pos, n));
                pos += n;
                break;
            }
            default:
                // An unknown kind has an unknown length and cannot be skipped, so the whole
                // component fails.
                return false;
            }
            // If a name occurs twice, the later value wins.
            props->insert(name, v);
        }
        // No child components are written; the list must be closed.
        return u8() == vaNull && ok;
    }

private:
    // A reference, so the bytes must outlive the reader.
    const QByteArray& d_;
};

} // namespace

QByteArray SheetPageSetup::toStream() const
{
    Writer w;
    w.i32(Version);
    // The number of link components that follow; it has to agree with the begin() calls before the
    // printer.
    w.i32(1);
    w.begin("TSheetReportLink", "WorkbookLink");
    w.mm("PaperWidth", paperWidthMm);
    w.mm("PaperHeight", paperHeightMm);
    w.ident("Orientation", landscape ? "poLandscape" : "poPortrait");
    w.mm("MarginLeft", marginLeftMm);
    w.mm("MarginTop", marginTopMm);
    w.mm("MarginRight", marginRightMm);
    w.mm("MarginBottom", marginBottomMm);
    w.mm("Header", headerMm);
    w.mm("Footer", footerMm);
    w.text("HeaderText", headerText);
    w.text("FooterText", footerText);
    w.boolean("PrintGridLines", printGridLines);
    w.boolean("PrintHeadings", printHeadings);
    w.end();
    w.begin("TSheetPrinter", "Printer");
    w.integer("CurrentLink", 0);
    w.end();
    return w.b;
}

SheetPageSetup::Load SheetPageSetup::fromStream(const QByteArray& bytes, QString* error)
{
    Reader r(bytes);
    const qint32 version = r.i32();
    if (!r.ok) {
        if (error) *error = QStringLiteral("Sayfa ayarları okunamadı.");
        return Load::Failed;
    }
    // Checked before anything else is read, as the layout behind another version is unknown. No
    // error text is set.
    if (version != Version) return Load::OtherVersion;
    // The settings are built on a copy; the current ones stay when anything cannot be read.
    SheetPageSetup s = *this;
    const qint32 links = r.i32();
    // A count outside 0 to 63 is taken as damaged data.
    bool ok = r.ok && links >= 0 && links < 64;
    for (qint32 i = 0; ok && i < links; ++i) {
        QByteArray cls;
        QHash<QByteArray, QVariant> p;
        ok = r.component(&cls, &p);
        // Further links and other classes are still parsed, which moves the position on to the
        // next component, but their values are dropped. After a failure the loop condition ends
        // the loop.
        if (!ok || cls != "TSheetReportLink" || i > 0) continue;
        auto mm = [&](const char* n, double* v) {
            // A missing property keeps the present value; a stored 1270 becomes 12.7.
            if (p.contains(n)) *v = p.value(n).toInt() / 100.0;
        };
        mm("PaperWidth", &s.paperWidthMm);
        mm("PaperHeight", &s.paperHeightMm);
        mm("MarginLeft", &s.marginLeftMm);
        mm("MarginTop", &s.marginTopMm);
        mm("MarginRight", &s.marginRightMm);
        mm("MarginBottom", &s.marginBottomMm);
        mm("Header", &s.headerMm);
        mm("Footer", &s.footerMm);
        if (p.contains("Orientation"))
            s.landscape = p.value("Orientation").toString() == QLatin1String("poLandscape");
        if (p.contains("HeaderText")) s.headerText = p.value("HeaderText").toString();
        if (p.contains("FooterText")) s.footerText = p.value("FooterText").toString();
        if (p.contains("PrintGridLines")) s.printGridLines = p.value("PrintGridLines").toBool();
        if (p.contains("PrintHeadings")) s.printHeadings = p.value("PrintHeadings").toBool();
    }
    if (ok) {
        QByteArray cls;
        QHash<QByteArray, QVariant> p;
        // The printer component has to be there and readable, though none of its properties is
        // used.
        ok = r.component(&cls, &p) && cls == "TSheetPrinter";
    }
    // A page without width or height cannot be laid out, so such settings are refused as a whole.
    if (!ok || s.paperWidthMm <= 0 || s.paperHeightMm <= 0) {
        if (error) *error = QStringLiteral("Sayfa ayarları okunamadı.");
        return Load::Failed;
    }
    *this = s;
    return Load::Loaded;
}

} // namespace kivra::sheet
