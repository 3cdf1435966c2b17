/*
 * Turns the bytes of a DXF file into a Drawing in two stages. A tokenizer for the text or the
 * binary form first fills drawing.source with (code, value) pairs, values being text in both
 * cases, and then Parser walks that list once by index. Each section method takes the index where
 * it starts and returns the one where the caller goes on. Text values point into drawing.raw
 * instead of owning their bytes, so raw has to stay unchanged as long as the pairs are used.
 * Entities record their range of pairs, from which sourceLinesOf can list the source again.
 */
#include "Drawing.h"

#include "platform/archive/ReadLimits.h"

#include <QRegularExpression>
#include <QtEndian>

#include <charconv>
#include <cstring>

// DXF files, text and binary: the groups are read into one list of (code, value) pairs, then sections,
// tables, blocks, entities and layouts are taken from it.
namespace kivra::cad
{

namespace
{

// How a value is stored in a binary file, and so how many bytes tokenizeBinary has to take for it.
enum class ValueType { Text, Double, Int16, Int32, Int64, Bool, Binary };

// Binary files carry no type or length marks for most values, so the code alone decides the width.
// A code put in the wrong range would shift the reading of everything after it. Codes outside all
// ranges count as zero-terminated text.
ValueType valueType(int c)
{
    if ((c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469) ||
        (c >= 1010 && c <= 1059))
        return ValueType::Double;
    if ((c >= 60 && c <= 79) || (c >= 170 && c <= 179) || (c >= 270 && c <= 289) || (c >= 370 && c <= 389) ||
        (c >= 400 && c <= 409) || (c >= 1060 && c <= 1070))
        return ValueType::Int16;
    if ((c >= 90 && c <= 99) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || c == 1071)
        return ValueType::Int32;
    if (c >= 160 && c <= 169) return ValueType::Int64;
    if (c >= 290 && c <= 299) return ValueType::Bool;
    if ((c >= 310 && c <= 319) || c == 1004) return ValueType::Binary;
    return ValueType::Text;
}

// Numbers straight from the file's bytes, spaces around them allowed.
std::pair<const char*, const char*> trimmedRange(const QByteArray& v)
{
    // The returned pointers refer to v's own buffer and are valid only as long as it is. A value
    // of nothing but blanks gives b == e.
    const char* b = v.constData();
    const char* e = b + v.size();
    while (b < e && (*b == ' ' || *b == '\t' || *b == '\r'))
        ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\t' || e[-1] == '\r'))
        --e;
    return {b, e};
}

// Reports success through ok only if the whole trimmed value is a number, but returns any leading
// digits regardless: "12x" gives 12 with ok false. Values with no digits or too large for long
// long give 0.
long long fastInt(const QByteArray& v, bool* ok = nullptr)
{
    auto [b, e] = trimmedRange(v);
    // std::from_chars takes a minus sign but no plus sign.
    if (b < e && *b == '+') ++b;
    long long n = 0;
    const auto r = std::from_chars(b, e, n);
    if (ok) *ok = r.ec == std::errc() && r.ptr == e && b < e;
    return r.ec == std::errc() ? n : 0;
}

double fastDouble(const QByteArray& v)
{
    auto [b, e] = trimmedRange(v);
    if (b < e && *b == '+') ++b;
    double d = 0;
    const auto r = std::from_chars(b, e, d);
    // Whatever from_chars did not consume to the end is tried again by Qt, which gives 0 if it
    // cannot read it either. A bad number therefore never stops the reading.
    if (r.ec != std::errc() || r.ptr != e) return v.trimmed().toDouble(); // odd forms, the slow way
    return d;
}

// Takes the lines two at a time, a code and then its value, until the (0, EOF) pair or the end of
// the data. The EOF pair is not required, but at least one pair is. A code line that is not a
// whole number makes the file unreadable, since the pairing of lines can no longer be relied on.
bool tokenizeText(const QByteArray& data, QVector<GroupPair>& out)
{
    const char* s = data.constData();
    const qsizetype n = data.size();
    qsizetype pos = 0;
    auto nextLine = [&](QByteArray& line) {
        if (pos >= n) return false;
        qsizetype e = pos;
        while (e < n && s[e] != '\n')
            ++e;
        qsizetype end = e;
        // One carriage return is cut off, so files with either line ending give equal values and
        // comparisons such as value == "EOF" hold.
        if (end > pos && s[end - 1] == '\r') --end;
        // No bytes are copied here: the line is a view into data, which must outlive every pair
        // stored in out.
        line = QByteArray::fromRawData(s + pos, end - pos);
        // This can step past n when the last line has no line break; the test at the top of the
        // lambda covers that.
        pos = e + 1;
        return true;
    };
    // A rough guess at the number of pairs, made to save reallocations; the list still grows if it
    // is too low.
    out.reserve(int(n / 12));
    QByteArray codeLine, value;
    while (nextLine(codeLine)) {
        // A code line without a value is accepted only as a blank line at the end of a file that
        // already gave pairs.
        if (!nextLine(value)) return codeLine.trimmed().isEmpty() && !out.isEmpty();
        bool ok = false;
        const int code = int(fastInt(codeLine, &ok));
        if (!ok) return false;
        out.append({code, value});
        if (code == 0 && value == "EOF") break;
    }
    return !out.isEmpty();
}

// Reads codes and values of fixed or marked length and writes each value as text, so that Parser
// needs no second set of rules. Every read is preceded by a check against n, and a value cut off
// by the end of the data fails the whole file. Unlike in the text form, the values own their
// bytes.
bool tokenizeBinary(const QByteArray& data, QVector<GroupPair>& out)
{
    const auto* s = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    // The 22 bytes of the signature are skipped.
    qsizetype pos = 22;
    if (n < 25) return false;
    // With a first code of 0 followed by "SECTION", byte 23 is the high zero byte of a two-byte
    // code, or the letter S after a one-byte code. The size test above makes this index valid.
    const bool oneByteCodes = s[23] != 0; // older files: one byte, 255 escapes a two-byte code
    out.reserve(int(n / 10));
    while (pos < n) {
        int code = 0;
        if (oneByteCodes) {
            code = s[pos++];
            if (code == 255) {
                if (pos + 2 > n) return false;
                code = qFromLittleEndian<qint16>(s + pos);
                pos += 2;
            }
        } else {
            if (pos + 2 > n) return false;
            code = qFromLittleEndian<qint16>(s + pos);
            pos += 2;
        }
        QByteArray value;
        auto need = [&](qsizetype k) { return pos + k <= n; };
        switch (valueType(code)) {
        case ValueType::Text: {
            qsizetype e = pos;
            while (e < n && s[e] != 0)
                ++e;
            if (e >= n) return false;
            value = QByteArray(reinterpret_cast<const char*>(s + pos), e - pos);
            pos = e + 1;
            break;
        }
        case ValueType::Double: {
            if (!need(8)) return false;
            double d;
            quint64 raw = qFromLittleEndian<quint64>(s + pos);
            std::memcpy(&d, &raw, 8);
            // Seventeen significant digits are enough for a double to come back exactly when num()
            // parses the text.
            value = QByteArray::number(d, 'g', 17);
            pos += 8;
            break;
        }
        case ValueType::Int16:
            if (!need(2)) return false;
            value = QByteArray::number(qFromLittleEndian<qint16>(s + pos));
            pos += 2;
            break;
        case ValueType::Int32:
            if (!need(4)) return false;
            value = QByteArray::number(qFromLittleEndian<qint32>(s + pos));
            pos += 4;
            break;
        case ValueType::Int64:
            if (!need(8)) return false;
            value = QByteArray::number(qFromLittleEndian<qint64>(s + pos));
            pos += 8;
            break;
        case ValueType::Bool:
            if (!need(1)) return false;
            value = QByteArray::number(int(s[pos]));
            pos += 1;
            break;
        case ValueType::Binary: {
            if (!need(1)) return false;
            // One byte gives the length, so a chunk has at most 255 bytes and becomes at most 510
            // hex digits.
            const int len = s[pos++];
            if (!need(len)) return false;
            value = QByteArray(reinterpret_cast<const char*>(s + pos), len).toHex().toUpper();
            pos += len;
            break;
        }
        }
        out.append({code, value});
        if (code == 0 && value == "EOF") break;
    }
    return !out.isEmpty();
}

// Tries UTF-8 first and falls back to Latin-1 for the whole text as soon as one sequence is
// invalid. Latin-1 maps each byte to a character, so the fallback cannot fail.
QString decodeText(const QByteArray& raw)
{
    QString t = QString::fromUtf8(raw);
    if (t.contains(QChar::ReplacementCharacter)) t = QString::fromLatin1(raw);
    // \U+XXXX escapes of characters outside the file's code page.
    if (t.contains(QLatin1String("\\U+"))) {
        // Exactly four hex digits belong to an escape: "\U+00B05" becomes the degree sign followed
        // by 5. Compiled once and shared by all calls.
        static const QRegularExpression re(QStringLiteral("\\\\U\\+([0-9A-Fa-f]{4})"));
        QString out;
        qsizetype last = 0;
        auto it = re.globalMatch(t);
        while (it.hasNext()) {
            const auto m = it.next();
            // Copies the text between the previous escape and this one; the tail after the last
            // escape is added behind the loop.
            out += t.mid(last, m.capturedStart() - last);
            out += QChar(char16_t(m.captured(1).toUInt(nullptr, 16)));
            last = m.capturedEnd();
        }
        out += t.mid(last);
        t = out;
    }
    return t;
}

// The formatting codes of multi-line texts removed, paragraphs as line breaks.
QString plainMText(QString t)
{
    // Paragraph marks must become line breaks before the codes are removed. For example
    // "{\H2.5;A}\PB %%c5" loses the height code and the braces and gives "A", a line break and "B
    // Ø5".
    t.replace(QLatin1String("\\P"), QLatin1String("\n"));
    t.replace(QLatin1String("\\~"), QLatin1String(" "));
    static const QRegularExpression codes(
        QStringLiteral("\\\\[ACcFfHhQqTtWw][^;]*;|\\\\[LlOoKk]|\\\\S([^;]*);"));
    t.remove(codes);
    t.remove(QLatin1Char('{'));
    t.remove(QLatin1Char('}'));
    t.replace(QLatin1String("%%d"), QStringLiteral("°"));
    t.replace(QLatin1String("%%c"), QStringLiteral("Ø"));
    t.replace(QLatin1String("%%p"), QStringLiteral("±"));
    return t;
}

// Handles the percent codes of single-line texts, in either letter case. The codes that switch a
// line over, under or through the text have no plain form and are dropped, so "%%u45%%d" gives
// "45°".
QString plainText(QString t)
{
    static const QRegularExpression under(QStringLiteral("%%[uUoOkK]"));
    t.remove(under);
    t.replace(QLatin1String("%%d"), QStringLiteral("°"));
    t.replace(QLatin1String("%%D"), QStringLiteral("°"));
    t.replace(QLatin1String("%%c"), QStringLiteral("Ø"));
    t.replace(QLatin1String("%%C"), QStringLiteral("Ø"));
    t.replace(QLatin1String("%%p"), QStringLiteral("±"));
    t.replace(QLatin1String("%%P"), QStringLiteral("±"));
    return t;
}

// Walks the pairs of d.source and fills the rest of the same drawing. It holds references to the
// drawing, its pairs and the progress callback, so all three must outlive it and the pair list
// must not change during run().
class Parser
{
public:
    Parser(Drawing& d, const Progress& progress) : d_(d), p_(d.source), progress_(progress) {}

