/*
 * Parses report expressions into node trees, evaluates them against an EvalContext, and fills text
 * templates with the formatted results. Parser descends from "or" down to literals and keeps its
 * first error; Expression stores either the tree or that error text. eval walks the tree and
 * throws EvalError on arithmetic faults, which evaluateNode turns into a "#Hata: " string, so a
 * bad expression appears as text in the output. TextTemplate splits its source once, on
 * construction, and can then be evaluated repeatedly. formatValue turns values into text for
 * concatenation and comparison as well as for output.
 */
#include "Expression.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <limits>

namespace kivra::report
{

namespace
{

// Writes numbers with a decimal comma and no grouping: 1234.5 becomes "1234,5", which toNumber can
// read back. With grouping, "1.234,5" would become "1.234.5" there and count as 0.
const QLocale& turkish()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::Turkish, QLocale::Turkey);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

// Keeps the thousands separator, for number formats that contain a comma.
const QLocale& turkishGrouped()
{
    static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    return locale;
}

// Recursive descent, loosest operators first: or, and, not, one comparison, + and -, then * / mod,
// unary minus and primary. Each level must return a node even after an error, because adopt
// dereferences its child without a test; parse throws the placeholder tree away.
class Parser
{
public:
    explicit Parser(const QString& text) : s_(text) {}

