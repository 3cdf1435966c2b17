/*
 * Turns formula text into a tree, writes a tree back as text or as the workbook format's postfix
 * tokens, reads such tokens into a tree, and evaluates trees against a Workbook. Formula::parse
 * and Formula::fromTokens build the same kind of FormulaNode tree, so printing, compiling and
 * evaluating do not depend on where a formula came from. recalculate() sorts the formula cells by
 * what they read, runs them through one caching Evaluator and stores the results at the end. Parse
 * and decode failures leave a null root with a message, while failures during evaluation travel as
 * CellError values inside the QVariant results. The remaining functions convert between cell
 * values and the text a user sees or types.
 */
#include "Formula.h"

#include <QDate>
#include <QLocale>
#include <QSet>
#include <QtEndian>
#include <cmath>

namespace kivra::sheet
{

// One node of a formula tree. Both the parser and the token reader fill a node completely before
// linking it into a parent, and from then on it is reached through pointers to const.
struct FormulaNode {
    enum Kind { Number, Text, Bool, Error, Ref, Area, Unary, Binary, Percent, Paren, Function, Missing };
    Kind kind = Number;
    // Holds the constant of a Number, 0 or 1 for a Bool, and the error code for an Error.
    double number = 0;
    QString text;  // text constant, operator, function name
    QString sheet; // references: the sheet's name, empty for the formula's own sheet
    // A Ref repeats its cell in row2 and col2, so code that walks ranges can treat it as an area
    // of one cell. In an Area, the parser keeps row1 <= row2 and col1 <= col2.
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    bool absRow1 = false, absCol1 = false, absRow2 = false, absCol2 = false;
    QList<std::shared_ptr<const FormulaNode>> args;
    int depth = 1; // levels of the tree below and with this node
};
using Node = std::shared_ptr<const FormulaNode>;

namespace
{

// Sets the node's depth from its arguments; false when the tree grows deeper than a formula may.
bool deepen(FormulaNode& n)
{
    // A node without arguments gets depth 1. Left-associative chains deepen the tree too: 1+1 has
    // depth 2 and 1+1+1 has depth 3, so a long sum can reach the limit without a single
    // parenthesis.
    int d = 0;
    for (const auto& a : n.args)
        d = qMax(d, a->depth);
    n.depth = d + 1;
    return n.depth <= kMaxFormulaDepth;
}

struct FunctionInfo {
    const char* name;
    int index; // the function's number in the workbook format
    int minArgs;
    int maxArgs; // equal to minArgs for a fixed number of arguments
};

// The functions that parsing, compiling and decoding accept. Equal minArgs and maxArgs also select
// the fixed-count function token, which stores no argument count, so changing a range here changes
// the bytes written. A new row needs a matching branch in Evaluator::function.
const FunctionInfo kFunctions[] = {
    {"COUNT", 0, 0, 30},         {"IF", 1, 2, 3},        {"ISERROR", 3, 1, 1},   {"SUM", 4, 0, 30},
    {"AVERAGE", 5, 1, 30},       {"MIN", 6, 0, 30},      {"MAX", 7, 0, 30},      {"PI", 19, 0, 0},
    {"SQRT", 20, 1, 1},          {"ABS", 24, 1, 1},      {"INT", 25, 1, 1},      {"ROUND", 27, 2, 2},
    {"LEN", 32, 1, 1},           {"AND", 36, 1, 30},     {"OR", 37, 1, 30},      {"NOT", 38, 1, 1},
    {"MOD", 39, 2, 2},           {"LOWER", 112, 1, 1},   {"UPPER", 113, 1, 1},   {"ISNUMBER", 128, 1, 1},
    {"ISBLANK", 129, 1, 1},      {"COUNTA", 169, 0, 30}, {"ROUNDUP", 212, 2, 2}, {"ROUNDDOWN", 213, 2, 2},
    {"CONCATENATE", 336, 0, 30},
};

const FunctionInfo* functionByName(const QString& name)
{
    for (const auto& f : kFunctions)
        if (name == QLatin1String(f.name)) return &f;
    return nullptr;
}

const FunctionInfo* functionByIndex(int index)
{
    for (const auto& f : kFunctions)
        if (f.index == index) return &f;
    return nullptr;
}

// Runs parallel to kBinaryTokens: compile() and fromTokens() pair the two arrays by position over
// 12 entries, so an operator has to be added to both arrays and both loops.
const char* const kBinaryOps[] = {"+", "-", "*", "/", "^", "&", "<", "<=", "=", ">=", ">", "<>"};
// Token of each binary operator, in the order above.
constexpr unsigned char kBinaryTokens[] = {0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                           0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E};

// Writes a sheet name the way Parser::primary() can read it back. Letters, digits and underscores
// stay bare unless the name starts with a digit; other names are quoted with inner quotes doubled,
// so Q1's becomes 'Q1''s' and 2024 becomes '2024'.
QString quoteSheet(const QString& name)
{
    bool plain = !name.isEmpty() && !name.at(0).isDigit();
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() || c == u'_')) plain = false;
    if (plain) return name;
    return u'\'' + QString(name).replace(QStringLiteral("'"), QStringLiteral("''")) + u'\'';
}