    // Dispatches on section names and afterwards puts the layouts in order. Sections may come in
    // any order, and unknown ones are skipped to their ENDSEC. On failure the message is written
    // through error, which must then point to a string.
    bool run(QString* error)
    {
        int i = 0;
        const int n = p_.size();
        while (i < n) {
            // A section is two pairs, (0, SECTION) and (2, name); the index is moved past both
            // before a section method gets it.
            if (p_[i].code == 0 && p_[i].value == "SECTION" && i + 1 < n && p_[i + 1].code == 2) {
                const QByteArray name = p_[i + 1].value;
                i += 2;
                if (name == "HEADER")
                    i = header(i);
                else if (name == "TABLES")
                    i = tables(i);
                else if (name == "BLOCKS")
                    i = blocks(i);
                else if (name == "ENTITIES") {
                    i = entities(i, d_.entities, "ENDSEC");
                    if (cancelled_) {
                        *error = QStringLiteral("Aktarım iptal edildi.");
                        return false;
                    }
                } else if (name == "OBJECTS")
                    i = objects(i);
                else
                    i = skipTo(i, "ENDSEC");
                continue;
            }
            if (p_[i].code == 0 && p_[i].value == "EOF") break;
            ++i;
        }
        // A cancel inside a block ends the loop above by returning the list's size, so it is
        // caught here and not in the loop.
        if (cancelled_) {
            *error = QStringLiteral("Aktarım iptal edildi.");
            return false;
        }
        d_.addDefaultLayer();
        // Layers used by entities but not declared get the default look.
        if (d_.layouts.isEmpty() ||
            !std::any_of(d_.layouts.cbegin(), d_.layouts.cend(), [](const Layout& l) { return l.model; })) {
            // Reached when the file declared no model layout; the list then still gets one entry
            // for it.
            Layout m;
            m.name = QStringLiteral("Model");
            d_.layouts.prepend(m);
        }
        // The model layout goes first and the others follow by tab order. The stable sort keeps
        // equal tab orders as they stood in the file.
        std::stable_sort(d_.layouts.begin(), d_.layouts.end(), [](const Layout& a, const Layout& b) {
            return a.model != b.model ? a.model : a.tabOrder < b.tabOrder;
        });
        int paper = 0;
        for (Layout& l : d_.layouts)
            if (!l.model) {
                // Depends on the sort above, since the names are given by position. The first
                // paper layout gets an empty block name, the second *Paper_Space0, the third
                // *Paper_Space1.
                l.block = paper == 0 ? QString() : QStringLiteral("*Paper_Space%1").arg(paper - 1);
                ++paper;
            }
        return true;
    }

private:
    static double num(const GroupPair& g) { return fastDouble(g.value); }
    static int inum(const GroupPair& g) { return int(fastInt(g.value)); }
    // Names repeat across thousands of entities: decoded once, shared after.
    QString name(const QByteArray& raw)
    {
        // The lookup works on the raw bytes, so a repeated name costs no decoding.
        auto it = names_.constFind(raw);
        if (it != names_.cend()) return it.value();
        const QString n = decodeText(raw);
        // The key is a deep copy, because raw may be just a view into the file's bytes.
        names_.insert(QByteArray(raw.constData(), raw.size()), n);
        return n;
    }