    // Assigns error on each path and returns null whenever it ends up non-empty, so a half-built
    // tree never reaches eval.
    std::unique_ptr<Node> parse(QString& error)
    {
        std::unique_ptr<Node> node;
        skip();
        if (s_.size() > Expression::MaxLength)
            error = QStringLiteral("İfade çok uzun (en çok %1 karakter)").arg(Expression::MaxLength);
        else if (pos_ >= s_.size())
            error = QStringLiteral("Boş ifade");
        else {
            node = orExpr();
            skip();
            // A finished expression must use up the text: in "a b" the tree ends at a, and the
            // leftover b is reported.
            if (error_.isEmpty() && pos_ < s_.size())
                fail(QStringLiteral("Beklenmeyen karakter: %1").arg(s_.mid(pos_, 10)));
            error = error_;
        }
        return error.isEmpty() ? std::move(node) : nullptr;
    }

private:
    void skip()
    {
        while (pos_ < s_.size() && s_[pos_].isSpace())
            ++pos_;
    }
    // The first message wins, since later ones are mostly consequences of it. Moving to the end of
    // the text makes the following eat calls fail, which ends the loops in chain and in the
    // argument list.
    void fail(const QString& text)
    {
        if (error_.isEmpty()) error_ = text;
        pos_ = s_.size();
    }
    // Skips leading space even when the token does not match. The boundary test keeps "order" from
    // being read as "or" followed by "der".
    bool eat(const QString& token)
    {
        skip();
        if (s_.mid(pos_, token.size()).compare(token, Qt::CaseInsensitive) != 0) return false;
        // Word operators need a word boundary.
        if (token[0].isLetter()) {
            const int end = pos_ + token.size();
            if (end < s_.size() && (s_[end].isLetterOrNumber() || s_[end] == u'_')) return false;
        }
        pos_ += token.size();
        return true;
    }
    static std::unique_ptr<Node> make(Node::Kind kind, const QString& name = {})
    {
        auto n = std::make_unique<Node>();
        n->kind = kind;
        n->name = name;
        return n;
    }
    // Adds a child and refuses trees deeper than the evaluator may walk.
    void adopt(Node& parent, std::unique_ptr<Node> child)
    {
        // Operator chains are built in a loop, so Level does not see them, yet 1+1+1+... makes the
        // tree one level higher with each operator. Tracking the height here stops such a chain,
        // because tooDeep leaves no further operator for it to find.
        parent.height = qMax(parent.height, child->height + 1);
        parent.args.push_back(std::move(child));
        if (parent.height > Expression::MaxDepth) tooDeep();
    }
    void tooDeep() { fail(QStringLiteral("İfade çok karmaşık (en çok %1 düzey)").arg(Expression::MaxDepth)); }
    // Guards the parser's own recursion (parentheses, not, minus, function arguments).
    struct Level {
        Parser& p;
        explicit Level(Parser& parser) : p(parser)
        {
            // The count goes up even when the limit is hit, since the destructor runs in that case
            // too and has to balance it.
            if (++p.depth_ > Expression::MaxDepth) p.tooDeep();
        }
        ~Level() { --p.depth_; }
        bool ok() const { return p.error_.isEmpty(); }
    };
    std::unique_ptr<Node> binary(const QString& op, std::unique_ptr<Node> l, std::unique_ptr<Node> r)
    {
        auto n = make(Node::Binary, op);
        adopt(*n, std::move(l));
        adopt(*n, std::move(r));
        return n;
    }
    // An operator of a left-associative level: the text it is written as and the name it is kept under.
    struct Op {
        const char* token;
        const char* name;
    };
    // A level of the grammar.
    using Rule = std::unique_ptr<Node> (Parser::*)();
    // One left-associative level: operands from `next`, joined by any of `ops`.
    std::unique_ptr<Node> chain(std::initializer_list<Op> ops, Rule next)
    {
        auto left = (this->*next)();
        for (;;) {
            const Op* found = nullptr;
            for (const Op& op : ops)
                if (eat(QString::fromLatin1(op.token))) {
                    found = &op;
                    break;
                }
            if (!found) return left;
            left = binary(QString::fromLatin1(found->name), std::move(left), (this->*next)());
        }
    }
    // A prefix operator level: `token` takes an operand of this same level, else the level below reads on.
    std::unique_ptr<Node> prefix(const char* token, const char* name, Rule same, Rule below)
    {
        if (eat(QString::fromLatin1(token))) {
            const Level level(*this);
            auto n = make(Node::Unary, QString::fromLatin1(name));
            // Once an error is set, the node stays without an operand. eval would read args[0]
            // regardless, so it relies on parse dropping such a tree.
            if (level.ok()) adopt(*n, (this->*same)());
            return n;
        }
        return (this->*below)();
    }
    std::unique_ptr<Node> orExpr()
    {
        const Level level(*this);
        // Parentheses and function arguments come back through here, so deep nesting stops before
        // it can exhaust the stack.
        if (!level.ok()) return make(Node::Literal);
        return chain({{"or", "OR"}}, &Parser::andExpr);
    }
    std::unique_ptr<Node> andExpr() { return chain({{"and", "AND"}}, &Parser::notExpr); }
    std::unique_ptr<Node> notExpr() { return prefix("not", "NOT", &Parser::notExpr, &Parser::compare); }
    std::unique_ptr<Node> compare()
    {
        auto left = additive();
        // Two-character operators come first: if "<" were tried before "<=", it would match and
        // leave a stray "=". Just one comparison is taken, so "1 < 2 < 3" fails in parse with "<
        // 3" left over.
        static const QString ops[] = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                      QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">")};
        for (const QString& op : ops)
            if (eat(op)) return binary(op, std::move(left), additive());
        return left;
    }
    std::unique_ptr<Node> additive() { return chain({{"+", "+"}, {"-", "-"}}, &Parser::multiplicative); }
    std::unique_ptr<Node> multiplicative()
    {
        return chain({{"*", "*"}, {"/", "/"}, {"mod", "MOD"}}, &Parser::unary);
    }
    std::unique_ptr<Node> unary() { return prefix("-", "-", &Parser::unary, &Parser::primary); }
    std::unique_ptr<Node> primary()
    {
        skip();
        if (pos_ >= s_.size()) {
            fail(QStringLiteral("İfade eksik"));
            return make(Node::Literal);
        }
        const QChar c = s_[pos_];
        if (c == u'(') {
            ++pos_;
            // Parentheses restart at the loosest level and add no node of their own; the shape of
            // the tree carries the grouping.
            auto n = orExpr();
            if (!eat(QStringLiteral(")"))) fail(QStringLiteral("')' eksik"));
            return n;
        }
        if (c == u'\'' || c == u'"') {
            // There is no escape character: text ends at the next quote of the kind that opened
            // it, and the other kind may appear inside, as in "it's".
            const int end = s_.indexOf(c, pos_ + 1);
            if (end < 0) {
                fail(QStringLiteral("Metin kapanmamış"));
                return make(Node::Literal);
            }
            auto n = make(Node::Literal);
            n->value = s_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            return n;
        }
        if (c == u'{') {
            const int end = s_.indexOf(u'}', pos_ + 1);
            if (end < 0) {
                fail(QStringLiteral("'}' eksik"));
                return make(Node::Literal);
            }
            const QString ref = s_.mid(pos_ + 1, end - pos_ - 1).trimmed();
            pos_ = end + 1;
            auto n = make(Node::FieldRef);
            // Splits at the last dot, so {A.B.c} gives name "A.B" and field "C". Without a dot the
            // name stays empty. The field is upper-cased, the name keeps its case.
            const int dot = ref.lastIndexOf(u'.');
            n->name = dot < 0 ? QString() : ref.left(dot).trimmed();
            n->field = (dot < 0 ? ref : ref.mid(dot + 1)).trimmed().toUpper();
            return n;
        }
        if (c.isDigit()) {
            int end = pos_;
            while (end < s_.size() && (s_[end].isDigit() || s_[end] == u'.'))
                ++end;
            bool ok = false;
            const QString digits = s_.mid(pos_, end - pos_);
            auto n = make(Node::Literal);
            if (digits.contains(u'.'))
                n->value = digits.toDouble(&ok);
            else
                n->value = digits.toLongLong(&ok);
            if (!ok) fail(QStringLiteral("Geçersiz sayı: %1").arg(digits));
            pos_ = end;
            return n;
        }
        if (c.isLetter() || c == u'_') {
            int end = pos_;
            while (end < s_.size() && (s_[end].isLetterOrNumber() || s_[end] == u'_'))
                ++end;
            const QString name = s_.mid(pos_, end - pos_);
            pos_ = end;
            // Without a parenthesis the word is a variable, kept in its written case. eat skips
            // space, so "SUM (x)" is still a call.
            if (!eat(QStringLiteral("("))) {
                auto n = make(Node::Variable, name);
                return n;
            }
            // QString::toUpper ignores the locale, which the lookup needs: Turkish rules would
            // turn "min" into "MİN" and miss the table.
            const QString upper = name.toUpper();
            static const QStringList aggregates{QStringLiteral("SUM"), QStringLiteral("COUNT"),
                                                QStringLiteral("AVG"), QStringLiteral("MIN"),
                                                QStringLiteral("MAX")};
            static const QStringList functions{
                QStringLiteral("UPPER"),  QStringLiteral("LOWER"), QStringLiteral("TRIM"),
                QStringLiteral("LENGTH"), QStringLiteral("COPY"),  QStringLiteral("IIF"),
                QStringLiteral("FORMAT"), QStringLiteral("ROUND"), QStringLiteral("ABS"),
                QStringLiteral("STR"),    QStringLiteral("INT")};
            const bool aggregate = aggregates.contains(upper);
            if (!aggregate && !functions.contains(upper)) {
                fail(QStringLiteral("Bilinmeyen işlev: %1").arg(name));
                return make(Node::Literal);
            }
            auto n = make(aggregate ? Node::Aggregate : Node::Call, upper);
            if (!eat(QStringLiteral(")"))) {
                // The number of arguments is not checked here; eval treats missing ones as null.
                // Each argument is a full expression starting at orExpr.
                do
                    adopt(*n, orExpr());
                while (error_.isEmpty() && eat(QStringLiteral(",")));
                if (!eat(QStringLiteral(")"))) fail(QStringLiteral("')' eksik"));
            }
            return n;
        }
        fail(QStringLiteral("Beklenmeyen karakter: %1").arg(c));
        return make(Node::Literal);
    }

    // Held by reference, so the source text must outlive the parser.
    const QString& s_;
    int pos_ = 0;
    int depth_ = 0;
    QString error_;
};

