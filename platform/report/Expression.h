#pragma once
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace kivra::report
{

// The expression language of the layouts. It reads fields and variables and computes values; it
// cannot write, call out or loop, so a layout shared through the database cannot do anything but print.
//   fields      {Data-01.ADI}  {Makina Kartı.MAKINAKODU}
//   variables   DokumanKodu  Page  TotalPages  Line  Date  Time
//   literals    12  3.5  'text'  "text"
//   operators   + - * / mod  = <> < > <= >=  and or not  ( )
//   functions   Upper Lower Trim Length Copy IIf Format Round Abs Str Int
//               Sum Count Avg Min Max (aggregates over the rows of a data band)
struct Node {
    enum Kind { Literal, FieldRef, Variable, Unary, Binary, Call, Aggregate };
    Kind kind = Literal;
    int height = 1; // levels of the tree below and including this node
    QVariant value; // Literal
    QString name;   // FieldRef: slot; Variable: name; Call/Aggregate: function (upper case); ops
    QString field;  // FieldRef: field name
    std::vector<std::unique_ptr<Node>> args;
    mutable int slotIndex = -2; // FieldRef: resolved by the context on first use
    mutable int column = -1;
};

class EvalContext
{
public:
    virtual ~EvalContext() = default;
    virtual QVariant field(const Node& ref) const = 0;
    virtual QVariant variable(const QString& name) const = 0;
    virtual QVariant aggregate(const Node& node) const = 0;
};

class Expression
{
public:
    // Limits that keep a hostile layout from exhausting memory or the stack.
    static constexpr int MaxLength = 10000;
    static constexpr int MaxDepth = 200;

    Expression() = default;
    // Parses; on a syntax error the expression evaluates to the error text.
    explicit Expression(const QString& source);

    bool isValid() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    bool isEmpty() const { return !root_; }
    QVariant evaluate(const EvalContext& context) const;
    const Node* root() const { return root_.get(); }

private:
    std::unique_ptr<Node> root_;
    QString error_;
};

// Text with [expression] parts, e.g. "Sayfa [Page] / [TotalPages]".
class TextTemplate
{
public:
    TextTemplate() = default;
    explicit TextTemplate(const QString& source);
    // With html, the values are escaped so that data cannot add markup.
    QString evaluate(const EvalContext& context, const QString& format = {}, bool html = false) const;
    bool isConstant() const { return expressions_.empty(); }
    bool mentions(const QString& name) const;
    // Every node of the template's expressions, for aggregates and field lists.
    void visit(const std::function<void(const Node&)>& visitor) const;

private:
    struct Part {
        QString literal;
        int expression = -1;
    };
    std::vector<Part> parts_;
    std::vector<Expression> expressions_;
    QString source_;
};

// Evaluates a node; an arithmetic fault (overflow, a value out of range) gives an error text
// starting with "#Hata: " instead of a value, and the error flag when asked for.
QVariant evaluateNode(const Node& node, const EvalContext& context, bool* failed = nullptr);
bool isErrorValue(const QVariant& value);
void visitNodes(const Node* node, const std::function<void(const Node&)>& visitor);

// Value as shown: numbers and dates in Turkish notation, with an optional format such as "#,##0.00"
// or "dd.MM.yyyy".
QString formatValue(const QVariant& value, const QString& format = {});

bool isNumber(const QVariant& value);

} // namespace kivra::report
