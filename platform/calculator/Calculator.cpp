/*
 * A pocket calculator driven by single key presses. The number on show is kept as text in entry_
 * and parsed when a value is needed, while accumulator_ and pending_ hold the left operand and the
 * operator waiting for its right one. fresh_ says that the next digit starts a new number instead
 * of extending the text. An error locks the keys until Clear.
 */
#include "Calculator.h"

#include <QLocale>
#include <cmath>

namespace kivra::calculator
{

namespace
{
// Counts digits on both sides of the point; sign and point are free.
constexpr int kMaxDigits = 16;

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3 and not as
// 0.30000000000000004.
QString format(double v)
{
    if (v == 0) return QStringLiteral("0"); // no "-0"
    QString s = QString::number(v, 'g', 15);
    return s;
}
} // namespace

// Drops the waiting and the repeatable operation, but leaves the memory as it is.
void Calculator::fail()
{
    error_ = true;
    pending_ = Op::None;
    lastOp_ = Op::None;
    fresh_ = true;
}

// Infinity and NaN never reach entry_; they become the error state, and the old text stays.
void Calculator::setEntry(double v)
{
    if (!std::isfinite(v)) {
        fail();
        return;
    }
    entry_ = format(v);
}

double Calculator::value() const
{
    return entry_.toDouble();
}

QString Calculator::display() const
{
    if (error_) return QStringLiteral("Hata");
    QString s = entry_;
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// Returns false for a division by zero and for results beyond double, such as 1e308 * 10. Callers
// must then call fail() and leave *result unused.
bool Calculator::apply(Op op, double lhs, double rhs, double* result)
{
    switch (op) {
    case Op::Add:
        *result = lhs + rhs;
        break;
    case Op::Subtract:
        *result = lhs - rhs;
        break;
    case Op::Multiply:
        *result = lhs * rhs;
        break;
    case Op::Divide:
        if (rhs == 0) return false;
        *result = lhs / rhs;
        break;
    case Op::None:
        *result = rhs;
        break;
    }
    return std::isfinite(*result);
}

void Calculator::digit(char c)
{
    if (fresh_) {
        entry_ = c == '.' ? QStringLiteral("0.") : QString(QLatin1Char(c));
        fresh_ = false;
        return;
    }
    if (c == '.') {
        if (!entry_.contains(QLatin1Char('.')) && !entry_.contains(QLatin1Char('e')))
            entry_ += QLatin1Char('.');
        return;
    }
    int digits = 0;
    for (QChar ch : entry_)
        digits += ch.isDigit();
    if (digits >= kMaxDigits) return;
    if (entry_ == QLatin1String("0"))
        entry_ = QString(QLatin1Char(c));
    else if (entry_ == QLatin1String("-0"))
        entry_ = QStringLiteral("-") + QLatin1Char(c);
    else
        entry_ += QLatin1Char(c);
}

// Works strictly from left to right without precedence: 2 + 3 * 4 = first makes 5 and then 20. An
// operator pressed straight after another only replaces it, so 2 + * 3 = gives 6.
void Calculator::binary(Op op)
{
    if (pending_ != Op::None && !fresh_) {
        double r;
        if (!apply(pending_, accumulator_, value(), &r)) {
            fail();
            return;
        }
        // Keeps the full precision, while entry_ gets the rounded text.
        accumulator_ = r;
        setEntry(r);
    } else if (pending_ == Op::None) {
        accumulator_ = value();
    }
    pending_ = op;
    lastOp_ = Op::None;
    fresh_ = true;
}

void Calculator::equals()
{
    double r;
    if (pending_ != Op::None) {
        // Without a second number the one on show is used, so 2 + = gives 4. Operand and operator
        // are remembered for the next "=": 5 + 3 = gives 8, and another = gives 11.
        lastOperand_ = value();
        lastOp_ = pending_;
        if (!apply(pending_, accumulator_, lastOperand_, &r)) {
            fail();
            return;
        }
        pending_ = Op::None;
    } else if (lastOp_ != Op::None) {
        // "=" again repeats the last operation on the result.
        if (!apply(lastOp_, value(), lastOperand_, &r)) {
            fail();
            return;
        }
    } else {
        // No operation to run; setEntry still tidies the text, turning "5." into "5".
        r = value();
    }
    accumulator_ = r;
    setEntry(r);
    fresh_ = true;
}

void Calculator::press(Key key)
{
    if (error_ && key != Key::Clear) return;
    switch (key) {
    case Key::D0:
    case Key::D1:
    case Key::D2:
    case Key::D3:
    case Key::D4:
    case Key::D5:
    case Key::D6:
    case Key::D7:
    case Key::D8:
    case Key::D9:
        // Relies on D0 to D9 being consecutive in Key, as does type().
        digit(char('0' + (int(key) - int(Key::D0))));
        break;
    case Key::Point:
        digit('.');
        break;
    case Key::Add:
        binary(Op::Add);
        break;
    case Key::Subtract:
        binary(Op::Subtract);
        break;
    case Key::Multiply:
        binary(Op::Multiply);
        break;
    case Key::Divide:
        binary(Op::Divide);
        break;
    case Key::Equals:
        equals();
        break;
    case Key::Percent: {
        // 200 + 10 % gives 200 + 20; 200 * 10 % gives 200 * 0.1.
        const double v = value();
        setEntry(pending_ == Op::Add || pending_ == Op::Subtract ? accumulator_ * v / 100 : v / 100);
        fresh_ = true;
        break;
    }
    case Key::Negate:
        // Changes only the text and not fresh_, so a digit after negating a result still starts a
        // new number.
        if (entry_.startsWith(QLatin1Char('-')))
            entry_.remove(0, 1);
        else if (entry_ != QLatin1String("0"))
            entry_.prepend(QLatin1Char('-'));
        break;
    case Key::Clear: {
        const double memory = memory_; // the memory outlives a clear
        *this = Calculator{};
        memory_ = memory;
        break;
    }
    case Key::ClearEntry:
        // The left operand and operator survive: 5 + 7, ClearEntry, 2 = gives 7.
        entry_ = QStringLiteral("0");
        fresh_ = true;
        break;
    case Key::Backspace:
        // Results can't be shortened, only numbers being typed.
        if (fresh_) break;
        entry_.chop(1);
        // Deleting the digit of "-5" leaves a bare sign, which isn't a number.
        if (entry_.isEmpty() || entry_ == QLatin1String("-")) entry_ = QStringLiteral("0");
        break;
    case Key::Sqrt:
        if (value() < 0) {
            fail();
            break;
        }
        setEntry(std::sqrt(value()));
        fresh_ = true;
        break;
    case Key::Reciprocal:
        if (value() == 0) {
            fail();
            break;
        }
        setEntry(1 / value());
        fresh_ = true;
        break;
    case Key::MemoryClear:
        memory_ = 0;
        break;
    case Key::MemoryRecall:
        // Repeated adding may have taken memory_ past the range of double; setEntry then reports
        // the error on recall.
        setEntry(memory_);
        fresh_ = true;
        break;
    case Key::MemoryAdd:
        memory_ += value();
        fresh_ = true;
        break;
    case Key::MemorySubtract:
        memory_ -= value();
        fresh_ = true;
        break;
    }
}

// Feeds a string through press(), so "12+3=" leaves 15. Letters are case-sensitive, and characters
// without a key are skipped.
void Calculator::type(const QString& keys)
{
    for (QChar c : keys) {
        if (c.isDigit()) {
            press(Key(int(Key::D0) + c.digitValue()));
            continue;
        }
        switch (c.unicode()) {
        case ',':
        case '.':
            press(Key::Point);
            break;
        case '+':
            press(Key::Add);
            break;
        case '-':
            press(Key::Subtract);
            break;
        case '*':
            press(Key::Multiply);
            break;
        case '/':
            press(Key::Divide);
            break;
        case '=':
            press(Key::Equals);
            break;
        case '%':
            press(Key::Percent);
            break;
        case 'C':
            press(Key::Clear);
            break;
        case 'E':
            press(Key::ClearEntry);
            break;
        case '<':
            press(Key::Backspace);
            break;
        case 'n':
            press(Key::Negate);
            break;
        case 'r':
            press(Key::Sqrt);
            break;
        case 'i':
            press(Key::Reciprocal);
            break;
        default:
            break;
        }
    }
}

} // namespace kivra::calculator