QString numberText(double v)
{
    // Whole values below 1e15 print in full, without an exponent, and fit a qint64 easily. The
    // finite test comes first because the cast is undefined for infinity and NaN.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

// --- parser --------------------------------------------------------------------------------------------

class Parser
{
public:
    // Recursive descent with one method per precedence level, from loosest to tightest:
    // comparison, &, + and -, * and /, ^, %, sign, primary. Each level parses its operands with
    // the next tighter one and advances pos. A null Node means failure, with the reason in err.
    explicit Parser(const QString& t) : s(t) {}
    Node parseAll(QString* error)
    {
        Node n = expr();
        // Trailing blanks are skipped before the end check, so "1+2 " is accepted while "1+2 3" is
        // reported at the 3.
        skip();
        if (!err.isEmpty() || !n) {
            *error = err.isEmpty() ? QStringLiteral("Geçersiz formül") : err;
            return nullptr;
        }
        if (pos < s.size()) {
            *error = QStringLiteral("Beklenmeyen karakter: %1").arg(s.mid(pos, 1));
            return nullptr;
        }
        return n;
    }

private:
    QString s;
    int pos = 0;
    QString err;

    void skip()
    {
        while (pos < s.size() && s.at(pos).isSpace())
            ++pos;
    }
    bool eat(const QString& t)
    {
        // Blanks are consumed even when the token does not match, which is harmless because the
        // callers skip them anyway. Near the end mid() returns a shorter string, which then fails
        // the comparison.
        skip();
        if (s.mid(pos, t.size()) == t) {
            pos += t.size();
            return true;
        }
        return false;
    }
    Node fail(const QString& m)
    {
        // The first message wins. Outer levels call fail() again with a general "missing operand"
        // text while unwinding, and this keeps the more precise inner reason.
        if (err.isEmpty()) err = m;
        return nullptr;
    }
    Node binary(const QString& op, Node a, Node b)
    {
        auto n = std::make_shared<FormulaNode>();
        n->kind = FormulaNode::Binary;
        n->text = op;
        n->args = {a, b};
        return deep(n);
    }
    // Finishes an operator or function node: it computes the depth and turns a tree that grew too
    // deep into a parse failure.
    Node deep(const std::shared_ptr<FormulaNode>& n) { return deepen(*n) ? n : fail(Formula::depthError()); }
    // Nesting of the parser itself: parentheses, function arguments and signs.
    int nest = 0;
    // Raises the counter for the lifetime of a scope, so the many early returns in unary() and
    // primary() lower it again without extra code.
    struct Nest {
        int& n;
        explicit Nest(int& v) : n(++v) {}
        ~Nest() { --n; }
    };
    // Bounds the parser's own recursion. deepen() cannot do this, because it runs only once the
    // inner nodes exist, and a long run of "(" would recurse far before producing a node.
    bool tooDeep() const { return nest > kMaxFormulaDepth; }

    Node expr()
    {
        Node a = concat();
        while (a) {
            skip();
            QString op;
            // The two-character operators are tried first; otherwise "<=" would be taken as "<"
            // and leave a stray "=". The loop makes comparisons left-associative, so 1<2=TRUE is
            // read as (1<2)=TRUE.
            for (const char* o : {"<=", ">=", "<>", "<", ">", "="})
                if (s.mid(pos, int(strlen(o))) == QLatin1String(o)) {
                    op = QLatin1String(o);
                    break;
                }
            if (op.isEmpty()) break;
            pos += op.size();
            Node b = concat();
            if (!b) return fail(QStringLiteral("Eksik işlenen"));
            a = binary(op, a, b);
        }
        return a;
    }
    Node concat()
    {
        Node a = additive();
        while (a && eat(QStringLiteral("&"))) {
            Node b = additive();
            if (!b) return fail(QStringLiteral("Eksik işlenen"));
            a = binary(QStringLiteral("&"), a, b);
        }
        return a;
    }
    Node additive()
    {
        Node a = term();
        while (a) {
            skip();
            // The operator is checked without eat() because either of two characters is accepted,
            // and the one found becomes the node's text.
            if (pos >= s.size() || (s.at(pos) != u'+' && s.at(pos) != u'-')) break;
            const QString op = s.mid(pos++, 1);
            Node b = term();
            if (!b) return fail(QStringLiteral("Eksik işlenen"));
            a = binary(op, a, b);
        }
        return a;
    }
    Node term()
    {
        Node a = power();
        while (a) {
            skip();
            if (pos >= s.size() || (s.at(pos) != u'*' && s.at(pos) != u'/')) break;
            const QString op = s.mid(pos++, 1);
            Node b = power();
            if (!b) return fail(QStringLiteral("Eksik işlenen"));
            a = binary(op, a, b);
        }
        return a;
    }
    // Associates to the left, so 2^3^2 is (2^3)^2 = 64. Operands come from postfix(), which
    // includes signs, so 2^-1 needs no parentheses.
    Node power()
    {
        Node a = postfix();
        while (a && eat(QStringLiteral("^"))) {
            Node b = postfix();
            if (!b) return fail(QStringLiteral("Eksik işlenen"));
            a = binary(QStringLiteral("^"), a, b);
        }
        return a;
    }
    Node postfix()
    {
        Node a = unary();
        // A loop, so repeated signs stack: 50%% is two Percent nodes and evaluates to 0.005.
        while (a && eat(QStringLiteral("%"))) {
            auto n = std::make_shared<FormulaNode>();
            n->kind = FormulaNode::Percent;
            n->args = {a};
            a = deep(n);
        }
        return a;
    }
    // A sign binds tighter than % and ^, so -2^2 is (-2)^2 = 4. Signs may repeat, and each one
    // costs a nesting level.
    Node unary()
    {
        skip();
        if (pos < s.size() && (s.at(pos) == u'-' || s.at(pos) == u'+')) {
            const QString op = s.mid(pos++, 1);
            Nest in(nest);
            if (tooDeep()) return fail(Formula::depthError());
            Node a = unary();
            if (!a) return fail(QStringLiteral("Eksik işlenen"));
            auto n = std::make_shared<FormulaNode>();
            n->kind = FormulaNode::Unary;
            n->text = op;
            n->args = {a};
            return deep(n);
        }
        return primary();
    }

    // A cell address at pos: [$]letters[$]digits.
    bool cellAt(int* row, int* col, bool* absRow, bool* absCol)
    {
        // Works on a copy of pos and stores it back only on success, so a caller can try something
        // else at the same place after a failure.
        int p = pos;
        if (p < s.size() && s.at(p) == u'$') ++p;
        const int l0 = p;
        // At most three ASCII letters are taken. With a fourth letter the digit test below finds
        // no digit and the text is not an address.
        while (p < s.size() && p - l0 < 3 && s.at(p).isLetter() && s.at(p).unicode() < 128)
            ++p;
        if (p == l0) return false;
        if (p < s.size() && s.at(p) == u'$') ++p;
        const int d0 = p;
        while (p < s.size() && s.at(p).isDigit())
            ++p;
        if (p == d0) return false;
        // An address must end here: a following letter, digit, underscore or "(" means the
        // characters belong to a longer word or a function call.
        if (p < s.size() && (s.at(p).isLetterOrNumber() || s.at(p) == u'_' || s.at(p) == u'(')) return false;
        if (!parseCell(s.mid(pos, p - pos), row, col, absRow, absCol)) return false;
        pos = p;
        return true;
    }

    // Reads a cell or a range at pos for the given sheet; an empty name means the formula's own
    // sheet. It returns null without setting err, so the callers choose the message.
    Node reference(const QString& sheet)
    {
        auto n = std::make_shared<FormulaNode>();
        n->sheet = sheet;
        if (!cellAt(&n->row1, &n->col1, &n->absRow1, &n->absCol1)) return nullptr;
        n->kind = FormulaNode::Ref;
        const int save = pos;
        if (pos < s.size() && s.at(pos) == u':') {
            ++pos;
            if (cellAt(&n->row2, &n->col2, &n->absRow2, &n->absCol2)) {
                n->kind = FormulaNode::Area;
                // Corners may be typed in any order and are sorted per axis, each absolute flag
                // moving with its coordinate. $B3:A$1 becomes A$1:$B3. The loops over ranges rely
                // on the first corner being the smaller one.
                if (n->row2 < n->row1) {
                    std::swap(n->row1, n->row2);
                    std::swap(n->absRow1, n->absRow2);
                }
                if (n->col2 < n->col1) {
                    std::swap(n->col1, n->col2);
                    std::swap(n->absCol1, n->absCol2);
                }
                return n;
            }
            // What follows the colon is no address, so pos returns to the colon and the single
            // cell stands. The colon is then left for the caller, which finds no operator there.
            pos = save;
        }
        n->row2 = n->row1;
        n->col2 = n->col1;
        return n;
    }

    Node primary()
    {
        skip();
        if (pos >= s.size()) return fail(QStringLiteral("Formül eksik"));
        const QChar c = s.at(pos);
        auto n = std::make_shared<FormulaNode>();
        if (c.isDigit() || (c == u'.' && pos + 1 < s.size() && s.at(pos + 1).isDigit())) {
            // A number, unless it is a cell address such as "1A" (never) - digits first means a number.
            int p = pos;
            while (p < s.size() && (s.at(p).isDigit() || s.at(p) == u'.'))
                ++p;
            if (p < s.size() && (s.at(p) == u'e' || s.at(p) == u'E')) {
                int q = p + 1;
                if (q < s.size() && (s.at(q) == u'+' || s.at(q) == u'-')) ++q;
                // The exponent is taken only when a digit follows, so 1e5 and 1e-5 are single
                // numbers, while in "2e" the number ends at 2.
                if (q < s.size() && s.at(q).isDigit()) {
                    p = q;
                    while (p < s.size() && s.at(p).isDigit())
                        ++p;
                }
            }
            bool ok = false;
            n->number = s.mid(pos, p - pos).toDouble(&ok);
            if (!ok) return fail(QStringLiteral("Geçersiz sayı"));
            pos = p;
            n->kind = FormulaNode::Number;
            return n;
        }
        if (c == u'"') {
            QString t;
            ++pos;
            for (;;) {
                if (pos >= s.size()) return fail(QStringLiteral("Kapanmamış metin"));
                // A doubled quote inside the text stands for one quote character; a single one
                // ends the text. nodeText() doubles them again when printing.
                if (s.at(pos) == u'"') {
                    if (pos + 1 < s.size() && s.at(pos + 1) == u'"') {
                        t += u'"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                t += s.at(pos++);
            }
            n->kind = FormulaNode::Text;
            n->text = t;
            return n;
        }
        if (c == u'#') {
            // Tries the text of each known error code at this position, ignoring the case of the
            // input. The code itself is stored in number, which compile() writes out as a byte.
            for (int code : {0x00, 0x07, 0x0F, 0x17, 0x1D, 0x24, 0x2A}) {
                const QString e = errorText(code);
                if (s.mid(pos, e.size()).toUpper() == e) {
                    pos += e.size();
                    n->kind = FormulaNode::Error;
                    n->number = code;
                    return n;
                }
            }
            return fail(QStringLiteral("Geçersiz hata değeri"));
        }
        if (c == u'(') {
            ++pos;
            Nest in(nest);
            if (tooDeep()) return fail(Formula::depthError());
            Node inner = expr();
            if (!inner) return fail(QStringLiteral("Eksik işlenen"));
            if (!eat(QStringLiteral(")"))) return fail(QStringLiteral("')' eksik"));
            // Parentheses stay in the tree as nodes. nodeText() adds none of its own, so without
            // these nodes (1+2)*3 would print as 1+2*3.
            n->kind = FormulaNode::Paren;
            n->args = {inner};
            return deep(n);
        }
        if (c == u'\'') {
            // 'Sheet name'!A1
            QString name;
            ++pos;
            for (;;) {
                if (pos >= s.size()) return fail(QStringLiteral("Kapanmamış sayfa adı"));
                if (s.at(pos) == u'\'') {
                    if (pos + 1 < s.size() && s.at(pos + 1) == u'\'') {
                        name += u'\'';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                name += s.at(pos++);
            }
            // After a quoted name the "!" must follow at once, because a quoted name has no other
            // meaning in a formula.
            if (pos >= s.size() || s.at(pos) != u'!') return fail(QStringLiteral("'!' eksik"));
            ++pos;
            Node r = reference(name);
            return r ? r : fail(QStringLiteral("Geçersiz başvuru"));
        }
        if (c == u'$') {
            Node r = reference({});
            return r ? r : fail(QStringLiteral("Geçersiz başvuru"));
        }
        if (c.isLetter() || c == u'_') {
            int p = pos;
            // A word may contain dots and underscores. What comes after it decides its meaning:
            // "!" makes it a sheet name, "(" a function, and otherwise it is TRUE, FALSE or a cell
            // address.
            while (p < s.size() && (s.at(p).isLetterOrNumber() || s.at(p) == u'_' || s.at(p) == u'.'))
                ++p;
            const QString word = s.mid(pos, p - pos);
            if (p < s.size() && s.at(p) == u'!') {
                pos = p + 1;
                Node r = reference(word);
                return r ? r : fail(QStringLiteral("Geçersiz başvuru"));
            }
            int q = p;
            // Blanks between a function name and its "(" are allowed, but q is separate from p so
            // that a word that is no function does not swallow them.
            while (q < s.size() && s.at(q).isSpace())
                ++q;
            if (q < s.size() && s.at(q) == u'(') {
                const QString name = word.toUpper();
                const FunctionInfo* f = functionByName(name);
                if (!f) return fail(QStringLiteral("Bilinmeyen işlev: %1").arg(word));
                pos = q + 1;
                n->kind = FormulaNode::Function;
                n->text = name;
                Nest in(nest);
                if (tooDeep()) return fail(Formula::depthError());
                skip();
                if (!eat(QStringLiteral(")"))) {
                    for (;;) {
                        skip();
                        Node a;
                        // A separator or ")" where an argument should start gives a Missing node,
                        // so the positions of later arguments hold. IF(A1,,2) has three arguments,
                        // and SUM(1,) has two.
                        if (pos < s.size() && (s.at(pos) == u',' || s.at(pos) == u';' || s.at(pos) == u')')) {
                            auto m = std::make_shared<FormulaNode>();
                            m->kind = FormulaNode::Missing;
                            a = m;
                        } else {
                            a = expr();
                            if (!a) return fail(QStringLiteral("Eksik bağımsız değişken"));
                        }
                        n->args << a;
                        if (eat(QStringLiteral(")"))) break;
                        // Both the comma and the semicolon separate arguments; nodeText() writes
                        // commas.
                        if (!eat(QStringLiteral(",")) && !eat(QStringLiteral(";")))
                            return fail(QStringLiteral("')' eksik"));
                    }
                }
                // Missing arguments count here as well. The limits come from kFunctions and
                // guarantee, for parsed formulas, that the evaluator finds the arguments a
                // function needs.
                if (n->args.size() < f->minArgs || n->args.size() > f->maxArgs)
                    return fail(QStringLiteral("%1 işlevine yanlış sayıda bağımsız değişken").arg(name));
                return deep(n);
            }
            // This comes after the function test, so TRUE followed by "(" is looked up as a
            // function name and rejected.
            const QString up = word.toUpper();
            if (up == QLatin1String("TRUE") || up == QLatin1String("FALSE")) {
                pos = p;
                n->kind = FormulaNode::Bool;
                n->number = up == QLatin1String("TRUE");
                return n;
            }
            // pos still stands at the start of the word here, so reference() reads it from its
            // first character and can go on to a range such as A1:B2.
            Node r = reference({});
            return r ? r : fail(QStringLiteral("Geçersiz başvuru: %1").arg(word));
        }
        return fail(QStringLiteral("Beklenmeyen karakter: %1").arg(c));
    }
};

QString refText(const FormulaNode& n)
{
    QString t = n.sheet.isEmpty() ? QString() : quoteSheet(n.sheet) + u'!';
    t += cellName(n.row1, n.col1, n.absRow1, n.absCol1);
    if (n.kind == FormulaNode::Area) t += u':' + cellName(n.row2, n.col2, n.absRow2, n.absCol2);
    return t;
}

// Prints the tree in the parser's own syntax. Operator nodes add no parentheses and no blanks, so
// grouping is visible only where the tree holds Paren nodes.
QString nodeText(const Node& n)
{
    switch (n->kind) {
    case FormulaNode::Number:
        return numberText(n->number);
    case FormulaNode::Text:
        return u'"' + QString(n->text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    case FormulaNode::Bool:
        return n->number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case FormulaNode::Error:
        return errorText(int(n->number));
    case FormulaNode::Ref:
    case FormulaNode::Area:
        return refText(*n);
    case FormulaNode::Unary:
        return n->text + nodeText(n->args[0]);
    case FormulaNode::Percent:
        return nodeText(n->args[0]) + u'%';
    case FormulaNode::Binary:
        return nodeText(n->args[0]) + n->text + nodeText(n->args[1]);
    case FormulaNode::Paren:
        return u'(' + nodeText(n->args[0]) + u')';
    case FormulaNode::Function: {
        QStringList a;
        for (const Node& x : n->args)
            a << nodeText(x);
        return n->text + u'(' + a.join(u',') + u')';
    }
    case FormulaNode::Missing:
        return {};
    }
    return {};
}

// --- tokens --------------------------------------------------------------------------------------------

void put16(QByteArray& b, int v)
{
    // Low byte first, the byte order of the workbook format's 16-bit fields.
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// Packs a column with the two flags that mark relative parts: 0x4000 for the column, 0x8000 for
// the row. Column 1 with an absolute column and a relative row gives 0x8001; with both parts
// relative it gives 0xC001.
quint16 colField(int col, bool absRow, bool absCol)
{
    return quint16((col & 0x3FFF) | (absCol ? 0 : 0x4000) | (absRow ? 0 : 0x8000));
}

// Appends the node in postfix order: operands first, then the operator. 1+2 becomes two number
// tokens and 0x03. `ext` maps a sheet index to the file's extern index, and `inArgs` says that the
// node is a function argument. On false, `out` may hold a partial result that the caller must
// discard.
bool compile(const Node& n, const Workbook& book, const std::function<int(int)>& ext, QByteArray& out,
             bool inArgs)
{
    switch (n->kind) {
    case FormulaNode::Number:
        // Whole numbers from 0 to 65535 take the 3-byte integer token. The rest, such as 1.5 or
        // 70000, take the 9-byte token with a little-endian double.
        if (n->number >= 0 && n->number <= 65535 && n->number == std::floor(n->number)) {
            out.append(char(0x1E));
            put16(out, int(n->number));
        } else {
            out.append(char(0x1F));
            char d[8];
            qToLittleEndian(n->number, d);
            out.append(d, 8);
        }
        return true;
    case FormulaNode::Text: {
        // The length field is one byte, so a longer text cannot be expressed and the whole formula
        // fails to compile.
        if (n->text.size() > 255) return false;
        out.append(char(0x17));
        out.append(char(n->text.size()));
        // The flag byte 1 announces two bytes per character; fromTokens() tests the same bit.
        out.append(char(0x01));
        for (const QChar c : n->text)
            put16(out, c.unicode());
        return true;
    }
    case FormulaNode::Bool:
        out.append(char(0x1D));
        out.append(char(n->number != 0 ? 1 : 0));
        return true;
    case FormulaNode::Error:
        out.append(char(0x1C));
        out.append(char(int(n->number)));
        return true;
    case FormulaNode::Ref:
    case FormulaNode::Area: {
        const bool area = n->kind == FormulaNode::Area;
        // References in arguments keep the reference class; elsewhere they are values.
        const int cls = inArgs ? 0x20 : 0x40;
        // A reference with a sheet name uses its own token, with the extern index before the rows.
        // A name the workbook does not have cannot be written, and compiling fails.
        if (!n->sheet.isEmpty()) {
            const int sheet = book.sheetIndex(n->sheet);
            if (sheet < 0) return false;
            out.append(char((area ? 0x1B : 0x1A) | cls));
            put16(out, ext(sheet));
        } else {
            out.append(char((area ? 0x05 : 0x04) | cls));
        }
        // The format stores the rows first and then the columns, so the corners of a range are
        // interleaved: row1, row2, col1, col2.
        put16(out, n->row1);
        if (area) put16(out, n->row2);
        put16(out, colField(n->col1, n->absRow1, n->absCol1));
        if (area) put16(out, colField(n->col2, n->absRow2, n->absCol2));
        return true;
    }
    case FormulaNode::Unary:
        if (!compile(n->args[0], book, ext, out, false)) return false;
        out.append(char(n->text == QLatin1String("-") ? 0x13 : 0x12));
        return true;
    case FormulaNode::Percent:
        if (!compile(n->args[0], book, ext, out, false)) return false;
        out.append(char(0x14));
        return true;
    case FormulaNode::Binary: {
        // Operands of an operator are compiled as values even inside a function call, so in
        // SUM(A1+1) the reference is written with token 0x44, not 0x24.
        if (!compile(n->args[0], book, ext, out, false) || !compile(n->args[1], book, ext, out, false))
            return false;
        for (int i = 0; i < 12; ++i)
            if (n->text == QLatin1String(kBinaryOps[i])) {
                out.append(char(kBinaryTokens[i]));
                return true;
            }
        return false;
    }
    case FormulaNode::Paren:
        // Parentheses pass `inArgs` through: in SUM((A1:A2)) the range remains a direct argument
        // and keeps the reference class.
        if (!compile(n->args[0], book, ext, out, inArgs)) return false;
        out.append(char(0x15));
        return true;
    case FormulaNode::Function: {
        const FunctionInfo* f = functionByName(n->text);
        if (!f) return false;
        for (const Node& a : n->args)
            if (!compile(a, book, ext, out, true)) return false;
        // A fixed-count function is written as 0x41 and its index, a variable one as 0x42, the
        // argument count and the index. ROUND takes the first form, while SUM(1,2) is written as
        // 0x42, 2 and index 4.
        if (f->minArgs == f->maxArgs) {
            out.append(char(0x41));
        } else {
            out.append(char(0x42));
            out.append(char(n->args.size()));
        }
        put16(out, f->index);
        return true;
    }
    case FormulaNode::Missing:
        out.append(char(0x16));
        return true;
    }
    return false;
}

} // namespace

QString Formula::depthError()
{
    return QStringLiteral("Formül çok derin");
}

Formula::Formula() = default;
Formula::~Formula() = default;
Formula::Formula(const Formula&) = default;
Formula& Formula::operator=(const Formula&) = default;

Formula Formula::parse(const QString& text)
{
    Formula f;
    QString t = text.trimmed();
    // One leading "=" is dropped, so both cell input and stored formula text without the sign can
    // be passed in.
    if (t.startsWith(u'=')) t.remove(0, 1);
    Parser p(t);
    f.root_ = p.parseAll(&f.error_);
    return f;
}

QString Formula::text() const
{
    return root_ ? nodeText(root_) : QString();
}

QByteArray Formula::toTokens(const Workbook& book, const std::function<int(int)>& externIndex) const
{
    QByteArray out;
    // An empty array means that the formula is invalid or cannot be expressed in tokens; the
    // partly filled buffer is dropped.
    if (!root_ || !compile(root_, book, externIndex, out, false)) return {};
    return out;
}

// Rebuilds the tree with a stack: operands are pushed, operators pop theirs and push the combined
// node, and a complete formula leaves one node. `sheetOfExtern` turns an extern index into a sheet
// name; the base row and column are used by the tokens that store offsets.
Formula Formula::fromTokens(const QByteArray& t, const std::function<QString(int)>& sheetOfExtern,
                            int baseRow, int baseCol)
{
    Formula f;
    QList<Node> stack;
    const auto* d = reinterpret_cast<const uchar*>(t.constData());
    const int n = t.size();
    int i = 0;
    // Reads a little-endian 16-bit value and gives 0 when it would reach past the end of the data.
    auto u16 = [&](int at) { return at + 1 < n ? int(qFromLittleEndian<quint16>(d + at)) : 0; };
    auto bad = [&](const QString& m) {
        f.root_ = nullptr;
        f.error_ = m;
        return f;
    };
    // Null signals an empty stack, which means an operator came without enough operands.
    auto pop = [&]() -> Node {
        if (stack.isEmpty()) return nullptr;
        return stack.takeLast();
    };
    auto makeRef = [&](bool area, const QString& sheet, int r1, int r2, int c1, int c2, bool relative) {
        auto x = std::make_shared<FormulaNode>();
        x->kind = area ? FormulaNode::Area : FormulaNode::Ref;
        x->sheet = sheet;
        auto decode = [&](int rw, int cf, int* row, int* col, bool* absRow, bool* absCol) {
            *absCol = !(cf & 0x4000);
            *absRow = !(cf & 0x8000);
            // The column is the low byte of the field, which also holds the two relative flags in
            // its top bits.
            int c = cf & 0xFF;
            int r = rw;
            if (relative) {
                // Here the relative parts are signed offsets from the base cell, wrapping at 256
                // columns and 65536 rows. With base row 5, a stored 0xFFFF is -1 and gives row 4;
                // with base column 0, 0xFF gives column 255.
                if (!*absCol) c = (baseCol + qint8(c)) & 0xFF;
                if (!*absRow) r = (baseRow + qint16(rw)) & 0xFFFF;
            }
            *row = r;
            *col = c;
        };
        decode(r1, c1, &x->row1, &x->col1, &x->absRow1, &x->absCol1);
        decode(area ? r2 : r1, area ? c2 : c1, &x->row2, &x->col2, &x->absRow2, &x->absCol2);
        return Node(x);
    };
    while (i < n) {
        const int ptg = d[i];
        // From 0x20 on, operand and function tokens exist in three classes that differ only in
        // their upper bits. Folding them together lets one case serve all three: 0x24, 0x44 and
        // 0x64 become 0x24.
        const int base = ptg >= 0x20 ? (ptg & 0x1F) | 0x20 : ptg;
        auto x = std::make_shared<FormulaNode>();
        if (ptg >= 0x03 && ptg <= 0x0E) {
            x->kind = FormulaNode::Binary;
            for (int k = 0; k < 12; ++k)
                if (kBinaryTokens[k] == ptg) x->text = QLatin1String(kBinaryOps[k]);
            // The right operand was pushed last and so comes off first. Swapping the two would
            // turn 5-3 into 3-5.
            Node b = pop(), a = pop();
            if (!a || !b) return bad(QStringLiteral("bozuk formül"));
            x->args = {a, b};
            if (!deepen(*x)) return bad(Formula::depthError());
            stack << x;
            ++i;
            continue;
        }
        switch (base) {
        case 0x12:
        case 0x13:
        case 0x14:
        case 0x15: {
            Node a = pop();
            if (!a) return bad(QStringLiteral("bozuk formül"));
            x->kind = base == 0x14   ? FormulaNode::Percent
                      : base == 0x15 ? FormulaNode::Paren
                                     : FormulaNode::Unary;
            x->text = base == 0x13 ? QStringLiteral("-") : QStringLiteral("+");
            x->args = {a};
            if (!deepen(*x)) return bad(Formula::depthError());
            stack << x;
            ++i;
            break;
        }
        case 0x16:
            x->kind = FormulaNode::Missing;
            stack << x;
            ++i;
            break;
        case 0x17: {
            // Token, length and flag byte must all be present before the characters are read.
            if (i + 2 >= n) return bad(QStringLiteral("bozuk formül"));
            const int cch = d[i + 1];
            const bool wide = d[i + 2] & 1;
            x->kind = FormulaNode::Text;
            int p = i + 3;
            for (int k = 0; k < cch && p < n; ++k) {
                x->text += QChar(wide ? u16(p) : d[p]);
                p += wide ? 2 : 1;
            }
            stack << x;
            i = p;
            break;
        }
        case 0x19: { // attributes: only "sum of one argument" changes the meaning
            const int attr = i + 1 < n ? d[i + 1] : 0;
            // This form of SUM has no function token of its own, so the node is built here from
            // the one operand on the stack. The other attributes leave the stack alone and are
            // stepped over.
            if (attr & 0x10) {
                Node a = pop();
                if (!a) return bad(QStringLiteral("bozuk formül"));
                x->kind = FormulaNode::Function;
                x->text = QStringLiteral("SUM");
                x->args = {a};
                if (!deepen(*x)) return bad(Formula::depthError());
                stack << x;
            }
            // The attribute with bit 0x04 carries a table of offsets with one entry more than its
            // count field says. A count of 2 gives 4 + 2 * 3 = 10 bytes; the other forms take 4.
            i += (attr & 0x04) ? 4 + 2 * (u16(i + 2) + 1) : 4;
            break;
        }
        case 0x1C:
            x->kind = FormulaNode::Error;
            x->number = i + 1 < n ? d[i + 1] : 0x2A;
            stack << x;
            i += 2;
            break;
        case 0x1D:
            x->kind = FormulaNode::Bool;
            x->number = i + 1 < n && d[i + 1];
            stack << x;
            i += 2;
            break;
        case 0x1E:
            x->kind = FormulaNode::Number;
            x->number = u16(i + 1);
            stack << x;
            i += 3;
            break;
        case 0x1F:
            if (i + 8 >= n) return bad(QStringLiteral("bozuk formül"));
            x->kind = FormulaNode::Number;
            x->number = qFromLittleEndian<double>(d + i + 1);
            stack << x;
            i += 9;
            break;
        case 0x21:
        case 0x22: {
            const bool var = base == 0x22;
            const int argc = var ? d[i + 1] & 0x7F : 0;
            const int idx = u16(i + (var ? 2 : 1)) & 0x7FFF;
            const FunctionInfo* fi = functionByIndex(idx);
            if (!fi) return bad(QStringLiteral("bilinmeyen işlev %1").arg(idx));
            // The fixed-count token carries no argument count, so the table supplies it.
            const int count = var ? argc : fi->minArgs;
            if (stack.size() < count) return bad(QStringLiteral("bozuk formül"));
            x->kind = FormulaNode::Function;
            x->text = QLatin1String(fi->name);
            // The arguments were pushed from left to right, so the top `count` entries of the
            // stack are already in order.
            x->args = stack.mid(stack.size() - count);
            stack.resize(stack.size() - count);
            if (!deepen(*x)) return bad(Formula::depthError());
            stack << x;
            i += var ? 4 : 3;
            break;
        }
        case 0x24:
        case 0x2C:
            // The 0x2C form holds offsets from the base cell, the 0x24 form holds positions. Both
            // take 5 bytes: the token, the row and the column field.
            stack << makeRef(false, {}, u16(i + 1), 0, u16(i + 3), 0, base == 0x2C);
            i += 5;
            break;
        case 0x25:
        case 0x2D:
            stack << makeRef(true, {}, u16(i + 1), u16(i + 3), u16(i + 5), u16(i + 7), base == 0x2D);
            i += 9;
            break;
        case 0x3A:
            stack << makeRef(false, sheetOfExtern(u16(i + 1)), u16(i + 3), 0, u16(i + 5), 0, false);
            i += 7;
            break;
        case 0x3B:
            stack << makeRef(true, sheetOfExtern(u16(i + 1)), u16(i + 3), u16(i + 5), u16(i + 7), u16(i + 9),
                             false);
            i += 11;
            break;
        case 0x2A:
        case 0x2B:
        case 0x3C:
        case 0x3D:
            x->kind = FormulaNode::Error;
            // Reference tokens whose target no longer exists become an error constant. Their
            // payload is skipped, with a length that depends on the form: 5 or 9 bytes within the
            // sheet, 7 or 11 with a sheet index.
            x->number = 0x17;
            stack << x;
            i += base == 0x2A ? 5 : base == 0x2B ? 9 : base == 0x3C ? 7 : 11;
            break;
        case 0x29: // a reference subexpression's length; its tokens follow
            i += 3;
            break;
        default:
            return bad(QStringLiteral("desteklenmeyen simge 0x%1").arg(ptg, 2, 16, QLatin1Char('0')));
        }
    }
    // An empty token array, or operands left over without an operator, end up here as a damaged
    // formula.
    if (stack.size() != 1) return bad(QStringLiteral("bozuk formül"));
    f.root_ = stack.first();
    return f;
}

// --- evaluation ----------------------------------------------------------------------------------------

namespace
{

QVariant err(int code)
{
    return QVariant::fromValue(CellError{code});
}
bool isErr(const QVariant& v)
{
    return v.userType() == qMetaTypeId<CellError>();
}

// Evaluates formulas against a workbook it only reads. It keeps finished cell values and parsed
// formulas for its whole lifetime, so one instance must not outlive a change to the cells.
class Evaluator
{
public:
    Evaluator(const Workbook& b) : book(b) {}

    // Gives a cell's value, computing formula cells on demand. An empty cell gives an invalid
    // variant, and a bad sheet index gives error 0x17. The value stored in a formula cell is
    // ignored in favour of a fresh result.
    QVariant cellValue(int sheet, int row, int col)
    {
        if (sheet < 0 || sheet >= book.sheets.size()) return err(0x17);
        const Cell* c = book.sheets[sheet].cell(row, col);
        if (!c) return {};
        if (c->formula.isEmpty()) return c->value;
        const quint64 key = cellKey(sheet, row, col);
        if (auto it = done.constFind(key); it != done.cend()) return it.value();
        // Reaching a cell that is still being computed means a cycle. With A1 = B1 and B1 = A1,
        // the second visit to A1 yields error 0x0F, which ends the recursion and passes through B1
        // back to A1.
        if (busy.contains(key)) return err(0x0F);
        busy.insert(key);
        const QVariant v = run(sheet, c->formula);
        busy.remove(key);
        done.insert(key, v);
        return v;
    }

    // Parses each distinct formula text once, so cells with the same text share one tree.
    const Formula& parsedFormula(const QString& formula)
    {
        auto it = parsed.find(formula);
        if (it == parsed.end()) it = parsed.insert(formula, Formula::parse(formula));
        return *it;
    }

    QVariant run(int sheet, const QString& formula)
    {
        const Formula& f = parsedFormula(formula);
        if (!f.isValid()) return err(0x1D);
        QVariant v = eval(f.root(), sheet);
        if (v.typeId() == QMetaType::QVariantList) v = err(0x0F); // a range where one value was wanted
        // A formula that ends in an empty value, such as a plain reference to an empty cell,
        // counts as 0. A formula cell therefore does not look empty to the formulas that read it.
        if (!v.isValid()) v = 0.0;
        return v;
    }

    QHash<quint64, QVariant> done;
    // Packs a position as sheet from bit 40, row in 24 bits and column in 16. Sheet 1, row 2,
    // column 3 gives 0x10000020003. dependencyOrder() and recalculate() unpack it with the same
    // shifts, so the layout must change in all places together.
    static quint64 cellKey(int s, int r, int c)
    {
        return (quint64(s) << 40) | (quint64(r) << 16) | quint64(c);
    }

    // The formula cells in an order where every cell comes after the formula cells it reads (cells of a
    // cycle in any order), found without recursion.
    QList<quint64> dependencyOrder(const QList<std::tuple<int, int, int>>& formulas)
    {
        QHash<quint64, bool> seen; // false while its readers are being walked, true when placed
        QList<quint64> order;
        struct Frame {
            quint64 key;
            QList<quint64> deps;
            int next = 0;
        };
        // An explicit stack for a depth-first walk. A cell is placed after its dependencies are
        // done: if A1 reads B1 and B1 reads C1, the order is C1, B1, A1.
        QList<Frame> stack;
        for (const auto& [s, r, c] : formulas) {
            const quint64 start = cellKey(s, r, c);
            if (seen.contains(start)) continue;
            seen.insert(start, false);
            stack.append(Frame{start, readsOf(s, r, c), 0});
            while (!stack.isEmpty()) {
                Frame& top = stack.last();
                if (top.next < top.deps.size()) {
                    // The key is copied out before the append below, which may move the frames and
                    // leave `top` dangling.
                    const quint64 d = top.deps[top.next++];
                    // This skips placed cells and also cells still on the stack, so a cycle cannot
                    // make the walk endless.
                    if (seen.contains(d)) continue;
                    seen.insert(d, false);
                    stack.append(
                        Frame{d, readsOf(int(d >> 40), int((d >> 16) & 0xFFFFFF), int(d & 0xFFFF)), 0});
                } else {
                    seen[top.key] = true;
                    order.append(top.key);
                    stack.removeLast();
                }
            }
        }
        return order;
    }

private:
    const Workbook& book;
    QSet<quint64> busy;

    // The formula cells the formula of a cell reads.
    QList<quint64> readsOf(int sheet, int row, int col)
    {
        QList<quint64> out;
        const Cell* cell =
            sheet >= 0 && sheet < book.sheets.size() ? book.sheets[sheet].cell(row, col) : nullptr;
        if (!cell || cell->formula.isEmpty()) return out;
        const Formula& f = parsedFormula(cell->formula);
        if (!f.isValid()) return out;
        // Walks the whole tree, including IF branches that evaluation may not take, so the order
        // covers whichever branch is chosen.
        QList<const FormulaNode*> todo{f.root().get()};
        while (!todo.isEmpty()) {
            const FormulaNode* n = todo.takeLast();
            for (const auto& a : n->args)
                todo.append(a.get());
            if (n->kind != FormulaNode::Ref && n->kind != FormulaNode::Area) continue;
            const int s = sheetOf(*n, sheet);
            if (s < 0) continue;
            const auto& cells = book.sheets[s].cells();
            // The filled cells of the range, row by row through the sorted map.
            for (auto it = cells.lowerBound(qMakePair(n->row1, n->col1)); it != cells.cend(); ++it) {
                const auto [r, c] = it.key();
                if (r > n->row2) break;
                if (c < n->col1 || c > n->col2) { // on to the range's columns of this row or the next
                    // The map is sorted by row, then column, so cells outside the range's columns
                    // are jumped over. The loop's ++ follows, hence the step back by one. For
                    // B1:C9 and a filled D2, the search resumes at the first cell from B3 on. The
                    // target lies after the current key, so the loop moves forward.
                    it = std::prev(cells.lowerBound(qMakePair(c < n->col1 ? r : r + 1, n->col1)));
                    continue;
                }
                if (!it.value().formula.isEmpty()) out.append(cellKey(s, r, c));
            }
        }
        return out;
    }
    QHash<QString, Formula> parsed;

    int sheetOf(const FormulaNode& n, int sheet) const
    {
        return n.sheet.isEmpty() ? sheet : book.sheetIndex(n.sheet);
    }

    // The values of a range, row by row (empty cells as invalid variants).
    QVariantList rangeValues(const FormulaNode& n, int sheet)
    {
        QVariantList out;
        const int s = sheetOf(n, sheet);
        // A one-element list, so that functions taking ranges meet the error as an ordinary
        // element.
        if (s < 0) return {err(0x17)};
        const Sheet& sh = book.sheets[s];
        // The range is cut to the sheet's used size, so a range reaching far below the data does
        // not cost a step per empty row.
        const int lastRow = qMin(n.row2, sh.rowCount() - 1);
        const int lastCol = qMin(n.col2, sh.columnCount() - 1);
        for (int r = n.row1; r <= lastRow; ++r)
            for (int c = n.col1; c <= lastCol; ++c)
                out << cellValue(s, r, c);
        return out;
    }

    // Converts a single value to a number: empty counts as 0, and bools as 1 or 0. Lists and error
    // values are refused, so callers test for errors first if they want to pass them on.
    static bool toNumber(const QVariant& v, double* d)
    {
        switch (v.typeId()) {
        case QMetaType::UnknownType:
            *d = 0;
            return true;
        case QMetaType::Bool:
            *d = v.toBool() ? 1 : 0;
            return true;
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong:
            *d = v.toDouble();
            return true;
        case QMetaType::QString: {
            bool ok = false;
            *d = v.toString().trimmed().toDouble(&ok);
            // The plain notation with a decimal point is tried first, the Turkish one only if that
            // fails. "1.234" is therefore 1.234, while "1,5" is 1.5 and "1.234,5" is 1234.5.
            if (!ok) *d = QLocale(QLocale::Turkish).toDouble(v.toString().trimmed(), &ok);
            return ok;
        }
        default:
            return false;
        }
    }
    // The text form used by & and the text functions. Numbers go through numberText(), which
    // ignores the cell's number format and writes a decimal point.
    static QString toText(const QVariant& v)
    {
        if (v.typeId() == QMetaType::Bool)
            return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (v.typeId() == QMetaType::Double) return numberText(v.toDouble());
        return v.toString();
    }

    // Evaluation nests through formulas and the cells they read; past this depth a value is #VALUE!.
    static constexpr int kMaxNesting = kMaxFormulaDepth + 512;
    // Shared by all formulas this instance runs: cellValue() re-enters eval() through run(), so
    // the count covers the whole chain of cells, not one tree.
    int nesting = 0;

    QVariant eval(const Node& n, int sheet)
    {
        struct In {
            int& n;
            explicit In(int& v) : n(++v) {}
            ~In() { --n; }
        } in(nesting);
        if (nesting > kMaxNesting) return err(0x0F);
        switch (n->kind) {
        case FormulaNode::Number:
            return n->number;
        case FormulaNode::Text:
            return n->text;
        case FormulaNode::Bool:
            return n->number != 0;
        case FormulaNode::Error:
            return err(int(n->number));
        case FormulaNode::Missing:
            return {};
        case FormulaNode::Ref: {
            const int s = sheetOf(*n, sheet);
            return s < 0 ? err(0x17) : cellValue(s, n->row1, n->col1);
        }
        case FormulaNode::Area:
            // A range evaluates to a list. Functions that accept ranges unpack it; operators and
            // run() turn it into error 0x0F.
            return rangeValues(*n, sheet);
        case FormulaNode::Paren:
            return eval(n->args[0], sheet);
        case FormulaNode::Unary:
        case FormulaNode::Percent: {
            const QVariant a = eval(n->args[0], sheet);
            if (isErr(a)) return a;
            double x;
            if (!toNumber(a, &x)) return err(0x0F);
            if (n->kind == FormulaNode::Percent) return x / 100;
            return n->text == QLatin1String("-") ? -x : x;
        }
        case FormulaNode::Binary:
            // Both operands are evaluated before binary() looks at them; if both are errors, it
            // returns the left one.
            return binary(n->text, eval(n->args[0], sheet), eval(n->args[1], sheet));
        case FormulaNode::Function:
            return function(*n, sheet);
        }
        return {};
    }

    // Values of different kinds compare by kind alone: numbers, then text, then bools. So "a">5 is
    // TRUE and TRUE>"z" is TRUE whatever the contents.
    static int typeRank(const QVariant& v)
    {
        switch (v.typeId()) {
        case QMetaType::QString:
            return 1;
        case QMetaType::Bool:
            return 2;
        default:
            return 0;
        }
    }

    QVariant binary(const QString& op, QVariant a, QVariant b)
    {
        if (a.typeId() == QMetaType::QVariantList || b.typeId() == QMetaType::QVariantList) return err(0x0F);
        if (isErr(a)) return a;
        if (isErr(b)) return b;
        if (op == QLatin1String("&")) return toText(a) + toText(b);
        const bool cmp = op == QLatin1String("=") || op == QLatin1String("<>") || op.startsWith(u'<') ||
                         op.startsWith(u'>');
        if (cmp) {
            // An empty side takes on the other side's kind, so an empty cell equals both 0 and an
            // empty text. With two empty sides both become 0 and compare equal.
            if (!a.isValid()) a = b.typeId() == QMetaType::QString ? QVariant(QString()) : QVariant(0.0);
            if (!b.isValid()) b = a.typeId() == QMetaType::QString ? QVariant(QString()) : QVariant(0.0);
            int c;
            if (typeRank(a) != typeRank(b))
                c = typeRank(a) < typeRank(b) ? -1 : 1;
            else if (typeRank(a) == 1)
                c = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
            else {
                double x = 0, y = 0;
                toNumber(a, &x);
                toNumber(b, &y);
                c = x < y ? -1 : x > y ? 1 : 0;
            }
            c = c < 0 ? -1 : c > 0 ? 1 : 0;
            if (op == QLatin1String("=")) return c == 0;
            if (op == QLatin1String("<>")) return c != 0;
            if (op == QLatin1String("<")) return c < 0;
            if (op == QLatin1String("<=")) return c <= 0;
            if (op == QLatin1String(">")) return c > 0;
            return c >= 0;
        }
        double x, y;
        if (!toNumber(a, &x) || !toNumber(b, &y)) return err(0x0F);
        if (op == QLatin1String("+")) return x + y;
        if (op == QLatin1String("-")) return x - y;
        if (op == QLatin1String("*")) return x * y;
        if (op == QLatin1String("/")) return y == 0 ? err(0x07) : QVariant(x / y);
        const double p = std::pow(x, y);
        // Powers without a finite result, such as (-8)^0.5 or 0^-1, become error 0x24 instead of
        // storing NaN or infinity in a cell.
        return std::isfinite(p) ? QVariant(p) : err(0x24);
    }

    // Collects the numbers of the arguments as the aggregate functions see them: in ranges only numbers
    // count; given directly, bools and numeric text count too. Returns an error value, or invalid.
    QVariant numbers(const FormulaNode& n, int sheet, QList<double>* out, bool countText = false)
    {
        for (const Node& a : n.args) {
            const QVariant v = eval(a, sheet);
            if (v.typeId() == QMetaType::QVariantList) {
                for (const QVariant& x : v.toList()) {
                    if (isErr(x)) return x;
                    if (x.typeId() == QMetaType::Double || x.typeId() == QMetaType::Int)
                        *out << x.toDouble();
                    else if (countText && x.isValid())
                        *out << 0;
                }
                continue;
            }
            if (isErr(v)) return v;
            // A reference to an empty cell is left out, but an omitted argument counts as 0.
            // AVERAGE(4,) therefore collects 4 and 0 and gives 2.
            if (!v.isValid() && a->kind != FormulaNode::Missing) continue;
            double d;
            // Text that is no number is an error when written into the call, as in SUM("x"), but
            // is skipped when it comes from a single referenced cell.
            if (toNumber(v, &d))
                *out << d;
            else if (countText)
                *out << 0;
            else if (a->kind != FormulaNode::Ref)
                return err(0x0F);
        }
        return {};
    }

    static double roundTo(double x, int digits, int mode)
    {
        // Scales, rounds to a whole number and scales back. Negative digits round left of the
        // decimal point: 1234.5 with -2 digits becomes 12.345, then 12, then 1200.
        const double f = std::pow(10.0, digits);
        const double y = x * f;
        double r;
        if (mode == 0)
            r = std::round(y); // half away from zero
        else if (mode > 0)
            r = y < 0 ? std::floor(y - 1e-9) : std::ceil(y - 1e-9);
        else
            r = std::trunc(y);
        return r / f;
    }

    // Dispatches on the upper-case name that the parser or the token reader took from kFunctions.
    // The aggregates come first because they accept ranges; most of the rest read single values
    // through the small helpers below.
    QVariant function(const FormulaNode& n, int sheet)
    {
        const QString& name = n.text;
        QList<double> xs;
        if (name == QLatin1String("SUM") || name == QLatin1String("AVERAGE") ||
            name == QLatin1String("MAX") || name == QLatin1String("MIN")) {
            const QVariant e = numbers(n, sheet, &xs);
            if (e.isValid()) return e;
            if (name == QLatin1String("SUM")) return std::accumulate(xs.cbegin(), xs.cend(), 0.0);
            if (name == QLatin1String("AVERAGE"))
                return xs.isEmpty() ? err(0x07)
                                    : QVariant(std::accumulate(xs.cbegin(), xs.cend(), 0.0) / xs.size());
            // MIN and MAX of no numbers are 0. The test is also needed because max_element on an
            // empty list returns the end iterator, which must not be dereferenced.
            if (xs.isEmpty()) return 0.0;
            return name == QLatin1String("MAX") ? *std::max_element(xs.cbegin(), xs.cend())
                                                : *std::min_element(xs.cbegin(), xs.cend());
        }
        if (name == QLatin1String("COUNT") || name == QLatin1String("COUNTA")) {
            const bool all = name == QLatin1String("COUNTA");
            int count = 0;
            for (const Node& a : n.args) {
                const QVariant v = eval(a, sheet);
                const QVariantList l = v.typeId() == QMetaType::QVariantList ? v.toList() : QVariantList{v};
                for (const QVariant& x : l) {
                    double d;
                    // COUNTA counts whatever is not empty, errors included. COUNT takes numbers
                    // from ranges and references, but for values written into the call it also
                    // accepts what converts, so COUNT("5",TRUE) is 2.
                    if (all ? x.isValid()
                            : (!isErr(x) && x.isValid() && x.typeId() != QMetaType::QVariantList &&
                               (x.typeId() == QMetaType::Double ||
                                (v.typeId() != QMetaType::QVariantList && a->kind != FormulaNode::Ref &&
                                 toNumber(x, &d)))))
                        ++count;
                }
            }
            return double(count);
        }
        // Evaluates an argument at the moment it is asked for. IF depends on this: the branch not
        // chosen is not evaluated, so its errors do not show.
        auto arg = [&](int i) { return i < n.args.size() ? eval(n.args[i], sheet) : QVariant(); };
        // Returns an invalid variant on success, with the number in `d`, and otherwise the error
        // the function should return.
        auto num = [&](int i, double* d) -> QVariant {
            const QVariant v = arg(i);
            if (isErr(v)) return v;
            if (v.typeId() == QMetaType::QVariantList || !toNumber(v, d)) return err(0x0F);
            return {};
        };
        // Reads a value as a condition. Among texts, just TRUE and FALSE in any case are accepted,
        // so the text "1" is refused although toNumber() would take it.
        auto truth = [&](const QVariant& v, bool* b) {
            double d;
            if (v.typeId() == QMetaType::QString) {
                const QString t = v.toString().toUpper();
                if (t == QLatin1String("TRUE") || t == QLatin1String("FALSE")) {
                    *b = t == QLatin1String("TRUE");
                    return true;
                }
                return false;
            }
            if (!toNumber(v, &d)) return false;
            *b = d != 0;
            return true;
        };
        if (name == QLatin1String("IF")) {
            const QVariant c = arg(0);
            if (isErr(c)) return c;
            bool b;
            if (c.typeId() == QMetaType::QVariantList || !truth(c, &b)) return err(0x0F);
            if (b)
                return n.args.size() > 1 && n.args[1]->kind != FormulaNode::Missing ? arg(1) : QVariant(0.0);
            // Without a third argument a false condition gives FALSE, while an empty third
            // argument gives 0: with A1 = 3, IF(A1>5,1) is FALSE and IF(A1>5,1,) is 0.
            if (n.args.size() < 3) return false;
            return n.args[2]->kind == FormulaNode::Missing ? QVariant(0.0) : arg(2);
        }
        if (name == QLatin1String("AND") || name == QLatin1String("OR")) {
            const bool isAnd = name == QLatin1String("AND");
            // `result` starts at the neutral value, TRUE for AND and FALSE for OR. `any` records
            // whether a usable value was seen, because texts and empty cells are skipped and a
            // call with nothing left is an error.
            bool result = isAnd, any = false;
            for (int i = 0; i < n.args.size(); ++i) {
                const QVariant v = arg(i);
                const QVariantList l = v.typeId() == QMetaType::QVariantList ? v.toList() : QVariantList{v};
                for (const QVariant& x : l) {
                    // The loops do not stop once the result is settled, so an error in a later
                    // argument still becomes the result.
                    if (isErr(x)) return x;
                    if (!x.isValid() || x.typeId() == QMetaType::QString) continue;
                    bool b;
                    if (!truth(x, &b)) return err(0x0F);
                    any = true;
                    result = isAnd ? result && b : result || b;
                }
            }
            return any ? QVariant(result) : err(0x0F);
        }
        if (name == QLatin1String("NOT")) {
            const QVariant v = arg(0);
            if (isErr(v)) return v;
            bool b;
            if (!truth(v, &b)) return err(0x0F);
            return !b;
        }
        if (name == QLatin1String("ROUND") || name == QLatin1String("ROUNDUP") ||
            name == QLatin1String("ROUNDDOWN")) {
            double x, d;
            if (QVariant e = num(0, &x); e.isValid()) return e;
            if (QVariant e = num(1, &d); e.isValid()) return e;
            const int mode = name == QLatin1String("ROUND") ? 0 : name == QLatin1String("ROUNDUP") ? 1 : -1;
            return roundTo(x, int(std::trunc(d)), mode);
        }
        if (name == QLatin1String("ABS") || name == QLatin1String("INT") || name == QLatin1String("SQRT")) {
            double x;
            if (QVariant e = num(0, &x); e.isValid()) return e;
            if (name == QLatin1String("ABS")) return std::fabs(x);
            // Rounds down, not towards zero: INT(-1.5) is -2.
            if (name == QLatin1String("INT")) return std::floor(x);
            return x < 0 ? err(0x24) : QVariant(std::sqrt(x));
        }
        if (name == QLatin1String("MOD")) {
            double x, y;
            if (QVariant e = num(0, &x); e.isValid()) return e;
            if (QVariant e = num(1, &y); e.isValid()) return e;
            if (y == 0) return err(0x07);
            // The result takes the sign of the divisor, unlike C's fmod. MOD(-7,3) is -7 - 3 * -3
            // = 2, and MOD(7,-3) is -2.
            return x - y * std::floor(x / y);
        }
        if (name == QLatin1String("PI")) return M_PI;
        if (name == QLatin1String("CONCATENATE")) {
            QString t;
            for (int i = 0; i < n.args.size(); ++i) {
                const QVariant v = arg(i);
                if (isErr(v)) return v;
                if (v.typeId() == QMetaType::QVariantList) return err(0x0F);
                t += toText(v);
            }
            return t;
        }
        if (name == QLatin1String("LEN") || name == QLatin1String("UPPER") ||
            name == QLatin1String("LOWER")) {
            const QVariant v = arg(0);
            if (isErr(v)) return v;
            if (v.typeId() == QMetaType::QVariantList) return err(0x0F);
            const QString t = toText(v);
            if (name == QLatin1String("LEN")) return double(t.size());
            // Case follows the Turkish locale here because this is the user's text; function names
            // use QString's locale-independent casing instead.
            return name == QLatin1String("UPPER") ? QLocale(QLocale::Turkish).toUpper(t)
                                                  : QLocale(QLocale::Turkish).toLower(t);
        }
        // The error is consumed as an ordinary value, so ISERROR can guard a calculation that may
        // fail.
        if (name == QLatin1String("ISERROR")) return isErr(arg(0));
        if (name == QLatin1String("ISNUMBER")) return arg(0).typeId() == QMetaType::Double;
        // Only a direct reference can be blank. A referenced formula cell is not, since run()
        // turns an empty result into 0.
        if (name == QLatin1String("ISBLANK")) return !arg(0).isValid() && n.args[0]->kind == FormulaNode::Ref;
        // Each name in kFunctions has a branch above, so this is reached only if a row is added
        // there without one here.
        return err(0x1D);
    }
};

} // namespace

void recalculate(Workbook& book)
{
    Evaluator ev(book);
    QList<std::tuple<int, int, int>> formulas;
    for (int s = 0; s < book.sheets.size(); ++s)
        for (auto it = book.sheets[s].cells().cbegin(); it != book.sheets[s].cells().cend(); ++it)
            if (!it.value().formula.isEmpty()) formulas << std::tuple(s, it.key().first, it.key().second);
    // Cells read by others first: a long chain of formulas then never nests deeper than one formula.
    for (const quint64 key : ev.dependencyOrder(formulas))
        ev.cellValue(int(key >> 40), int((key >> 16) & 0xFFFFFF), int(key & 0xFFFF));
    // Results are written back after the evaluation is complete, so the evaluator reads an
    // unchanged workbook throughout. Cells of a cycle receive their error value here too.
    for (const auto& [s, r, c] : formulas)
        book.sheets[s].cellRef(r, c).value = ev.done.value(Evaluator::cellKey(s, r, c));
}

// Computes a formula as if it stood on the given sheet, without storing anything. The result may
// be a CellError, for example 0x1D for text that does not parse.
QVariant evaluate(const Workbook& book, int sheet, const QString& formula)
{
    Evaluator ev(book);
    return ev.run(sheet, formula);
}

namespace
{

// Formats a number by the few pattern kinds the format-cells dialog offers: decimals, thousands,
// percent, and day.month.year dates.
QString formatNumber(double v, const QString& fmt)
{
    const QLocale tr(QLocale::Turkish);
    if (fmt.isEmpty() || fmt.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
        // Whole numbers appear without thousands separators; other values get up to 10 significant
        // digits with a decimal comma.
        if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
        QString t = tr.toString(v, 'g', 10);
        return t;
    }
    // Only the first section of the pattern is used, and it serves negative values and zero as
    // well.
    const QString f = fmt.section(u';', 0, 0);
    const QString lower = f.toLower();
    // A pattern with y or d is a date. With m alone it is one only if there is no 0, which lets
    // hh:mm through as a time.
    if (lower.contains(u'y') || lower.contains(u'd') || (lower.contains(u'm') && !lower.contains(u'0'))) {
        // A serial counts days from 30 December 1899, with the time of day as the fraction. Serial
        // 45292 is 1 January 2024, and dd.mm.yyyy shows it as 01.01.2024. Rounding to whole
        // milliseconds absorbs the error of the fraction.
        const QDateTime dt =
            QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(std::llround(v * 86400000.0)));
        // The workbook's codes in Qt's: "m" is a month, or minutes right after hours or before seconds.
        QString q;
        bool afterHour = false;
        for (int i = 0; i < f.size();) {
            const QChar c = f.at(i).toLower();
            int n = 1;
            while (i + n < f.size() && f.at(i + n).toLower() == c)
                ++n;
            const QString run(n, c);
            if (c == u'm') {
                // Looks past separators to the next letter, so the mm in mm:ss is minutes although
                // no hour precedes it. In hh:mm the flag from the hours decides.
                int k = i + n;
                while (k < f.size() && !f.at(k).isLetter())
                    ++k;
                const bool minutes = afterHour || (k < f.size() && f.at(k).toLower() == u's');
                // Qt reads lower-case m as minutes and upper-case M as months, so the run's case
                // carries the decision.
                q += minutes ? run : run.toUpper();
                afterHour = false;
            } else if (c == u'h') {
                q += QString(n, u'H');
                afterHour = true;
            } else if (c == u'\\') {
                // Drops one backslash; the character it escapes is handled by the next pass.
                n = 1;
            } else {
                q += run;
                if (c.isLetter()) afterHour = false;
            }
            i += n;
        }
        return dt.toString(q);
    }
    const bool percent = f.contains(u'%');
    // Scaled before the decimals are applied, so they refer to the percentage: 0.125 with 0.0%
    // becomes 12.5 and shows as 12,5%.
    if (percent) v *= 100;
    const int dot = f.indexOf(u'.');
    int decimals = 0;
    if (dot >= 0)
        for (int i = dot + 1; i < f.size() && (f.at(i) == u'0' || f.at(i) == u'#'); ++i)
            ++decimals;
    // A comma anywhere in the pattern turns on grouping: 1234.5 with #,##0.00 shows as 1.234,50,
    // and with 0.00 as 1234,50.
    QString t = f.contains(u',') ? tr.toString(v, 'f', decimals)
                                 : QString::number(v, 'f', decimals).replace(u'.', tr.decimalPoint());
    return percent ? t + u'%' : t;
}

} // namespace

// The text shown in the grid. The number format applies only to doubles; errors, bools and texts
// ignore it.
QString displayText(const Cell& c)
{
    const QVariant& v = c.value;
    if (!v.isValid()) return {};
    if (isErr(v)) return errorText(v.value<CellError>().code);
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (v.typeId() == QMetaType::Double) return formatNumber(v.toDouble(), c.style.numberFormat);
    return v.toString();
}

// Builds a cell from typed text, trying formula, number, bool and then plain text. A formula cell
// is returned without a value, which recalculate() fills in later.
Cell cellFromInput(const QString& input, const CellStyle& style)
{
    Cell c;
    c.style = style;
    const QString t = input.trimmed();
    if (input.isEmpty()) return c;
    // A lone "=" falls through and is stored as text.
    if (t.startsWith(u'=') && t.size() > 1) {
        const Formula f = Formula::parse(t.mid(1));
        // A valid formula is stored in the printed form of its tree, so sum(1;2) becomes SUM(1,2).
        // An invalid one keeps what was typed and evaluates to error 0x1D.
        c.formula = f.isValid() ? f.text() : t.mid(1);
        return c;
    }
    bool ok = false;
    double d = t.toDouble(&ok);
    if (!ok) d = QLocale(QLocale::Turkish).toDouble(t, &ok);
    if (ok) {
        c.value = d;
        return c;
    }
    if (t.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) {
        c.value = true;
        return c;
    }
    if (t.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
        c.value = false;
        return c;
    }
    // Text is stored untrimmed; the trimmed copy serves only to recognise the other kinds.
    c.value = input;
    return c;
}

QString inputText(const Cell& c)
{
    if (!c.formula.isEmpty()) return u'=' + c.formula;
    if (c.value.typeId() == QMetaType::Double) return numberText(c.value.toDouble());
    return displayText(c);
}

} // namespace kivra::sheet