    // Returns the index after the marker. Without a marker that is one more than the list's size,
    // which is why callers test with < and not with !=.
    int skipTo(int i, const char* end) const
    {
        while (i < p_.size() && !(p_[i].code == 0 && p_[i].value == end))
            ++i;
        return i + 1;
    }

    // Gives the index of the next pair with code 0, or the list's size. It moves on by at least
    // one pair, so loops built on it always make progress.
    int nextObject(int i) const
    {
        ++i;
        while (i < p_.size() && p_[i].code != 0)
            ++i;
        return i;
    }

    int header(int i)
    {
        while (i < p_.size() && !(p_[i].code == 0 && p_[i].value == "ENDSEC")) {
            // A header variable is a name under code 9 with its value in the pair that follows,
            // whatever that pair's code is.
            if (p_[i].code == 9 && i + 1 < p_.size()) {
                if (p_[i].value == "$INSUNITS")
                    d_.insUnits = inum(p_[i + 1]);
                else if (p_[i].value == "$MEASUREMENT")
                    d_.metric = inum(p_[i + 1]) == 1;
            }
            ++i;
        }
        return i + 1;
    }

    int tables(int i)
    {
        while (i < p_.size() && !(p_[i].code == 0 && p_[i].value == "ENDSEC")) {
            // Matches the layer entries only. The table's own name is also LAYER but stands under
            // code 2, so it does not start a layer.
            if (p_[i].code == 0 && p_[i].value == "LAYER") {
                const int end = nextObject(i);
                Layer l;
                bool named = false;
                for (int k = i + 1; k < end; ++k) {
                    const GroupPair& g = p_[k];
                    switch (g.code) {
                    case 2:
                        l.name = decodeText(g.value);
                        named = true;
                        break;
                    case 62: {
                        const int c = inum(g);
                        // The sign carries the on/off state and the amount the colour: -3 is
                        // colour 3 on a layer that is off.
                        l.on = c >= 0;
                        l.color = qAbs(c);
                        break;
                    }
                    case 420:
                        // Red, green and blue sit in the low 24 bits, so 16711680, which is
                        // 0xFF0000, is pure red. Higher bits are cleared.
                        l.trueColor = QRgb(inum(g)) & 0xFFFFFF;
                        l.hasTrueColor = true;
                        break;
                    case 70:
                        // Only the lowest bit means frozen; the value holds other flags as well.
                        l.frozen = inum(g) & 1;
                        break;
                    case 290:
                        l.plot = inum(g) != 0;
                        break;
                    case 370:
                        l.lineWeight = inum(g);
                        break;
                    }
                }
                if (named) {
                    // Tested before the insert, so a layer declared twice appears once in the
                    // order, at its first place. Entries without a name are left out.
                    if (!d_.layers.contains(l.name)) d_.layerOrder.append(l.name);
                    d_.layers.insert(l.name, l);
                }
                i = end;
                continue;
            }
            ++i;
        }
        return i + 1;
    }