// An arithmetic fault inside an evaluation; caught where the evaluation started.
struct EvalError {
    QString text;
};

[[noreturn]] void overflow()
{
    throw EvalError{QStringLiteral("Sayı taşması")};
}

[[noreturn]] void divisionByZero()
{
    throw EvalError{QStringLiteral("Sıfıra bölme")};
}

// Keeps infinity and NaN out of results by reporting them as overflow.
double finite(double d)
{
    if (!std::isfinite(d)) overflow();
    return d;
}

qint64 toInteger(const QVariant& v)
{
    // Unsigned values above the signed maximum would otherwise wrap to negative numbers.
    if (v.typeId() == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
        overflow();
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::ULongLong) return v.toLongLong();
    return v.toLongLong();
}

// A double that must become an integer: refused when it does not fit.
qint64 checkedInteger(double d)
{
    // The bounds are 2^63 and -2^63. The upper one is excluded because the largest qint64 is 2^63
    // - 1; the lower one fits exactly. Converting a double outside this range is undefined
    // behaviour, so the test must come before the cast.
    if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) overflow();
    return qint64(d);
}

// Text may use a decimal comma: "12,5" gives 12.5. Text that is not a number counts as 0 and
// raises no error.
double toNumber(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().replace(u',', u'.').toDouble(&ok);
        return ok ? d : 0;
    }
    return v.toDouble();
}

