#pragma once
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

namespace kivra::report
{

// One printable element of a band. Positions are millimetres from the band's top left corner.
struct Item {
    enum Kind { Text, Field, Line, Rect, Picture, PageNumber };
    enum Border { NoBorder = 0, Left = 1, Top = 2, Right = 4, Bottom = 8, AllBorders = 15 };

    Kind kind = Text;
    QRectF rect{0, 0, 40, 6};
    // Text: literal text with [expression] parts. Field: one expression. PageNumber: a text like Text.
    QString text;
    // Display format of a value: "0.00", "#,##0.00", "dd.MM.yyyy"... empty = as it comes.
    QString format;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int align = 0x0001 | 0x0080; // Qt::AlignLeft | Qt::AlignVCenter
    bool wordWrap = false;
    bool stretch = false; // grows the band to fit its text
    QColor color = Qt::black;
    QColor fill; // invalid = transparent
    int borders = NoBorder;
    double borderWidth = 0.2; // millimetres
    QByteArray picture;       // PNG bytes
};

struct Band {
    enum Type { Title, PageHeader, GroupHeader, MasterData, DetailData, GroupFooter, Summary, PageFooter };

    Type type = MasterData;
    double height = 8; // millimetres
    // Data bands: the name of the slot whose rows they repeat over.
    QString dataSet;
    // Group header: the expression whose change starts a new group.
    QString condition;
    // Page header also on the first page; group header starts a new page.
    bool newPage = false;
    QList<Item> items;
};

// A report layout: page, bands and items, nothing else. It holds no code: the only logic is the
// small expression language of Expression.h, evaluated without side effects.
struct Layout {
    static constexpr int CurrentVersion = 1;

    double pageWidth = 210; // millimetres, A4 portrait
    double pageHeight = 297;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    QList<Band> bands;

    double contentWidth() const { return pageWidth - marginLeft - marginRight; }
    bool isEmpty() const { return bands.isEmpty(); }

    QByteArray toJson() const;
    // Reads a stored layout; false with a reason when it is not one this version understands.
    static bool fromJson(const QByteArray& data, Layout& layout, QString* error = nullptr);
};

QString bandTypeName(Band::Type type);
QString itemKindName(Item::Kind kind);

} // namespace kivra::report
