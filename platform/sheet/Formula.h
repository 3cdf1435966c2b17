#pragma once
#include "Workbook.h"

#include <QByteArray>
#include <functional>
#include <memory>

namespace kivra::sheet
{

struct FormulaNode;

// Levels a formula may nest (operators, parentheses, function calls); a deeper one is refused.
inline constexpr int kMaxFormulaDepth = 1024;

// A parsed formula: arithmetic, comparison and text joining, cell and range references (on the same or
// another sheet), and the functions of the engine (SUM, AVERAGE, COUNT, COUNTA, MAX, MIN, IF, ROUND,
// ROUNDUP, ROUNDDOWN, ABS, INT, MOD, SQRT, AND, OR, NOT, CONCATENATE, LEN, UPPER, LOWER, PI, ISERROR,
// ISNUMBER, ISBLANK). Written without the leading "=".
class Formula
{
public:
    Formula();
    ~Formula();
    Formula(const Formula&);
    Formula& operator=(const Formula&);

    // Parses the text; an invalid formula has an error text and no tree.
    static Formula parse(const QString& text);
    bool isValid() const { return root_ != nullptr; }
    QString error() const { return error_; }
    // The error of a formula nested deeper than kMaxFormulaDepth.
    static QString depthError();
    // The canonical text: upper-case names and references, no blanks, "," between arguments.
    QString text() const;

    // The workbook format's token string (reverse Polish). Other sheets are referenced through the
    // extern-sheet index `externIndex` gives for a sheet index. Empty when the formula cannot be written.
    QByteArray toTokens(const Workbook& book, const std::function<int(int sheet)>& externIndex) const;
    // Reads a token string back. `sheetOfExtern` turns an extern-sheet index into a sheet name; relative
    // (shared) references are taken from the cell at (baseRow, baseCol).
    static Formula fromTokens(const QByteArray& tokens, const std::function<QString(int ixti)>& sheetOfExtern,
                              int baseRow = 0, int baseCol = 0);

    std::shared_ptr<const FormulaNode> root() const { return root_; }

private:
    std::shared_ptr<const FormulaNode> root_;
    QString error_;
};

// Recalculates every formula of the workbook and writes each result into its cell's value. A cell that
// refers to itself, directly or not, gets #VALUE!.
void recalculate(Workbook& book);
// Evaluates one formula in the context of a cell (the results of other formulas are computed as needed).
QVariant evaluate(const Workbook& book, int sheet, const QString& formula);

// A cell's value as it is shown (numbers with the cell's number format; bools and errors as text).
QString displayText(const Cell& cell);
// What the user types into a cell: "=..." a formula, a number, TRUE/FALSE, else text.
Cell cellFromInput(const QString& input, const CellStyle& style);
// What the cell edit box shows: the formula with its "=", else the value as it was typed.
QString inputText(const Cell& cell);

} // namespace kivra::sheet