    int blocks(int i)
    {
        while (i < p_.size() && !(p_[i].code == 0 && p_[i].value == "ENDSEC")) {
            if (p_[i].code == 0 && p_[i].value == "BLOCK") {
                const int end = nextObject(i);
                Block b;
                for (int k = i + 1; k < end; ++k) {
                    if (p_[k].code == 2)
                        b.name = decodeText(p_[k].value);
                    else if (p_[k].code == 10)
                        b.base.setX(num(p_[k]));
                    else if (p_[k].code == 20)
                        b.base.setY(num(p_[k]));
                }
                // The block's own groups end at the first code 0, and its contents start there.
                i = entities(end, b.entities, "ENDBLK");
                // entities() returned the index after the ENDBLK pair, but ENDBLK has groups of
                // its own. Stepping back by one and asking for the next object skips them: with
                // ENDBLK at 40 and the next object at 45, i goes from 41 to 45.
                i = nextObject(i - 1);
                d_.blocks.insert(b.name, b);
                if (cancelled_) return p_.size();
                continue;
            }
            ++i;
        }
        return i + 1;
    }

    int objects(int i)
    {
        while (i < p_.size() && !(p_[i].code == 0 && p_[i].value == "ENDSEC")) {
            if (p_[i].code == 0 && p_[i].value == "LAYOUT") {
                const int end = nextObject(i);
                Layout l;
                for (int k = i + 1; k < end; ++k) {
                    if (p_[k].code == 1)
                        l.name = decodeText(p_[k].value); // the last one names the layout
                    else if (p_[k].code == 71)
                        l.tabOrder = inum(p_[k]);
                }
                // Tab order 0 belongs to the model layout, of which only the first is kept. Paper
                // layouts need a name to be added.
                l.model = l.tabOrder == 0;
                if (l.model) {
                    if (std::none_of(d_.layouts.cbegin(), d_.layouts.cend(),
                                     [](const Layout& x) { return x.model; }))
                        d_.layouts.append(l);
                } else if (!l.name.isEmpty())
                    d_.layouts.append(l);
                i = end;
                continue;
            }
            ++i;
        }
        return i + 1;
    }