// Bool counts as integral here, but isNumber leaves it out. Two comparison results can therefore
// be subtracted as integers, while "+" joins them as text.
bool isIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isDateLike(const QVariant& v)
{
    const int t = v.typeId();
    return t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::QTime;
}

// Null is false and numbers are true unless 0. Text is true when it is not empty, so '0' is true.
bool truth(const QVariant& v)
{
    if (v.isNull()) return false;
    if (isNumber(v)) return toNumber(v) != 0;
    if (v.typeId() == QMetaType::QString) return !v.toString().isEmpty();
    return v.toBool();
}

QVariant number(double d)
{
    return finite(d);
}

// Returns a negative, zero or positive result. Null counts as 0 next to a number, while two nulls
// fall through to the text comparison and come out equal.
int compareValues(const QVariant& a, const QVariant& b)
{
    if ((isNumber(a) || a.isNull()) && (isNumber(b) || b.isNull()) && !(a.isNull() && b.isNull())) {
        const double x = toNumber(a), y = toNumber(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (isDateLike(a) && isDateLike(b)) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Mixed types compare as formatted text, so 5 = '5' holds, but so does 10 < '9', because "1"
    // sorts before "9".
    return QString::compare(formatValue(a), formatValue(b), Qt::CaseSensitive);
}

// Stays in 64-bit integers, so large values keep their last digits, and overflow is raised instead
// of wrapping. MOD takes the sign of the left operand: -7 MOD 3 is -1.
QVariant integerOp(const QString& op, qint64 x, qint64 y)
{
    qint64 r = 0;
    bool bad = false;
    if (op == QLatin1String("+"))
        bad = __builtin_add_overflow(x, y, &r);
    else if (op == QLatin1String("-"))
        bad = __builtin_sub_overflow(x, y, &r);
    else if (op == QLatin1String("*"))
        bad = __builtin_mul_overflow(x, y, &r);
    else if (op == QLatin1String("MOD")) {
        if (y == 0) divisionByZero();
        // The one quotient that does not fit: its remainder is 0.
        r = y == -1 ? 0 : x % y;
    }
    if (bad) overflow();
    return r;
}

// Throws EvalError, so outside callers go through evaluateNode. Names must already be in the
// upper-case form the parser stores.
QVariant eval(const Node& n, const EvalContext& ctx)
{
    switch (n.kind) {
    case Node::Literal:
        return n.value;
    case Node::FieldRef:
        return ctx.field(n);
    case Node::Variable:
        return ctx.variable(n.name);
    case Node::Aggregate: {
        // The node is handed over whole, with its arguments unevaluated; the context does the
        // aggregation.
        const QVariant v = ctx.aggregate(n);
        if (v.typeId() == QMetaType::Double) finite(v.toDouble());
        return v;
    }
    case Node::Unary: {
        const QVariant v = eval(*n.args[0], ctx);
        // NOT of null is true, since truth(null) is false, whereas minus leaves null as null.
        if (n.name == QLatin1String("NOT")) return !truth(v);
        if (v.isNull()) return v;
        if (isIntegral(v)) {
            const qint64 x = toInteger(v);
            // The smallest qint64 has no positive counterpart, so negating it would overflow.
            if (x == std::numeric_limits<qint64>::min()) overflow();
            return -x;
        }
        return number(-toNumber(v));
    }
    case Node::Binary: {
        const QString& op = n.name;
        // The right side is skipped once the left decides, so "n <> 0 and t / n > 1" does not
        // divide by zero.
        if (op == QLatin1String("AND")) return truth(eval(*n.args[0], ctx)) && truth(eval(*n.args[1], ctx));
        if (op == QLatin1String("OR")) return truth(eval(*n.args[0], ctx)) || truth(eval(*n.args[1], ctx));
        const QVariant a = eval(*n.args[0], ctx);
        const QVariant b = eval(*n.args[1], ctx);
        if (op == QLatin1String("=")) return compareValues(a, b) == 0;
        if (op == QLatin1String("<>")) return compareValues(a, b) != 0;
        if (op == QLatin1String("<")) return compareValues(a, b) < 0;
        if (op == QLatin1String(">")) return compareValues(a, b) > 0;
        if (op == QLatin1String("<=")) return compareValues(a, b) <= 0;
        if (op == QLatin1String(">=")) return compareValues(a, b) >= 0;
        // Null counts as 0 in arithmetic, also when both sides are null.
        const bool numeric = (isNumber(a) || a.isNull()) && (isNumber(b) || b.isNull());
        if (op == QLatin1String("+")) {
            // Adding days needs the date on the left; 5 + date falls through to the text join
            // below.
            if (a.typeId() == QMetaType::QDate && isNumber(b))
                return a.toDate().addDays(checkedInteger(toNumber(b)));
            // One non-numeric side is enough to join as text: '2' + 3 gives "23", while '2' * 3
            // goes through toNumber and gives 6.
            if (!numeric) return formatValue(a) + formatValue(b);
        } else if (op == QLatin1String("-") && a.typeId() == QMetaType::QDate) {
            // Date minus date counts the days from right to left: 10.03 minus 01.03 of the same
            // year is 9.
            if (b.typeId() == QMetaType::QDate) return qint64(b.toDate().daysTo(a.toDate()));
            return a.toDate().addDays(-checkedInteger(toNumber(b)));
        }
        // Division is left to doubles, so 7 / 2 is 3.5 and not 3.
        if (isIntegral(a) && isIntegral(b) && op != QLatin1String("/"))
            return integerOp(op, toInteger(a), toInteger(b));
        const double x = toNumber(a), y = toNumber(b);
        if (op == QLatin1String("+")) return number(x + y);
        if (op == QLatin1String("-")) return number(x - y);
        if (op == QLatin1String("*")) return number(x * y);
        // Must precede the division; otherwise number() would see infinity or NaN and report an
        // overflow instead.
        if ((op == QLatin1String("/") || op == QLatin1String("MOD")) && y == 0) divisionByZero();
        if (op == QLatin1String("/")) return number(x / y);
        if (op == QLatin1String("MOD")) return number(std::fmod(x, y));
        return {};
    }
    case Node::Call: {
        const QString& f = n.name;
        // Evaluates an argument at the moment it is asked for, so IIF(n = 0, 0, t / n) runs just
        // the branch it picks. A second call with the same index evaluates again.
        auto arg = [&](size_t i) { return i < n.args.size() ? eval(*n.args[i], ctx) : QVariant(); };
        if (f == QLatin1String("IIF")) return truth(arg(0)) ? arg(1) : arg(2);
        if (f == QLatin1String("UPPER")) return turkish().toUpper(formatValue(arg(0)));
        if (f == QLatin1String("LOWER")) return turkish().toLower(formatValue(arg(0)));
        if (f == QLatin1String("TRIM")) return formatValue(arg(0)).trimmed();
        if (f == QLatin1String("LENGTH")) return qint64(formatValue(arg(0)).size());
        if (f == QLatin1String("COPY")) {
            const QString s = formatValue(arg(0));
            // Positions start at 1: COPY('Ankara', 2, 3) gives "nka". Clamping happens in doubles,
            // before the casts, so huge arguments cannot overflow them. A start past the end
            // yields empty text, and without a count the rest is taken.
            const double start = qBound(1.0, toNumber(arg(1)), double(s.size()) + 1);
            const double count =
                n.args.size() > 2 ? qBound(0.0, toNumber(arg(2)), double(s.size())) : s.size();
            return s.mid(qsizetype(start) - 1, qsizetype(count));
        }
        if (f == QLatin1String("FORMAT")) return formatValue(arg(0), formatValue(arg(1)));
        if (f == QLatin1String("STR")) return formatValue(arg(0));
        if (f == QLatin1String("ABS")) {
            const QVariant v = arg(0);
            if (v.isNull()) return v;
            if (isIntegral(v)) {
                const qint64 x = toInteger(v);
                if (x == std::numeric_limits<qint64>::min()) overflow();
                return x < 0 ? -x : x;
            }
            return number(std::abs(toNumber(v)));
        }
        if (f == QLatin1String("INT")) {
            const QVariant v = arg(0);
            if (v.isNull()) return v;
            if (isIntegral(v)) return toInteger(v);
            // Cuts toward zero: INT(-2.7) is -2.
            return checkedInteger(std::trunc(toNumber(v)));
        }
        if (f == QLatin1String("ROUND")) {
            const QVariant v = arg(0);
            if (v.isNull()) return v;
            // Digits are held to 0..10 and default to 0. ROUND(12.34, 1) scales to 123.4, rounds
            // to 123 and returns 12.3; halves go away from zero. The scaled value can overflow
            // even when the input does not, hence the inner finite().
            const double scale = std::pow(10.0, qBound(0.0, toNumber(arg(1)), 10.0));
            return number(std::round(finite(toNumber(v) * scale)) / scale);
        }
        return {};
    }
    }
    return {};
}

} // namespace

// Catches EvalError alone; other exceptions from the context pass through. The failed flag may be
// null, and tells a real fault from ordinary text that happens to start with the same prefix.
QVariant evaluateNode(const Node& n, const EvalContext& ctx, bool* failed)
{
    if (failed) *failed = false;
    try {
        return eval(n, ctx);
    } catch (const EvalError& e) {
        if (failed) *failed = true;
        return QString(QStringLiteral("#Hata: ") + e.text);
    }
}

// Goes by the prefix alone, so it also matches syntax errors from Expression::evaluate, and would
// match field text that begins this way.
bool isErrorValue(const QVariant& value)
{
    return value.typeId() == QMetaType::QString && value.toString().startsWith(QLatin1String("#Hata: "));
}

// Numeric text and Bool are not numbers here, which is what sends them to the text join and text
// comparison in eval.
bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return !value.isNull();
    default:
        return false;
    }
}

