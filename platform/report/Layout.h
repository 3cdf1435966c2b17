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
    enum Kind {
        Text,
        Field,
        Line,
        Rect,
        Picture,
        PageNumber,
        CheckBox,
        Gradient,
        Barcode,
        RichText,
        Chart,
        CrossTab
    };
    enum ChartType { BarChart, LineChart, PieChart };
    enum Border { NoBorder = 0, Left = 1, Top = 2, Right = 4, Bottom = 8, AllBorders = 15 };

    Kind kind = Text;
    QRectF rect{0, 0, 40, 6};
    // Text: literal text with [expression] parts. Field, CheckBox, Barcode: one expression. PageNumber: a
    // text like Text. RichText: HTML with [expression] parts. Picture: an expression giving the image
    // (a blob or a file path); empty = the fixed picture below.
    QString text;
    // Display format of a value: "0.00", "#,##0.00", "dd.MM.yyyy"... empty = as it comes.
    QString format;
    // Metric-compatible with Arial at 13 pixels (96 dots an inch).
    QString fontFamily = QStringLiteral("Liberation Sans");
    double fontSize = 9.75; // points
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
    // Gradient: from color to endColor, vertical when set, else left to right.
    QColor endColor = Qt::white;
    bool vertical = false;
    // Barcode: the symbology ("Code128", "Code39", "EAN13", "EAN8", "UPCA", "ITF", "QR", "DataMatrix").
    QString barcode = QStringLiteral("Code128");
    // Chart and cross-tab: the rows they read (a slot name; empty = the rows of the band's group or data),
    // the row (category) expression, the column (series) expression and the value expression.
    QString dataSet;
    QString rowExpression;
    QString columnExpression;
    QString valueExpression;
    int chartType = BarChart;
};

struct Band {
    enum Type { Title, PageHeader, GroupHeader, MasterData, DetailData, GroupFooter, Summary, PageFooter };

    Type type = MasterData;
    // Bands name each other explicitly: a detail band names its master, a group header the data band
    // (or the outer group header) it groups, a group footer its group header (or a data band, whose
    // rows it closes). The order of the bands in the list plays no part in it.
    QString name;
    QString parent;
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
    // 2: bands pair by name; 1: by their position (still read).
    static constexpr int CurrentVersion = 2;

    double pageWidth = 210; // millimetres, A4 portrait
    double pageHeight = 297;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    QList<Band> bands;

    double contentWidth() const { return pageWidth - marginLeft - marginRight; }
    bool isEmpty() const { return bands.isEmpty(); }

    // Why the bands do not form a printable report (a band naming no band, two footers for one
    // group...); empty when they do.
    QString check() const;
    // A name no band has yet, for a new band of the type.
    QString newBandName(Band::Type type) const;
    int bandIndex(const QString& name) const;

    QByteArray toJson() const;
    // Names the bands of a first-version layout and pairs them as their positions did.
    void pairByPosition();
    // Reads a stored layout; false with a reason when it is not one this version understands.
    static bool fromJson(const QByteArray& data, Layout& layout, QString* error = nullptr);
};

QString bandTypeName(Band::Type type);
QString itemKindName(Item::Kind kind);
bool isDataBand(Band::Type type);

} // namespace kivra::report
