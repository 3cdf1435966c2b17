#pragma once
#include <QString>

namespace kivra::calculator
{

// A pocket calculator: digits are typed into the entry, operators work left to right as they are
// pressed, "=" repeats the last operation, "%" takes a percentage of the running value, and a memory
// keeps one number. Division by zero and overflow put it into an error state that only C clears.
class Calculator
{
public:
    enum class Key {
        D0,
        D1,
        D2,
        D3,
        D4,
        D5,
        D6,
        D7,
        D8,
        D9,
        Point,
        Add,
        Subtract,
        Multiply,
        Divide,
        Equals,
        Percent,
        Negate,
        Clear,
        ClearEntry,
        Backspace,
        Sqrt,
        Reciprocal,
        MemoryClear,
        MemoryRecall,
        MemoryAdd,
        MemorySubtract
    };

    void press(Key key);
    // Presses a sequence given as text: digits, ",", ".", "+-*/=%", "C" clear, "E" clear entry,
    // "<" backspace, "n" negate, "r" square root, "i" reciprocal.
    void type(const QString& keys);

    // The text of the display, with the Turkish decimal comma.
    QString display() const;
    double value() const;
    bool hasError() const { return error_; }
    bool hasMemory() const { return memory_ != 0; }
    double memory() const { return memory_; }

private:
    enum class Op { None, Add, Subtract, Multiply, Divide };
    void digit(char c);
    void binary(Op op);
    void equals();
    bool apply(Op op, double lhs, double rhs, double* result);
    void setEntry(double v);
    void fail();

    QString entry_ = QStringLiteral("0"); // as typed, "." for the decimal point
    double accumulator_ = 0;
    Op pending_ = Op::None;
    Op lastOp_ = Op::None;
    double lastOperand_ = 0;
    bool fresh_ = true; // the next digit starts a new entry
    bool error_ = false;
    double memory_ = 0;
};

} // namespace kivra::calculator