Expression::Expression(const QString& source)
{
    root_ = Parser(source).parse(error_);
}

QVariant Expression::evaluate(const EvalContext& context) const
{
    // Uses the same prefix as evaluateNode, so isErrorValue recognises syntax errors too.
    if (!root_) return error_.isEmpty() ? QVariant() : QVariant(QStringLiteral("#Hata: ") + error_);
    return evaluateNode(*root_, context);
}

// Visits a parent before its children, left to right. A null node is accepted and visits nothing.
void visitNodes(const Node* node, const std::function<void(const Node&)>& visitor)
{
    if (!node) return;
    visitor(*node);
    for (const auto& child : node->args)
        visitNodes(child.get(), visitor);
}

// "Toplam: [a + 1] TL" becomes a literal, expression 0 and a second literal. "[[" stands for one
// "[", and a "]" outside an expression is ordinary text.
TextTemplate::TextTemplate(const QString& source) : source_(source)
{
    QString literal;
    int i = 0;
    while (i < source.size()) {
        const QChar c = source[i];
        if (c == u'[' && i + 1 < source.size() && source[i + 1] == u'[') {
            literal += u'[';
            i += 2;
            continue;
        }
        if (c != u'[') {
            literal += c;
            ++i;
            continue;
        }
        // Find the closing bracket outside quotes and braces.
        int j = i + 1;
        // A null QChar means outside quotes. Inside quotes, braces and brackets are skipped, so
        // ['a]b'] ends at the last bracket.
        QChar quote;
        int braces = 0;
        for (; j < source.size(); ++j) {
            const QChar d = source[j];
            if (!quote.isNull()) {
                if (d == quote) quote = QChar();
            } else if (d == u'\'' || d == u'"')
                quote = d;
            else if (d == u'{')
                ++braces;
            else if (d == u'}')
                --braces;
            else if (d == u']' && braces <= 0)
                break;
        }
        if (j >= source.size()) { // no closing bracket: the rest is text
            literal += source.mid(i);
            break;
        }
        // Pending text is stored before the expression to keep the parts in source order; -1 marks
        // a literal.
        if (!literal.isEmpty()) parts_.push_back({literal, -1});
        literal.clear();
        expressions_.emplace_back(source.mid(i + 1, j - i - 1));
        // Stores an index, which stays valid while expressions_ grows.
        parts_.push_back({QString(), int(expressions_.size() - 1)});
        i = j + 1;
    }
    if (!literal.isEmpty()) parts_.push_back({literal, -1});
}