    // Entities up to the end marker; returns the index after it.
    int entities(int i, QVector<Entity>& out, const char* endMarker)
    {
        const int n = p_.size();
        // Each turn either passes one stray pair or handles one whole object. Types that read()
        // does not know are stepped over as a unit, so their groups are never taken for another
        // entity's.
        while (i < n) {
            const GroupPair& g = p_[i];
            if (g.code != 0) {
                ++i;
                continue;
            }
            // ENDSEC and EOF stop the loop as well, so a block without its ENDBLK does not take in
            // the next section.
            if (g.value == endMarker || g.value == "ENDSEC" || g.value == "EOF") return i + 1;
            const int end = nextObject(i);
            Entity e;
            if (read(i, end, e)) {
                // This range is what sourceLinesOf lists later.
                e.firstPair = i;
                e.pairCount = end - i;
                int next = end;
                if (e.type == QLatin1String("POLYLINE") || e.type == QLatin1String("INSERT")) {
                    // Vertices (or attributes) follow until SEQEND.
                    while (next < n && p_[next].code == 0 &&
                           (p_[next].value == "VERTEX" || p_[next].value == "ATTRIB")) {
                        const int vend = nextObject(next);
                        Entity v;
                        read(next, vend, v);
                        v.firstPair = next;
                        v.pairCount = vend - next;
                        e.children.append(std::move(v));
                        next = vend;
                    }
                    if (next < n && p_[next].code == 0 && p_[next].value == "SEQEND") next = nextObject(next);
                    if (e.type == QLatin1String("POLYLINE")) {
                        // From here on points and bulges come from the VERTEX children, one of
                        // each per vertex, so that bulges[k] always belongs to points[k].
                        e.points.clear(); // its own point only carries the elevation
                        e.bulges.clear();
                        for (const Entity& v : e.children)
                            if (!(v.color & 0x10000)) { // spline frame points carry flag 16
                                e.points.append(v.points.value(0));
                                e.bulges.append(v.bulges.value(0));
                            }
                    }
                    // Widens the range over the children and the SEQEND, while each child keeps
                    // its own narrower one.
                    e.pairCount = next - i;
                }
                out.append(std::move(e));
                i = next;
            } else
                i = end;
            // Asks every 4096 objects, counted across blocks and entities together. The figure
            // runs from 5 to 95 with the position in the list: halfway through it is 50. A false
            // answer sets cancelled_, and returning n makes the callers' loops end.
            if (progress_ && (++counted_ & 4095) == 0 && !progress_(5 + int(90.0 * i / n))) {
                cancelled_ = true;
                return n;
            }
        }
        return n;
    }

    // Reads a hatch by position, because codes such as 72, 73 and 40 change their meaning with the
    // place where they stand. The cursor k moves through the general groups, then the outlines
    // counted by code 91, then the rest. Each outline ends as a list of points in e.loops, with
    // its curves already divided into straight pieces.
    void hatch(int i, int end, Entity& e)
    {
        int k = i + 1;
        while (k < end && p_[k].code != 91) {
            common(p_[k], e);
            ++k;
        }
        if (k >= end) return;
        const int paths = inum(p_[k++]);
        // at() includes the bounds check, so a take() or p_[k++] directly behind it stays inside
        // the entity. An optional group that is absent leaves the default value and does not move
        // k.
        auto at = [&](int code) { return k < end && p_[k].code == code; };
        auto take = [&]() { return num(p_[k++]); };
        for (int path = 0; path < paths && k < end; ++path) {
            // Finds the start of the next outline, which also passes over anything the previous
            // one left unread.
            while (k < end && p_[k].code != 92)
                ++k;
            if (k >= end) break;
            const int type = inum(p_[k++]);
            QVector<QPointF> loop;
            // Bit 2 marks an outline given as a single polyline; otherwise it is a list of
            // separate edges.
            if (type & 2) {
                bool hasBulge = false, closed = false;
                if (at(72)) hasBulge = inum(p_[k++]) != 0;
                if (at(73)) closed = inum(p_[k++]) != 0;
                const int count = at(93) ? inum(p_[k++]) : 0;
                QVector<QPointF> pts;
                QVector<double> bul;
                for (int v = 0; v < count && k < end; ++v) {
                    QPointF pt;
                    if (at(10)) pt.setX(take());
                    if (at(20)) pt.setY(take());
                    double b = 0;
                    if (hasBulge && at(42)) b = take();
                    pts.append(pt);
                    bul.append(b);
                }
                if (!pts.isEmpty()) {
                    loop.append(pts[0]);
                    // A bulge belongs to the vertex where its segment starts, hence index v - 1
                    // for the segment ending at v.
                    for (int v = 1; v < pts.size(); ++v)
                        appendBulge(loop, pts[v - 1], pts[v], bul[v - 1], 72);
                    // Hatch outlines are closed whatever the flag says.
                    appendBulge(loop, pts.last(), pts[0], bul.last(), 72);
                    Q_UNUSED(closed);
                }
            } else {
                const int edges = at(93) ? inum(p_[k++]) : 0;
                for (int ed = 0; ed < edges && k < end; ++ed) {
                    // Every edge starts with its type under code 72. If something else stands here
                    // the place is lost, so the remaining edges of this outline are given up.
                    if (!at(72)) break;
                    const int et = inum(p_[k++]);
                    QVector<QPointF> part;
                    if (et == 1) {
                        QPointF a, b;
                        if (at(10)) a.setX(take());
                        if (at(20)) a.setY(take());
                        if (at(11)) b.setX(take());
                        if (at(21)) b.setY(take());
                        part = {a, b};
                    } else if (et == 2) {
                        QPointF c;
                        double r = 0, s = 0, t = 360;
                        bool ccw = true;
                        if (at(10)) c.setX(take());
                        if (at(20)) c.setY(take());
                        if (at(40)) r = take();
                        if (at(50)) s = take();
                        if (at(51)) t = take();
                        if (at(73)) ccw = inum(p_[k++]) != 0;
                        if (ccw)
                            part = arcPoints(c, r, s, t, 72);
                        else {
                            // The angles of a clockwise arc are stored mirrored. They are negated
                            // and swapped to get a counterclockwise arc, whose points are then
                            // reversed: 0 to 90 is computed as -90 to 0 and runs from 0 down to
                            // -90, so it still joins its neighbours.
                            part = arcPoints(c, r, -t, -s, 72);
                            std::reverse(part.begin(), part.end());
                        }
                    } else if (et == 3) {
                        QPointF c, m;
                        double ratio = 1, s = 0, t = 360;
                        bool ccw = true;
                        if (at(10)) c.setX(take());
                        if (at(20)) c.setY(take());
                        if (at(11)) m.setX(take());
                        if (at(21)) m.setY(take());
                        if (at(40)) ratio = take();
                        if (at(50)) s = take();
                        if (at(51)) t = take();
                        if (at(73)) ccw = inum(p_[k++]) != 0;
                        if (ccw)
                            part = ellipsePoints(c, m, ratio, qDegreesToRadians(s), qDegreesToRadians(t), 72);
                        else {
                            part =
                                ellipsePoints(c, m, ratio, qDegreesToRadians(-t), qDegreesToRadians(-s), 72);
                            std::reverse(part.begin(), part.end());
                        }
                    } else if (et == 4) {
                        int degree = 3, nk = 0, nc = 0;
                        bool rational = false;
                        if (at(94)) degree = inum(p_[k++]);
                        if (at(73)) rational = inum(p_[k++]) != 0;
                        if (at(74)) ++k;
                        if (at(95)) nk = inum(p_[k++]);
                        if (at(96)) nc = inum(p_[k++]);
                        QVector<double> knots, weights;
                        QVector<QPointF> ctrl;
                        // These loops stop at the first group with a different code, so a count
                        // that is too high cannot take in groups that belong to something else.
                        for (int q = 0; q < nk && at(40); ++q)
                            knots.append(take());
                        for (int q = 0; q < nc && at(10); ++q) {
                            QPointF pt(take(), 0);
                            if (at(20)) pt.setY(take());
                            ctrl.append(pt);
                            if (rational && at(42)) weights.append(take());
                        }
                        // Fit points are passed over, as the curve is computed from control points
                        // and knots. The 97 may instead be the count of source objects of the
                        // outline; no code 11 follows then, and its 330 groups are skipped by the
                        // search for the next outline.
                        if (at(97)) {
                            const int fits = inum(p_[k++]);
                            for (int q = 0; q < fits && at(11); ++q) {
                                ++k;
                                if (at(21)) ++k;
                            }
                        }
                        while (at(12) || at(22) || at(13) || at(23))
                            ++k;
                        part = splinePoints(degree, ctrl, knots, weights, 64);
                    }
                    // Neighbouring edges share an end point, which is kept once: (0,0)-(10,0)
                    // followed by (10,0)-(10,5) gives three points and not four.
                    if (!loop.isEmpty() && !part.isEmpty() && loop.last() == part.first()) part.removeFirst();
                    loop += part;
                }
            }
            // The objects the outline came from.
            if (at(97)) {
                const int refs = inum(p_[k++]);
                for (int q = 0; q < refs && at(330); ++q)
                    ++k;
            }
            if (!loop.isEmpty()) e.loops.append(loop);
        }
        for (; k < end; ++k)
            common(p_[k], e);
    }

    // Takes the properties that entities of all types share. Other codes are ignored, so any group
    // may be passed in without a test.
    void common(const GroupPair& g, Entity& e)
    {
        switch (g.code) {
        case 8:
            e.layer = name(g.value);
            break;
        case 62:
            e.color = inum(g);
            break;
        case 420:
            e.trueColor = QRgb(inum(g)) & 0xFFFFFF;
            e.hasTrueColor = true;
            break;
        case 370:
            e.lineWeight = inum(g);
            break;
        case 67:
            e.paperSpace = inum(g) == 1;
            break;
        }
    }