// One format serves all expressions in the template, though text values ignore it. With html set,
// just the evaluated values are escaped; literals go out as written, so markup in them survives.
QString TextTemplate::evaluate(const EvalContext& context, const QString& format, bool html) const
{
    if (parts_.size() == 1 && parts_[0].expression < 0) return parts_[0].literal;
    QString out;
    for (const Part& part : parts_) {
        if (part.expression < 0)
            out += part.literal;
        else if (html)
            out +=
                formatValue(expressions_[size_t(part.expression)].evaluate(context), format).toHtmlEscaped();
        else
            out += formatValue(expressions_[size_t(part.expression)].evaluate(context), format);
    }
    return out;
}

// Finds the name at any depth, ignoring case. The visitor cannot stop the walk, hence the flag.
bool TextTemplate::mentions(const QString& name) const
{
    bool found = false;
    visit([&](const Node& n) {
        if (n.kind == Node::Variable && n.name.compare(name, Qt::CaseInsensitive) == 0) found = true;
    });
    return found;
}

void TextTemplate::visit(const std::function<void(const Node&)>& visitor) const
{
    for (const Expression& e : expressions_)
        visitNodes(e.root(), visitor);
}

// Null gives empty text. The format is a date pattern for dates and times and a digit picture for
// numbers; a number given a format without "0" or "#" is written as if it had none.
QString formatValue(const QVariant& value, const QString& format)
{
    if (value.isNull() || !value.isValid()) return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QDate:
        return turkish().toString(value.toDate(), format.isEmpty() ? QStringLiteral("dd.MM.yyyy") : format);
    case QMetaType::QDateTime:
        return turkish().toString(value.toDateTime(),
                                  format.isEmpty() ? QStringLiteral("dd.MM.yyyy HH:mm") : format);
    case QMetaType::QTime:
        return turkish().toString(value.toTime(), format.isEmpty() ? QStringLiteral("HH:mm") : format);
    default:
        break;
    }
    if (!isNumber(value)) return value.toString();
    if (!format.isEmpty() && (format.contains(u'0') || format.contains(u'#'))) {
        // Decimals are counted after the first dot, with "0" and "#" treated alike, so "0.##"
        // writes 1.5 as "1,50". A comma anywhere turns grouping on: 1234.5 with "#,##0.00" gives
        // "1.234,50", with "0.00" it gives "1234,50".
        const int dot = format.indexOf(u'.');
        int decimals = 0;
        if (dot >= 0)
            while (dot + 1 + decimals < format.size() &&
                   (format[dot + 1 + decimals] == u'0' || format[dot + 1 + decimals] == u'#'))
                ++decimals;
        const QLocale& locale = format.contains(u',') ? turkishGrouped() : turkish();
        return locale.toString(value.toDouble(), 'f', qMin(decimals, 20));
    }
    // Avoids the detour through double, which would lose digits above 2^53.
    if (isIntegral(value)) return QString::number(value.toLongLong());
    // The shortest form that reads back to the same double: 0.1 gives "0,1", and 6 / 2 gives "3"
    // without decimals.
    return turkish().toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
}

} // namespace kivra::report