    // Fills e from the groups between i and end, and returns false for a type not in the table.
    // The loop sorts values by code and kind, as one code means different things for different
    // kinds; the second switch then builds the points from the collected corners, which works in
    // whatever order the corners came.
    bool read(int i, int end, Entity& e)
    {
        static const QHash<QByteArray, EntityKind> kinds = {
            {"LINE", EntityKind::Line},         {"LWPOLYLINE", EntityKind::Polyline},
            {"POLYLINE", EntityKind::Polyline}, {"VERTEX", EntityKind::Point},
            {"CIRCLE", EntityKind::Circle},     {"ARC", EntityKind::Arc},
            {"ELLIPSE", EntityKind::Ellipse},   {"SPLINE", EntityKind::Spline},
            {"TEXT", EntityKind::Text},         {"ATTRIB", EntityKind::Text},
            {"MTEXT", EntityKind::MText},       {"INSERT", EntityKind::Insert},
            {"SOLID", EntityKind::Solid},       {"TRACE", EntityKind::Solid},
            {"3DFACE", EntityKind::Solid},      {"HATCH", EntityKind::Hatch},
            {"POINT", EntityKind::Point},       {"DIMENSION", EntityKind::Dimension},
            {"LINE3D", EntityKind::Line},
        };
        auto it = kinds.constFind(p_[i].value);
        if (it == kinds.cend()) return false;
        e.kind = it.value();
        e.type = name(p_[i].value);
        // The general loop would mix up the repeated codes of the outlines, so hatches are read by
        // their own method.
        if (e.kind == EntityKind::Hatch) {
            hatch(i, end, e);
            return true;
        }
        QPointF pt[4];
        QPointF fit;
        int vertexFlags = 0;
        QString mtext;
        double dirX = 0, dirY = 0;
        for (int k = i + 1; k < end; ++k) {
            const GroupPair& g = p_[k];
            common(g, e);
            switch (g.code) {
            case 10:
                // For these kinds each code 10 opens a new point, and the code 20 after it
                // completes that point. A bulge of 0, a straight segment, is added along with it
                // and may be replaced by a later code 42.
                if (e.kind == EntityKind::Polyline || e.kind == EntityKind::Spline) {
                    e.points.append(QPointF(num(g), 0));
                    if (e.kind == EntityKind::Polyline) e.bulges.append(0);
                } else
                    pt[0].setX(num(g));
                break;
            case 20:
                if ((e.kind == EntityKind::Polyline || e.kind == EntityKind::Spline) && !e.points.isEmpty())
                    e.points.last().setY(num(g));
                else
                    pt[0].setY(num(g));
                break;
            case 11:
                if (e.kind == EntityKind::Spline)
                    e.fitPoints.append(QPointF(num(g), 0));
                else if (e.kind == EntityKind::MText)
                    dirX = num(g);
                else
                    pt[1].setX(num(g));
                break;
            case 21:
                if (e.kind == EntityKind::Spline && !e.fitPoints.isEmpty())
                    e.fitPoints.last().setY(num(g));
                else if (e.kind == EntityKind::MText)
                    dirY = num(g);
                else
                    pt[1].setY(num(g));
                break;
            case 12:
                pt[2].setX(num(g));
                break;
            case 22:
                pt[2].setY(num(g));
                break;
            case 13:
                pt[3].setX(num(g));
                break;
            case 23:
                pt[3].setY(num(g));
                break;
            case 40:
                if (e.kind == EntityKind::Spline)
                    e.knots.append(num(g));
                else if (e.kind == EntityKind::Ellipse)
                    e.ratio = num(g);
                else if (e.kind == EntityKind::Text || e.kind == EntityKind::MText)
                    e.height = num(g);
                else
                    e.radius = num(g);
                break;
            case 41:
                if (e.kind == EntityKind::Ellipse)
                    e.startAngle = num(g);
                else if (e.kind == EntityKind::Insert)
                    e.scale.setX(num(g));
                break;
            case 42:
                if (e.kind == EntityKind::Ellipse)
                    e.endAngle = num(g);
                else if (e.kind == EntityKind::Insert)
                    e.scale.setY(num(g));
                else if ((e.kind == EntityKind::Polyline || e.type == QLatin1String("VERTEX")) &&
                         !e.bulges.isEmpty())
                    e.bulges.last() = num(g);
                else if (e.type == QLatin1String("VERTEX"))
                    e.bulges = {num(g)};
                break;
            case 44:
                e.columnSpacing = num(g);
                break;
            case 45:
                e.rowSpacing = num(g);
                break;
            case 50:
                if (e.kind == EntityKind::Arc)
                    e.startAngle = num(g);
                else
                    e.rotation = num(g);
                break;
            case 51:
                if (e.kind == EntityKind::Arc) e.endAngle = num(g);
                break;
            case 70:
                if (e.kind == EntityKind::Polyline || e.kind == EntityKind::Spline)
                    e.closed = inum(g) & 1;
                else if (e.kind == EntityKind::Insert)
                    e.columns = qMax(1, inum(g));
                else if (e.type == QLatin1String("VERTEX"))
                    vertexFlags = inum(g);
                break;
            case 71:
                if (e.kind == EntityKind::Spline)
                    e.degree = inum(g);
                else if (e.kind == EntityKind::Insert)
                    e.rows = qMax(1, inum(g));
                break;
            case 1:
                if (e.kind == EntityKind::MText)
                    mtext += decodeText(g.value);
                else
                    e.text = decodeText(g.value);
                break;
            case 3:
                // Long texts come in pieces under code 3 with the last one under code 1; they are
                // joined in file order.
                if (e.kind == EntityKind::MText) mtext += decodeText(g.value);
                break;
            case 2:
                if (e.kind == EntityKind::Insert || e.kind == EntityKind::Dimension) e.block = name(g.value);
                break;
            }
        }
        switch (e.kind) {
        case EntityKind::Line:
            e.points = {pt[0], pt[1]};
            break;
        case EntityKind::Circle:
        case EntityKind::Arc:
            e.center = pt[0];
            break;
        case EntityKind::Ellipse:
            e.center = pt[0];
            e.majorAxis = pt[1];
            break;
        case EntityKind::Text:
            e.points = {pt[0]};
            // Done after the loop, when the text is complete.
            e.text = plainText(e.text);
            break;
        case EntityKind::MText:
            e.points = {pt[0]};
            // Formatting codes are removed only from the joined text, since a code may be split
            // between two pieces.
            e.text = plainMText(mtext);
            // A direction vector, if given, replaces the angle from code 50: (0, 1) gives 90
            // degrees. The vector (0, 0) counts as not given.
            if (dirX != 0 || dirY != 0) e.rotation = qRadiansToDegrees(std::atan2(dirY, dirX));
            break;
        case EntityKind::Insert:
        case EntityKind::Point:
            e.points = {pt[0]};
            if (e.type == QLatin1String("VERTEX")) {
                // Ensures each vertex has a bulge for the polyline to collect.
                if (e.bulges.isEmpty()) e.bulges = {0};
                // A bit above the colour numbers carries the frame flag to entities(), which
                // leaves such vertices out of the polyline's points.
                if (vertexFlags & 16) e.color |= 0x10000;
            }
            break;
        case EntityKind::Solid:
            // Corners (0,0), (1,0), (0,1), (1,1) in the file become the outline (0,0), (1,0),
            // (1,1), (0,1). A 3DFACE already goes around its edge and keeps the file's order.
            e.points = {pt[0], pt[1], pt[3], pt[2]}; // the file's third and fourth corners cross
            if (e.type == QLatin1String("3DFACE")) e.points = {pt[0], pt[1], pt[2], pt[3]};
            break;
        case EntityKind::Dimension:
            e.points = {pt[0]};
            break;
        default:
            break;
        }
        Q_UNUSED(fit);
        return true;
    }

    // Decoded names by their raw bytes, filled by name().
    QHash<QByteArray, QString> names_;
    QHash<QByteArray, QString> types_;
    Drawing& d_;
    const QVector<GroupPair>& p_;
    const Progress& progress_;
    int counted_ = 0;
    // Set in entities() and never reset, so one Parser serves for one run.
    bool cancelled_ = false;
};

} // namespace

namespace
{

bool readDxfData(const QByteArray& data, Drawing& drawing, QString* error, const Progress& progress)
{
    drawing.type = DrawingType::Dxf;
    // Old pairs may point into the old raw bytes, so they go before raw is replaced.
    drawing.source.clear();
    drawing.raw = data; // the groups point into it
    // The signature decides between the two forms; without it the data is read as text.
    const bool binary = data.size() > 22 && data.left(22).contains("Binary DXF\r\n\x1a");
    const bool ok =
        binary ? tokenizeBinary(drawing.raw, drawing.source) : tokenizeText(drawing.raw, drawing.source);
    if (!ok) {
        *error = QStringLiteral("DXF dosyası okunamadı: grup kodları bozuk.");
        return false;
    }
    if (progress && !progress(5)) {
        *error = QStringLiteral("Aktarım iptal edildi.");
        return false;
    }
    Parser parser(drawing, progress);
    // The bounds are checked only after a complete parse, and a failure there fails the reading
    // too.
    return parser.run(error) && checkDrawingBounds(drawing, error);
}

} // namespace

bool readDxf(const QByteArray& data, Drawing& drawing, QString* error, const Progress& progress)
{
    // The whole reading runs inside the guard, which gets the error pointer and the message for
    // running out of memory.
    return archive::guardedRead([&] { return readDxfData(data, drawing, error, progress); }, error,
                                QStringLiteral("DXF dosyası okunamadı: bellek yetmedi."));
}

QStringList Drawing::sourceLinesOf(const Entity& entity) const
{
    QStringList out;
    if (!source.isEmpty()) {
        // Limits the range to the list, so an entity whose range reaches too far gives fewer
        // lines.
        const int end = qMin<int>(source.size(), entity.firstPair + entity.pairCount);
        for (int i = entity.firstPair; i < end; ++i) {
            out << QStringLiteral("%1: %2").arg(2 * i + 1, 6).arg(source[i].code, 3);
            out << QStringLiteral("%1: %2").arg(2 * i + 2, 6).arg(decodeText(source[i].value));
        }
    } else {
        // Without pairs the ranges count lines of sourceText, and an entity with a count of 0
        // still shows its first line.
        const int end = qMin<int>(sourceText.size(), entity.firstPair + qMax(1, entity.pairCount));
        for (int i = entity.firstPair; i < end; ++i)
            out << QStringLiteral("%1: %2").arg(i + 1, 6).arg(sourceText[i]);
    }
    return out;
}

} // namespace kivra::cad
