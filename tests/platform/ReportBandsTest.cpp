// Grouping, totals, master-detail, the item kinds, exports and the prepared report, each read back
// by a reader that is not ours where one exists.
#include "platform/report/DesignerDialog.h"
#include "platform/report/Expression.h"
#include "platform/report/PreviewDialog.h"
#include "platform/report/Report.h"
#include "tests/support/EkranGoruntusu.h"
#include "tests/support/OrnekResim.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace kivra::report;

namespace
{

// Waits at most 30 seconds and returns standard output only; error output is not looked at. A
// program that crashed reports -1, so a test comparing the code with 0 cannot take a crash for
// success.
QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The -layout option keeps items that stand side by side on one text line, and the final "-" sends
// the text to standard output, where run() picks it up.
QString pdfText(const QString& pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// The text is a template: parts in square brackets are evaluated and the rest is printed as it
// stands. Positions are millimetres inside the band, and the height of 5 fits the default band
// height of 6.
Item textItem(const QString& t, double x = 0, double w = 150)
{
    Item i;
    i.text = t;
    i.rect = QRectF(x, 0, w, 5);
    return i;
}

// A field's whole text is one expression, so it takes no square brackets. Tests also use the Field
// kind to tell data cells from captions and totals, and read the unformatted value from raw.
Item fieldItem(const QString& expr, double x, double w = 40)
{
    Item i = textItem(expr, x, w);
    i.kind = Item::Field;
    return i;
}

// The parent is the name of another band, not its position. For a group footer it is the header or
// data band it closes, for a group header or a detail band the band it belongs to. Top-level bands
// pass an empty name.
Band band(Band::Type type, const QString& name, const QString& parent, QList<Item> items, double h = 6)
{
    Band b;
    b.type = type;
    b.name = name;
    b.parent = parent;
    b.items = std::move(items);
    b.height = h;
    return b;
}

// Every text of the prepared pages, page by page.
QStringList texts(const PreparedReport& p)
{
    // Each entry starts with its page number from 1, such as "1:Grup A", so a text that moves to
    // another page changes the list. Items without text, such as pictures or empty cells, are left
    // out, and the order is that of the drawn items.
    QStringList out;
    for (size_t i = 0; i < p.pages.size(); ++i)
        for (const DrawnItem& d : p.pages[i])
            if (!d.text.isEmpty()) out << QStringLiteral("%1:%2").arg(i + 1).arg(d.text);
    return out;
}

// Rows whose content depends on the current row of a master: what a dataset bound to a master does.
class Dependent : public DataSource
{
public:
    // masterKey is a column of the master and key a column of this table; a row belongs to the
    // master's current row when the two values are equal. The master is only pointed to, so it
    // must outlive this object.
    Dependent(QStringList fields, const DataSource* master, int masterKey, int key)
        : all_(std::move(fields)), master_(master), masterKey_(masterKey), key_(key)
    {
    }
    void addRow(QVector<QVariant> row) { all_.addRow(std::move(row)); }
    QStringList fields() const override { return all_.fields(); }
    int columnOf(const QString& f) const override { return all_.columnOf(f); }
    // The count changes whenever the master moves, so a caller must ask again after each step of
    // the master instead of keeping the number.
    int rowCount() const override { return int(rows().size()); }
    int currentRow() const override { return current_; }
    QVariant value(int row, int column) const override
    {
        // The row counts among the matching rows and is translated to a row of the full table.
        // With the orders at S2, the order lines match only table row 2, so value(0, 1) is "S2-1"
        // and value(1, 1) is an empty variant.
        const auto r = rows();
        return row >= 0 && row < int(r.size()) ? all_.value(r[size_t(row)], column) : QVariant();
    }
    void moveTo(int row) override { current_ = row; }

private:
    // Worked out afresh on each call, so there is no cache to go stale when the master moves. It
    // also makes chains work: the master's own value() may in turn depend on the current row of
    // its master.
    std::vector<int> rows() const
    {
        std::vector<int> r;
        const QVariant k = master_->value(master_->currentRow(), masterKey_);
        for (int i = 0; i < all_.rowCount(); ++i)
            if (all_.value(i, key_) == k) r.push_back(i);
        return r;
    }
    TableSource all_;
    const DataSource* master_;
    int masterKey_, key_;
    int current_ = 0;
};

// Two levels of groups with totals in their headers, their footers, the page footer and the title.
struct Grouped {
    TableSource rows{
        {QStringLiteral("GRUP"), QStringLiteral("ALT"), QStringLiteral("ADI"), QStringLiteral("TUTAR")}};
    Layout layout;
    Grouped()
    {
        // Amounts are the row numbers 1 to 90, adding up to 90 * 91 / 2 = 4095. At i = 50 the city
        // changes and i % 50 falls back to 0, so the kind changes from Bakım to Kalibrasyon on the
        // same row: both group levels break at once there.
        for (int i = 0; i < 90; ++i)
            rows.addRow({i < 50 ? QStringLiteral("Ankara") : QStringLiteral("İzmir"),
                         (i % 50) < 20 ? QStringLiteral("Kalibrasyon") : QStringLiteral("Bakım"),
                         QStringLiteral("Kayıt %1").arg(i + 1), qint64(i + 1)});
        Item amount = fieldItem(QStringLiteral("{TUTAR}"), 60);
        layout.bands = {band(Band::Title, QStringLiteral("Baslik1"), {},
                             {textItem(QStringLiteral("Rapor toplamı [Sum({Data-01.TUTAR})]"))}),
                        band(Band::GroupHeader, QStringLiteral("Sehir"), QStringLiteral("Ana1"),
                             {textItem(QStringLiteral("Şehir [{GRUP}] toplam [Sum({TUTAR})]"))}),
                        band(Band::GroupHeader, QStringLiteral("Tur"), QStringLiteral("Sehir"),
                             {textItem(QStringLiteral("Tür [{ALT}] toplam [Sum({TUTAR})] adet [Count()]"))}),
                        band(Band::MasterData, QStringLiteral("Ana1"), {},
                             {fieldItem(QStringLiteral("{ADI}"), 0), amount}),
                        band(Band::GroupFooter, QStringLiteral("TurSonu"), QStringLiteral("Tur"),
                             {textItem(QStringLiteral("Tür sonu [{ALT}] [Sum({TUTAR})]"))}),
                        band(Band::GroupFooter, QStringLiteral("SehirSonu"), QStringLiteral("Sehir"),
                             {textItem(QStringLiteral("Şehir sonu [{GRUP}] [Sum({TUTAR})]"))}),
                        band(Band::PageFooter, QStringLiteral("SayfaSonu1"), {},
                             {textItem(QStringLiteral("Sayfa toplamı [Sum({TUTAR})]"))}),
                        band(Band::Summary, QStringLiteral("Ozet1"), {},
                             {textItem(QStringLiteral("Genel [Sum({TUTAR})]"))})};
        // Conditions and data set are assigned by position in the list above, and several tests
        // also address these bands by index. Inserting a band in the middle means changing all of
        // them. One condition names the data set and the other does not, so both spellings are
        // exercised.
        layout.bands[1].condition = QStringLiteral("{Data-01.GRUP}");
        layout.bands[2].condition = QStringLiteral("{ALT}");
        layout.bands[3].dataSet = QStringLiteral("Data-01");
    }
    // The report over these rows with the two-level layout.
    void attach(Report& report) const
    {
        // The report is given the address of rows, so this object must live as long as the report
        // is used.
        report.setLayout(layout);
        report.setSource(0, const_cast<TableSource*>(&rows));
    }
    PreparedReport prepare(const Layout& l) const
    {
        // The report is gone when the caller reads the result, so the prepared pages must hold on
        // to what they show, including the item behind each drawn entry.
        Report report;
        report.setLayout(l);
        report.setSource(0, const_cast<TableSource*>(&rows));
        return report.prepare();
    }
};

} // namespace

TEST(ReportExpression, HostileInputNeverEndsTheProgram)
{
    struct None : EvalContext {
        // Each field yields the largest 64-bit integer, so {X} + {X}, {X} * 2 and {X} - -1 all
        // leave the integer range. Variables and aggregates yield an empty variant.
        QVariant field(const Node&) const override { return qint64(9223372036854775807LL); }
        QVariant variable(const QString&) const override { return {}; }
        QVariant aggregate(const Node&) const override { return {}; }
    } none;
    // Evaluates and formats in one step, because an error reaches the reader as text starting with
    // "#Hata: " and not as an exception.
    auto value = [&](const QString& source) { return formatValue(Expression(source).evaluate(none)); };
    const QString overflow = QStringLiteral("#Hata: Sayı taşması");
    // The remainders that used to end the program, and overflow shown as an error.
    EXPECT_EQ(value(QStringLiteral("(-9223372036854775807-1) mod -1")), QStringLiteral("0"));
    // The literal is about 1e20, well above the 64-bit limit of about 9.22e18, so it cannot simply
    // be converted to an integer for the remainder. Remainders by -1 need care as well: in C++ the
    // smallest integer % -1 is undefined, since the quotient does not fit.
    EXPECT_EQ(value(QStringLiteral("99999999999999999999.0 mod -1")), QStringLiteral("0"));
    // The remainder takes the sign of the left operand, as in C++: 7 = (-3) * (-2) + 1.
    EXPECT_EQ(value(QStringLiteral("7 mod -3")), QStringLiteral("1"));
    // Sixteen factors of about 1e20 make 1e320, beyond the largest double of about 1.8e308. The
    // product becomes infinite, which must be reported as overflow and not printed as a number.
    const QString huge = QStringLiteral("99999999999999999999.0*").repeated(16) + u'1';
    for (const QString& bad :
         {QStringLiteral("Int(99999999999999999999.0)"), QStringLiteral("9223372036854775807 + 1"),
          QStringLiteral("-(-9223372036854775807-1)"), QStringLiteral("Abs(-9223372036854775807-1)"),
          QStringLiteral("{X} * 2"), QStringLiteral("{X} + {X}"), huge,
          QStringLiteral("Round(%1, 10)").arg(huge), QStringLiteral("Int(99999999999999999999.0 * 1000000)"),
          QStringLiteral("{X} - -1")})
        EXPECT_EQ(value(bad), overflow) << bad.toStdString();
    // Int cuts towards zero; rounding down would give -13.
    EXPECT_EQ(value(QStringLiteral("Int(-12.7)")), QStringLiteral("-12"));
    // Nesting and length have limits with a message.
    const struct {
        QString source;
        // Part of the expected message, which tells the two limits apart: "uzun" for length and
        // "karmaşık" for complexity. The 4000 additions are 8001 characters and still fail on
        // complexity, while 10000 pairs of parentheses are 20001 characters and fail on length, so
        // the length limit lies between those sizes.
        const char* message;
    } limits[] = {
        {QString(10000, u'(') + u'1' + QString(10000, u')'), "uzun"},
        {QString(300, u'(') + u'1' + QString(300, u')'), "karmaşık"},
        {QStringLiteral("not ").repeated(100000) + u'1', "uzun"},
        {QStringLiteral("not ").repeated(500) + u'1', "karmaşık"},
        {QString(100000, u'-') + u'1', "uzun"},
        {QString(600, u'-') + u'1', "karmaşık"},
        {QStringLiteral("1+").repeated(100000) + u'1', "uzun"},
        {QStringLiteral("1+").repeated(4000) + u'1', "karmaşık"},
        {QStringLiteral("Upper(").repeated(400) + u'1' + QString(400, u')'), "karmaşık"},
    };
    // A refused expression can still be evaluated: it must give an error text, so a caller that
    // skips isValid() still shows the reader a message.
    for (const auto& l : limits) {
        const Expression e(l.source);
        EXPECT_FALSE(e.isValid());
        EXPECT_TRUE(e.error().contains(QString::fromUtf8(l.message))) << e.error().toStdString();
        EXPECT_TRUE(formatValue(e.evaluate(none)).startsWith(QStringLiteral("#Hata: ")));
    }
    // The limits must leave room for ordinary long sums: 150 additions pass where 4000 are
    // refused.
    EXPECT_TRUE(Expression(QStringLiteral("1+").repeated(150) + u'1').isValid());
    EXPECT_EQ(
        TextTemplate(QStringLiteral("[") + QString(5000, u'(') + QStringLiteral("]")).evaluate(none).left(7),
        QStringLiteral("#Hata: "));

    // Generated input: random runs of the language's tokens and of plain bytes.
    const QStringList tokens{
        QStringLiteral("("),       QStringLiteral(")"),
        QStringLiteral("-"),       QStringLiteral("+"),
        QStringLiteral("*"),       QStringLiteral("/"),
        QStringLiteral(" mod "),   QStringLiteral(" not "),
        QStringLiteral(" and "),   QStringLiteral("9223372036854775807"),
        QStringLiteral("0"),       QStringLiteral("-1"),
        QStringLiteral("1e308"),   QStringLiteral("99999999999999999999.0"),
        QStringLiteral("'a'"),     QStringLiteral("{X}"),
        QStringLiteral("Int("),    QStringLiteral("Round("),
        QStringLiteral("Copy("),   QStringLiteral(","),
        QStringLiteral("Sum("),    QStringLiteral("IIf("),
        QStringLiteral("Format("), QStringLiteral("'#,##0.") + QString(40, u'0') + u'\''};
    // A fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(20261217);
    for (int n = 0; n < 3000; ++n) {
        QString source;
        // The first 2800 sources have up to 39 pieces, the last 200 up to 3999, which reaches the
        // length and complexity limits as well as the parser's ordinary paths.
        const int length = int(random() % (n < 2800 ? 40 : 4000));
        // Each fifth source is made of single characters from 1 to 0x3000 and the others of
        // language tokens. Tokens get past the scanner and into the parser and evaluator; random
        // characters mostly test the scanner.
        for (int i = 0; i < length; ++i)
            source += n % 5 == 4 ? QString(QChar(char16_t(random() % 0x3000 + 1)))
                                 : tokens[int(random() % tokens.size())];
        const Expression e(source);
        // No result is compared here. The test holds if each call returns, whether with a value or
        // an error, for the plain expression, the formatted value and the same source inside a
        // template.
        const QVariant v = e.evaluate(none);
        (void)formatValue(v, QStringLiteral("#,##0.00"));
        (void)TextTemplate(u'[' + source + u']').evaluate(none);
    }
}

TEST(ReportRender, OverflowShowsAnErrorInTheItem)
{
    TableSource rows({QStringLiteral("N")});
    // 9e18 still fits into 64 bits, whose limit is about 9.22e18, but its double, its square and
    // ten times it do not. The row itself is therefore valid and only the calculations overflow.
    rows.addRow({qint64(9000000000000000000LL)});
    Layout l;
    l.bands = {
        band(Band::MasterData, QStringLiteral("Ana1"), {},
             {fieldItem(QStringLiteral("{N} * {N}"), 0), textItem(QStringLiteral("[Sum({N} * 10)]"), 50)})};
    l.bands[0].dataSet = QStringLiteral("Data-01");
    l.bands << band(Band::Summary, QStringLiteral("Ozet1"), {},
                    {textItem(QStringLiteral("T [Sum({N} + {N})]"))});
    Report report;
    report.setLayout(l);
    report.setSource(0, &rows);
    const QStringList out = texts(report.prepare());
    EXPECT_TRUE(out.contains(QStringLiteral("1:#Hata: Sayı taşması"))) << out.join(u'|').toStdString();
    // The error replaces only the bracketed part, so the "T " before it is still printed. An
    // overflow in one item does not stop the report: the pages are still prepared.
    EXPECT_TRUE(out.contains(QStringLiteral("1:T #Hata: Sayı taşması"))) << out.join(u'|').toStdString();
}

TEST(ReportBands, GroupTotalsHaveTheirScopeAndBandOrderPlaysNoPart)
{
    const Grouped g;
    const PreparedReport prepared = g.prepare(g.layout);
    ASSERT_TRUE(prepared.error.isEmpty()) << prepared.error.toStdString();
    // With a single page the page footer would equal the grand total, and the check of the totals
    // for each page would prove nothing.
    ASSERT_GE(prepared.pageCount(), 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("g.pdf"));
    // The totals are read from an exported PDF, so they are checked as printed. Title and group
    // headers stand above the rows they total, so those sums cannot come from the rows already
    // placed.
    ASSERT_TRUE(Report::exportPrepared(prepared, Report::Export::Pdf, pdf));
    const QString out = pdfText(pdf);
    // Ankara: rows 1-50 (1275), of which Kalibrasyon 1-20 (210) and Bakım 21-50 (1065); İzmir: rows 51-90
    // (2820), Kalibrasyon 51-70 (1210), Bakım 71-90 (1610).
    for (const char* line :
         {"Rapor toplamı 4095", "Şehir Ankara toplam 1275", "Tür Kalibrasyon toplam 210 adet 20",
          "Tür Bakım toplam 1065 adet 30", "Tür sonu Kalibrasyon 210", "Tür sonu Bakım 1065",
          "Şehir sonu Ankara 1275", "Şehir İzmir toplam 2820", "Tür Kalibrasyon toplam 1210 adet 20",
          "Tür sonu Bakım 1610", "Şehir sonu İzmir 2820", "Genel 4095"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(line))) << line;
    // The inner footer comes before the outer one at a break of both.
    EXPECT_LT(out.indexOf(QStringLiteral("Tür sonu Bakım 1065")),
              out.indexOf(QStringLiteral("Şehir sonu Ankara")));
    EXPECT_LT(out.indexOf(QStringLiteral("Şehir sonu Ankara")), out.indexOf(QStringLiteral("Şehir İzmir")));
    // Each page footer totals the rows printed on that page.
    double pages = 0;
    for (const auto& page : prepared.pages) {
        // Starts at -1 because amounts are positive: a page without a footer can then not pass by
        // accident, even if it had no rows.
        double rows = 0, footer = -1;
        for (const DrawnItem& d : page) {
            // The name column is a Field too, but its value is no number, so only the amount
            // column adds up here.
            if (d.item->kind == Item::Field && isNumber(d.raw)) rows += d.raw.toDouble();
            if (d.text.startsWith(QStringLiteral("Sayfa toplamı "))) footer = d.text.mid(14).toDouble();
        }
        EXPECT_EQ(footer, rows);
        pages += footer;
    }
    // The page totals must add up to the grand total, which shows that no row was lost or counted
    // twice at a page break.
    EXPECT_EQ(pages, 4095);

    // The same bands in any order print the same pages.
    const QStringList expected = texts(prepared);
    Layout shuffled = g.layout;
    std::mt19937 random(7);
    for (int n = 0; n < 6; ++n) {
        // Each round shuffles the previous order further. The layout then goes through JSON, so
        // the pairing of bands has to survive saving as well, resting on the names alone.
        std::shuffle(shuffled.bands.begin(), shuffled.bands.end(), random);
        Layout back;
        ASSERT_TRUE(Layout::fromJson(shuffled.toJson(), back));
        EXPECT_EQ(texts(g.prepare(back)), expected);
    }
}

TEST(ReportBands, RowsJoinTotalsWhenPlacedAndGroupsKeepRunningTotals)
{
    const Grouped g;
    Layout l;
    // The second argument names a group and makes the sum run: it covers the rows placed so far in
    // that group instead of the whole group. The page header and footer below use the report as
    // the scope, once as 'Rapor' and once as 'rapor', so case must not matter.
    Item running = textItem(QStringLiteral("Yürüyen [Sum({TUTAR}, 'Sehir')]"), 100, 60);
    l.bands = {
        band(Band::PageHeader, QStringLiteral("SayfaBasi1"), {},
             {textItem(QStringLiteral("Devreden [Sum({TUTAR}, 'Rapor')]"))}),
        band(Band::GroupHeader, QStringLiteral("Sehir"), QStringLiteral("Ana1"),
             {textItem(QStringLiteral("Şehir [{GRUP}]"))}),
        band(Band::MasterData, QStringLiteral("Ana1"), {},
             {fieldItem(QStringLiteral("{ADI}"), 0), fieldItem(QStringLiteral("{TUTAR}"), 60), running}),
        band(Band::PageFooter, QStringLiteral("SayfaSonu1"), {},
             {textItem(QStringLiteral("Nakli yekün [Sum({TUTAR}, 'rapor')]"), 0, 90),
              textItem(QStringLiteral("Şehir yürüyen [Sum({TUTAR}, 'Sehir')] adet [Count('Sehir')]"), 90,
                       100)})};
    l.bands[1].condition = QStringLiteral("{GRUP}");
    l.bands[2].dataSet = QStringLiteral("Data-01");
    const PreparedReport prepared = g.prepare(l);
    ASSERT_TRUE(prepared.error.isEmpty()) << prepared.error.toStdString();
    ASSERT_GE(prepared.pageCount(), 2);
    // The test keeps its own totals alongside the report: placed counts all rows so far, before is
    // its value at the end of the previous page, and group restarts with each city.
    double placed = 0, before = 0, group = 0;
    qint64 groupRows = 0;
    for (int p = 0; p < prepared.pageCount(); ++p) {
        double carried = -1, footer = -1, groupFooter = -1;
        qint64 footerRows = -1;
        for (const DrawnItem& d : prepared.pages[size_t(p)]) {
            if (d.text.startsWith(QStringLiteral("Devreden "))) carried = d.text.mid(9).toDouble();
            // The page footer also starts with "Şehir ", so it is told apart by "yürüyen";
            // otherwise each footer would restart the city total.
            if (d.text.startsWith(QStringLiteral("Şehir ")) && !d.text.contains(QStringLiteral("yürüyen"))) {
                group = 0;
                groupRows = 0;
            }
            // Items are visited in the order of the band, where the amount stands before the
            // running total. The running total therefore includes its own row: the first rows of
            // Ankara show 1, 3 and 6.
            if (d.item->kind == Item::Field && isNumber(d.raw)) {
                placed += d.raw.toDouble();
                group += d.raw.toDouble();
                ++groupRows;
            }
            if (d.text.startsWith(QStringLiteral("Yürüyen "))) {
                EXPECT_EQ(d.text.mid(8).toDouble(), group) << "page " << p + 1;
            }
            if (d.text.startsWith(QStringLiteral("Nakli yekün "))) footer = d.text.mid(12).toDouble();
            if (d.text.startsWith(QStringLiteral("Şehir yürüyen "))) {
                // "Şehir yürüyen 1275 adet 50" splits into five words, with the sum at index 2 and
                // the count at index 4. value() yields an empty string if a word is absent, so a
                // short text fails the comparison and not the program.
                const QStringList parts = d.text.split(u' ');
                groupFooter = parts.value(2).toDouble();
                footerRows = parts.value(4).toLongLong();
            }
        }
        // The header carries what the pages before placed; the footer adds this page's rows.
        EXPECT_EQ(carried, before) << "page " << p + 1;
        // Updated only after the header has been compared, because the header shows the total as
        // it stood before this page's rows. On the first page that is 0.
        before = placed;
        EXPECT_EQ(footer, placed) << "page " << p + 1;
        EXPECT_EQ(groupFooter, group) << "page " << p + 1;
        EXPECT_EQ(footerRows, groupRows) << "page " << p + 1;
    }
    EXPECT_EQ(placed, 4095);
}

TEST(ReportBands, ABandTallerThanThePageIsContinuedOnTheNextPages)
{
    QStringList memo;
    for (int i = 1; i <= 150; ++i)
        memo << QStringLiteral("Satır %1").arg(i);
    TableSource rows({QStringLiteral("NOT")});
    rows.addRow({memo.join(u'\n')});
    // A short row after the long one shows that normal placing resumes once the long text has
    // ended.
    rows.addRow({QStringLiteral("Son kayıt")});
    Item text = fieldItem(QStringLiteral("{NOT}"), 0, 150);
    // Stretching lets the field and its band grow with the text; 150 lines need more height than a
    // page has, so the band has to be divided.
    text.stretch = true;
    const struct {
        const char* name;
        bool title, header;
    } cases[] = {{"bare", false, false}, {"title", true, false}, {"header and footer", false, true}};
    for (const auto& c : cases) {
        Layout l;
        l.bands = {band(Band::MasterData, QStringLiteral("Ana1"), {}, {text})};
        l.bands[0].dataSet = QStringLiteral("Data-01");
        if (c.title)
            l.bands << band(Band::Title, QStringLiteral("Baslik1"), {}, {textItem(QStringLiteral("Başlık"))});
        if (c.header)
            l.bands << band(Band::PageHeader, QStringLiteral("SayfaBasi1"), {},
                            {textItem(QStringLiteral("Üst"))})
                    << band(Band::PageFooter, QStringLiteral("SayfaSonu1"), {},
                            {textItem(QStringLiteral("Alt [Page]"))});
        Report report;
        report.setLayout(l);
        report.setSource(0, &rows);
        const PreparedReport p = report.prepare();
        ASSERT_GE(p.pageCount(), 2) << c.name;
        QStringList printed;
        // The lowest position a row may reach: the page height without the bottom margin and,
        // where there is a page footer, without its 6 millimetres.
        const double limit = l.pageHeight - l.marginBottom - (c.header ? 6 : 0);
        for (int page = 0; page < p.pageCount(); ++page)
            for (const DrawnItem& d : p.pages[size_t(page)]) {
                // Title, page header and page footer are Text items, so passing over the other
                // kinds leaves only the memo and the last row.
                if (d.item->kind != Item::Field) continue;
                printed += d.text.split(u'\n');
                // The small allowance covers rounding in the floating-point positions.
                EXPECT_LE(d.rect.bottom(), limit + 0.01) << c.name << " page " << page + 1;
            }
        // Every line once and in order, starting on the first page; the next row follows the memo.
        EXPECT_EQ(printed, memo + QStringList{QStringLiteral("Son kayıt")}) << c.name;
        bool firstPageHasMemo = false;
        // The line break in the pattern keeps "Satır 10" from matching and requires more than one
        // line of the memo on the first page, so a page break before the long band is noticed.
        for (const DrawnItem& d : p.pages[0])
            firstPageHasMemo = firstPageHasMemo || d.text.startsWith(QStringLiteral("Satır 1\n"));
        EXPECT_TRUE(firstPageHasMemo) << c.name;
        if (c.header) {
            for (int page = 0; page < p.pageCount(); ++page) {
                // Both places take the same number: the prefix from texts() and the page number
                // printed by the footer, as in "2:Alt 2". The continued pages must have their own
                // footers.
                EXPECT_TRUE(texts(p).contains(QStringLiteral("%1:Alt %1").arg(page + 1))) << page + 1;
            }
        }
    }
}

TEST(ReportBands, UnpairedLayoutsAreRefusedWithAMessage)
{
    const Grouped g;
    const struct {
        // Each function breaks one pairing rule of a copy of the two-level layout. By index, 1 and
        // 2 are the group headers, 4 and 5 their footers. In the fourth case the headers name each
        // other as parent, so the chain goes round in a circle and does not reach the data band.
        std::function<void(Layout&)> spoil;
        const char* message;
    } cases[] = {
        {[](Layout& l) { l.bands[4].parent.clear(); }, "hiçbir banda bağlı değil"},
        {[](Layout& l) { l.bands[5].parent = QStringLiteral("Yok"); }, "\"Yok\" bandı yok"},
        {[](Layout& l) { l.bands[5].parent = QStringLiteral("Tur"); }, "iki grup sonu"},
        {[](Layout& l) { l.bands[1].parent = QStringLiteral("Tur"); }, "varmıyor"},
        {[](Layout& l) { l.bands[2].parent = QStringLiteral("Ana1"); }, "iki grup başlığı"},
        {[](Layout& l) { l.bands[2].name = QStringLiteral("Sehir"); }, "iki bant"},
        {[](Layout& l) {
             l.bands << band(Band::DetailData, QStringLiteral("D"), QStringLiteral("Ozet1"), {});
         },
         "veri bandına bağlanmalı"},
    };
    for (const auto& c : cases) {
        Layout l = g.layout;
        c.spoil(l);
        // The same problem has to surface at each entrance: here from check(), then when loading
        // from JSON, when preparing pages and when opening the preview.
        const QString problem = l.check();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.message))) << problem.toStdString();
        Layout back;
        QString error;
        EXPECT_FALSE(Layout::fromJson(l.toJson(), back, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("eşleşmiyor"))) << error.toStdString();
        const PreparedReport p = g.prepare(l);
        EXPECT_EQ(p.pageCount(), 0);
        // prepare() passes on the text of check() unchanged, while loading from JSON gives a
        // message of its own, which is why only a word of that one is compared.
        EXPECT_EQ(p.error, problem);
        // The preview is not opened; the message is shown instead.
        Report report;
        report.setLayout(l);
        QString shown;
        report.message = [&shown](const QString& text) { shown = text; };
        // Takes the place of showing the dialog. Being called at all is the failure, because the
        // layout must be refused before a window exists.
        report.showModal = [](QDialog*) {
            ADD_FAILURE() << "preview opened";
            return 0;
        };
        report.showPreview();
        EXPECT_TRUE(shown.contains(problem));
    }
}

TEST(ReportBands, FirstVersionLayoutsLoadAndPrintAsBefore)
{
    const QByteArray v1 = R"({"format": "kivra-report", "version": 1, "page": {"width": 210, "height": 297},
      "bands": [
        {"type": "groupHeader", "height": 6, "condition": "{GRUP}",
         "items": [{"kind": "text", "rect": [0, 0, 100, 5], "text": "Grup [{GRUP}]"}]},
        {"type": "masterData", "height": 6, "dataSet": "Data-01",
         "items": [{"kind": "field", "rect": [0, 0, 40, 5], "text": "{ADI}"}]},
        {"type": "groupFooter", "height": 6,
         "items": [{"kind": "text", "rect": [0, 0, 100, 5], "text": "Toplam [Sum({TUTAR})]"}]}]})";
    Report report;
    QString error;
    ASSERT_TRUE(report.loadFromBytes(v1, &error)) << error.toStdString();
    // The old bands have neither names nor parents, so loading must supply names and pair the
    // footer with the header.
    EXPECT_EQ(report.layout().bands[2].parent, report.layout().bands[0].name);
    TableSource rows({QStringLiteral("GRUP"), QStringLiteral("ADI"), QStringLiteral("TUTAR")});
    rows.addRow({QStringLiteral("A"), QStringLiteral("a1"), 1});
    rows.addRow({QStringLiteral("A"), QStringLiteral("a2"), 2});
    rows.addRow({QStringLiteral("B"), QStringLiteral("b1"), 4});
    report.setSource(0, &rows);
    EXPECT_EQ(texts(report.prepare()),
              (QStringList{"1:Grup A", "1:a1", "1:a2", "1:Toplam 3", "1:Grup B", "1:b1", "1:Toplam 4"}));
    // Saved again it is a current layout that pairs by name.
    EXPECT_TRUE(report.saveToBytes().contains("\"version\": 2"));
}

TEST(ReportBands, MasterDetailAtAnyDepthAndASecondMaster)
{
    TableSource orders({QStringLiteral("SIPNO")});
    orders.addRow({QStringLiteral("S1")});
    orders.addRow({QStringLiteral("S2")});
    // The numbers are the key columns, first the master's and then this table's. Order lines
    // follow SIPNO, in column 0 of both tables. The two tables below use column 1 of their master,
    // since their key there stands after the parent's key.
    Dependent lines({QStringLiteral("SIPNO"), QStringLiteral("SATIR")}, &orders, 0, 0);
    lines.addRow({QStringLiteral("S1"), QStringLiteral("S1-1")});
    lines.addRow({QStringLiteral("S1"), QStringLiteral("S1-2")});
    lines.addRow({QStringLiteral("S2"), QStringLiteral("S2-1")});
    Dependent lots({QStringLiteral("SATIR"), QStringLiteral("LOT")}, &lines, 1, 0);
    lots.addRow({QStringLiteral("S1-1"), QStringLiteral("L-a")});
    lots.addRow({QStringLiteral("S1-2"), QStringLiteral("L-b")});
    lots.addRow({QStringLiteral("S1-2"), QStringLiteral("L-c")});
    lots.addRow({QStringLiteral("S2-1"), QStringLiteral("L-d")});
    Dependent tests({QStringLiteral("LOT"), QStringLiteral("TEST")}, &lots, 1, 0);
    tests.addRow({QStringLiteral("L-c"), QStringLiteral("T-1")});
    tests.addRow({QStringLiteral("L-d"), QStringLiteral("T-2")});
    TableSource people({QStringLiteral("ADI")});
    people.addRow({QStringLiteral("Elif")});
    Layout l;
    // The bands are listed out of order: the deepest detail comes before its parents, and the
    // second master before the first one's details. Only the parent names give the nesting.
    l.bands = {
        band(Band::MasterData, QStringLiteral("Siparis"), {}, {fieldItem(QStringLiteral("{SIPNO}"), 0)}),
        band(Band::MasterData, QStringLiteral("Kisi"), {}, {fieldItem(QStringLiteral("{ADI}"), 0)}),
        band(Band::DetailData, QStringLiteral("Test"), QStringLiteral("Lot"),
             {fieldItem(QStringLiteral("{TEST}"), 30)}),
        band(Band::DetailData, QStringLiteral("Lot"), QStringLiteral("Satir"),
             {fieldItem(QStringLiteral("{LOT}"), 20)}),
        band(Band::DetailData, QStringLiteral("Satir"), QStringLiteral("Siparis"),
             {fieldItem(QStringLiteral("{SATIR}"), 10)}),
        band(Band::GroupFooter, QStringLiteral("SiparisSonu"), QStringLiteral("Siparis"),
             {textItem(QStringLiteral("[Count()] sipariş"))})};
    // Names in the order of the bands above, not of the sources. Source 0 is Data-01 and source 4
    // Data-05, so the second band, the people, reads the source set last.
    const char* const slotNames[] = {"Data-01", "Data-05", "Data-04", "Data-03", "Data-02"};
    for (int i = 0; i < 5; ++i)
        l.bands[i].dataSet = QString::fromLatin1(slotNames[i]);
    Report report;
    report.setLayout(l);
    report.setSource(0, &orders);
    report.setSource(1, &lines);
    report.setSource(2, &lots);
    report.setSource(3, &tests);
    report.setSource(4, &people);
    // Each row is followed by its details down to the last level: under S1-2 comes L-b without
    // tests, then L-c with T-1. The footer of the first master counts its 2 orders and not the
    // rows of the details, and the second master starts after that footer.
    EXPECT_EQ(texts(report.prepare()),
              (QStringList{"1:S1", "1:S1-1", "1:L-a", "1:S1-2", "1:L-b", "1:L-c", "1:T-1", "1:S2", "1:S2-1",
                           "1:L-d", "1:T-2", "1:2 sipariş", "1:Elif"}));
}

TEST(ReportDesigner, BandsPairAsChosenWhateverTheOrderTheyAreAdded)
{
    const Grouped g;
    Report report;
    report.setSource(0, const_cast<TableSource*>(&g.rows));
    report.setLayout(Layout());
    QString question, told;
    // Answers "No" to each question until the second design session replaces it.
    report.ask = [&question](const QString& text) {
        question = text;
        return false;
    };
    report.message = [&told](const QString& text) { told = text; };
    // Runs in place of the dialog's event loop, so the steps below act on the open designer as a
    // user would. What it returns is taken as the dialog's result.
    report.showModal = [&](QDialog* dialog) {
        auto* d = static_cast<DesignerDialog*>(dialog);
        // Finds the nth band of a type, counted from 0. The counter goes down only when the type
        // matches, so index(Band::GroupFooter, 2) is the third group footer. It returns -1 when
        // there are fewer.
        auto index = [d](Band::Type t, int nth = 0) {
            for (int i = 0; i < d->layout().bands.size(); ++i)
                if (d->layout().bands[i].type == t && nth-- == 0) return i;
            return -1;
        };
        const int master = index(Band::MasterData);
        d->select(master);
        EXPECT_TRUE(d->addBand(Band::GroupHeader)); // outer
        // Kept by name, because positions shift with each band added.
        const QString outer = d->layout().bands[d->selectedBand()].name;
        d->select(index(Band::MasterData));
        EXPECT_TRUE(d->addBand(Band::GroupHeader)); // inner, inside the outer
        const QString inner = d->layout().bands[d->selectedBand()].name;
        EXPECT_EQ(d->layout().bands[d->selectedBand()].parent, outer);
        // The outer footer first: chosen by selecting the outer header.
        d->select(d->layout().bandIndex(outer));
        EXPECT_TRUE(d->addBand(Band::GroupFooter));
        EXPECT_EQ(d->layout().bands[d->selectedBand()].parent, outer);
        d->select(index(Band::MasterData));
        // With the data band selected, a new footer closes the innermost group that has none. The
        // outer header got its footer just before, so this one goes to the inner header, the next
        // to the data band itself, and a fourth is refused.
        EXPECT_TRUE(d->addBand(Band::GroupFooter));
        EXPECT_EQ(d->layout().bands[d->selectedBand()].parent, inner);
        // Then a footer closing the data band's rows; after it nothing is left to close.
        d->select(index(Band::MasterData));
        EXPECT_TRUE(d->addBand(Band::GroupFooter));
        EXPECT_EQ(d->layout().bands[d->selectedBand()].parent,
                  d->layout().bands[index(Band::MasterData)].name);
        d->select(index(Band::MasterData));
        EXPECT_FALSE(d->addBand(Band::GroupFooter));
        EXPECT_TRUE(told.contains(QStringLiteral("zaten var")));
        // A second master goes after the first one's footers, which stay with the first.
        EXPECT_TRUE(d->addBand(Band::MasterData));
        // The third group footer is the last one, so the new data band has to come after all
        // three. Landing between them would separate the first master from its footers.
        EXPECT_GT(d->selectedBand(), index(Band::GroupFooter, 2));
        for (int i = 0; i < d->layout().bands.size(); ++i) {
            if (d->layout().bands[i].type == Band::GroupFooter) {
                EXPECT_NE(d->layout().bands[i].parent, d->layout().bands[d->selectedBand()].name);
            }
        }
        // The second master is still selected and goes away again, leaving one data band for the
        // rest of the test.
        d->removeSelected();
        // Conditions and texts, then the bands moved about.
        Layout l = d->layout();
        // Works on a copy of the layout and finds the bands by name, so it holds wherever the
        // designer has placed them.
        auto set = [&l](const QString& name, const QString& condition, const QString& text) {
            Band& b = l.bands[l.bandIndex(name)];
            b.condition = condition;
            b.items = {textItem(text)};
        };
        set(outer, QStringLiteral("{GRUP}"), QStringLiteral("Şehir [{GRUP}]"));
        set(inner, QStringLiteral("{ALT}"), QStringLiteral("Tür [{ALT}]"));
        for (Band& b : l.bands)
            if (b.type == Band::GroupFooter)
                b.items = {textItem(b.parent == outer   ? QStringLiteral("Şehir sonu [Sum({TUTAR})]")
                                    : b.parent == inner ? QStringLiteral("Tür sonu [Sum({TUTAR})]")
                                                        : QStringLiteral("Hepsi [Sum({TUTAR})]"))};
        Report check;
        check.setLayout(l);
        check.setSource(0, const_cast<TableSource*>(&g.rows));
        QStringList printed = texts(check.prepare());
        // Cuts off the page number from texts(), so the comparisons below hold even if a page
        // break falls between the two footers.
        for (QString& t : printed)
            t = t.section(u':', 1);
        EXPECT_GE(printed.indexOf(QStringLiteral("Tür sonu 1065")), 0);
        // At the end of Ankara both groups close on the same row. The inner footer with 1065 must
        // be followed directly by the outer one with 1275.
        EXPECT_EQ(printed.indexOf(QStringLiteral("Tür sonu 1065")) + 1,
                  printed.indexOf(QStringLiteral("Şehir sonu 1275")));
        EXPECT_EQ(printed.value(printed.size() - 2), QStringLiteral("Hepsi 4095")); // above the page footer
        report.setLayout(l);
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(report.design());
    const Layout designed = report.layout();
    // The reference for the second session: the printed texts must stay the same through all the
    // moving, saving and refused changes there.
    const QStringList expected = texts(g.prepare(designed));
    report.showModal = [&](QDialog* dialog) {
        auto* d = static_cast<DesignerDialog*>(dialog);
        // Moving bands changes where they show, not how they print.
        d->select(0);
        d->moveBand(1);
        d->moveBand(1);
        d->select(int(d->layout().bands.size()) - 1);
        d->moveBand(-1);
        // Makes sure the moves did change the layout; otherwise the equal printout below would
        // prove nothing.
        EXPECT_NE(d->layout().toJson(), designed.toJson());
        EXPECT_TRUE(d->save());
        EXPECT_EQ(texts(g.prepare(d->layout())), expected);
        // Unpairing a band: saving is refused and closing asks whether to drop the changes.
        for (int i = 0; i < d->layout().bands.size(); ++i)
            if (d->layout().bands[i].type == Band::GroupFooter) {
                // Breaks the pairing of the first group footer only. The layout saved just above
                // stays valid and is what closing can return to.
                d->select(i);
                d->setBandParent(QString());
                break;
            }
        EXPECT_FALSE(d->layout().check().isEmpty());
        EXPECT_FALSE(d->save());
        EXPECT_TRUE(told.contains(QStringLiteral("kaydedilemez")));
        d->done(QDialog::Accepted);
        EXPECT_TRUE(question.contains(QStringLiteral("eşleşmiyor")));
        EXPECT_FALSE(d->layout().check().isEmpty()); // "No": still open, still being edited
        question.clear();
        // From here on the answer is "Yes", so the next attempt to close drops the broken changes
        // and returns to a layout that pairs.
        report.ask = [&question](const QString& text) {
            question = text;
            return true;
        };
        d->done(QDialog::Accepted);
        EXPECT_TRUE(d->layout().check().isEmpty());
        return int(QDialog::Accepted);
    };
    report.design();
    EXPECT_TRUE(report.layout().check().isEmpty());
    EXPECT_EQ(texts(g.prepare(report.layout())), expected);
}

TEST(ReportItems, EveryKindReachesThePage)
{
    TableSource rows({QStringLiteral("BOLUM"), QStringLiteral("YIL"), QStringLiteral("TUTAR"),
                      QStringLiteral("ONAY"), QStringLiteral("IMZA"), QStringLiteral("NOT")});
    // The rows cover the special cases: a note with markup characters, an approval of 0, and a
    // last row without picture bytes. Üretim appears in two years and Kalite in one, which leaves
    // one cell of the cross-tab empty.
    rows.addRow({QStringLiteral("Üretim"), 2025, 10.0, 1, png(Qt::red, QSize(10, 10)),
                 QStringLiteral("<b>değil</b>")});
    rows.addRow({QStringLiteral("Üretim"), 2026, 20.0, 0, png(Qt::blue, QSize(10, 10)), QStringLiteral("x")});
    rows.addRow({QStringLiteral("Kalite"), 2026, 5.0, 1, QByteArray(), QStringLiteral("y")});

    Item check;
    check.kind = Item::CheckBox;
    check.text = QStringLiteral("{ONAY}");
    check.rect = QRectF(0, 0, 8, 8);
    Item picture;
    picture.kind = Item::Picture;
    picture.text = QStringLiteral("{IMZA}");
    picture.rect = QRectF(10, 0, 8, 8);
    Item rich;
    rich.kind = Item::RichText;
    // Tags written in the template are markup, but the value put in for the bracket has to be
    // escaped. The first row's "<b>değil</b>" must therefore be printed with its tags visible.
    rich.text = QStringLiteral("<b>Kalın</b> <i>[{NOT}]</i>");
    rich.rect = QRectF(20, 0, 60, 8);
    Item gradient;
    gradient.kind = Item::Gradient;
    gradient.color = Qt::black;
    gradient.endColor = Qt::white;
    gradient.rect = QRectF(0, 0, 100, 10);
    Item code;
    code.kind = Item::Barcode;
    code.barcode = QStringLiteral("Code128");
    code.text = QStringLiteral("'KVR-' + Str(2026)");
    code.rect = QRectF(0, 12, 90, 25);
    Item qr = code;
    qr.barcode = QStringLiteral("QR");
    qr.text = QStringLiteral("'Kivra kalite ' + 'QR'");
    qr.rect = QRectF(110, 0, 40, 40);
    Item chart;
    chart.kind = Item::Chart;
    chart.chartType = Item::BarChart;
    chart.text = QStringLiteral("Bölüm tutarları");
    chart.dataSet = QStringLiteral("Data-01");
    chart.rowExpression = QStringLiteral("{BOLUM}");
    chart.valueExpression = QStringLiteral("{TUTAR}");
    chart.rect = QRectF(0, 0, 120, 60);
    Item pie = chart;
    pie.chartType = Item::PieChart;
    pie.rect = QRectF(125, 0, 60, 60);
    Item cross;
    // Rows are departments and columns years, with a total for each and one overall: 2026 holds 20
    // + 5 = 25 and everything together is 35. Kalite has no row for 2025, so that cell stays empty
    // and does not show zero.
    cross.kind = Item::CrossTab;
    cross.text = QStringLiteral("Bölüm / Yıl");
    cross.dataSet = QStringLiteral("Data-01");
    cross.rowExpression = QStringLiteral("{BOLUM}");
    cross.columnExpression = QStringLiteral("{YIL}");
    cross.valueExpression = QStringLiteral("{TUTAR}");
    cross.format = QStringLiteral("0.00");
    cross.rect = QRectF(0, 0, 150, 6);
    Layout l;
    // The heights fix the places sampled further down: the title takes 42, so the data rows start
    // at 42 and 52 below the top margin.
    l.bands = {band(Band::Title, QStringLiteral("Baslik1"), {}, {gradient, code, qr}, 42),
               band(Band::MasterData, QStringLiteral("Ana1"), {}, {check, picture, rich}, 10),
               band(Band::Summary, QStringLiteral("Ozet1"), {}, {chart, pie}, 62),
               band(Band::Summary, QStringLiteral("Ozet2"), {}, {cross}, 6)};
    l.bands[1].dataSet = QStringLiteral("Data-01");
    Report report;
    report.setLayout(l);
    report.setSource(0, &rows);
    Layout back;
    ASSERT_TRUE(Layout::fromJson(l.toJson(), back));
    // Writing the loaded layout again must give the same JSON, which catches a property of an item
    // kind that is written but not read back.
    EXPECT_EQ(back.toJson(), l.toJson());
    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    const auto& page = prepared.pages[0];
    // These point into the prepared pages, so they hold only while that report is neither changed
    // nor destroyed.
    std::vector<const DrawnItem*> checks, charts;
    QStringList cells;
    for (const DrawnItem& d : page) {
        if (d.item->kind == Item::CheckBox) checks.push_back(&d);
        if (d.item->kind == Item::Chart) charts.push_back(&d);
        // Of the Text items, those framed on all sides are the cells of the cross-tab. They arrive
        // row by row, headings and totals included.
        if (d.item->borders == Item::AllBorders && d.item->kind == Item::Text) cells << d.text;
    }
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(checks[0]->raw, QVariant(true));
    EXPECT_EQ(checks[1]->raw, QVariant(false));
    ASSERT_EQ(charts.size(), 2u);
    // The raw value of a chart is a list of points, with the label at index 1 and the sum at index
    // 2. Three rows make two points, as the two Üretim rows combine to 10 + 20 = 30.
    EXPECT_EQ(charts[0]->raw.toList().size(), 2);
    EXPECT_EQ(charts[0]->raw.toList()[0].toList()[1], QStringLiteral("Üretim"));
    EXPECT_EQ(charts[0]->raw.toList()[0].toList()[2].toDouble(), 30.0);
    // Rows, columns, cells and totals of the cross-tab.
    EXPECT_EQ(cells,
              (QStringList{"Bölüm / Yıl", "2025", "2026", "Toplam", "Üretim", "10,00", "20,00", "30,00",
                           "Kalite", "", "5,00", "5,00", "Toplam", "10,00", "25,00", "35,00"}));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("k.pdf"));
    ASSERT_TRUE(Report::exportPrepared(prepared, Report::Export::Pdf, pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Kalın <b>değil</b>")))
        << text.toStdString();                              // data is not markup
    EXPECT_TRUE(text.contains(QStringLiteral("KVR-2026"))); // under the bars
    EXPECT_TRUE(text.contains(QStringLiteral("Bölüm tutarları")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kalite")));
    const QString image = dir.filePath(QStringLiteral("k.png"));
    ASSERT_TRUE(Report::exportPrepared(prepared, Report::Export::Png, image));
    const QImage shot(image);
    // Pixels for one millimetre: the image is as wide as the 210 mm page.
    const double k = shot.width() / 210.0;
    // Takes a position inside the margins and adds the 10 mm left and top margin. The point (14,
    // 46) is in the middle of the first row's picture, which spans 10 to 18 across and 42 to 50
    // down.
    auto at = [&](double x, double y) { return shot.pixelColor(int((10 + x) * k), int((10 + y) * k)); };
    // The gradient runs from black to white; the pictures come from the rows.
    EXPECT_LT(at(2, 5).lightness(), 40);
    EXPECT_GT(at(98, 5).lightness(), 215);
    EXPECT_EQ(at(14, 42 + 4), QColor(Qt::red));
    EXPECT_EQ(at(14, 52 + 4), QColor(Qt::blue));
    // Bar codes read back by a reader that is not ours.
    int code128 = -1;
    const QString read = run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), image}, &code128);
    EXPECT_TRUE(read.contains(QStringLiteral("CODE-128:KVR-2026"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("QR-Code:Kivra kalite QR"))) << read.toStdString();
}

TEST(ReportItems, ChartAndCrossTabOverAGroup)
{
    const Grouped g;
    Layout l = g.layout;
    Item chart;
    chart.kind = Item::Chart;
    chart.chartType = Item::LineChart;
    // No data set is named, unlike in the charts over a whole table, so the chart takes the rows
    // of the group its band belongs to. The cross-tab does the same and, having no column
    // expression, shows only a total for each kind.
    chart.rowExpression = QStringLiteral("{ALT}");
    chart.valueExpression = QStringLiteral("{TUTAR}");
    chart.rect = QRectF(0, 6, 100, 40);
    Item cross;
    cross.kind = Item::CrossTab;
    cross.rowExpression = QStringLiteral("{ALT}");
    cross.valueExpression = QStringLiteral("{TUTAR}");
    cross.rect = QRectF(0, 50, 120, 5);
    // The references into l.bands stay good only because no band is added or removed while they
    // are in use.
    Band& header = l.bands[l.bandIndex(QStringLiteral("Sehir"))];
    header.items << chart;
    header.height = 70;
    Band& footer = l.bands[l.bandIndex(QStringLiteral("SehirSonu"))];
    footer.items << cross;
    footer.height = 60;
    const PreparedReport prepared = g.prepare(l);
    QList<QVariantList> charts;
    QStringList totals;
    for (const auto& page : prepared.pages)
        for (const DrawnItem& d : page) {
            if (d.item->kind == Item::Chart) charts << d.raw.toList();
            // Bold framed cells hold headings and totals; asking for a number leaves the totals.
            if (d.item->bold && d.item->borders == Item::AllBorders && isNumber(d.raw)) totals << d.text;
        }
    ASSERT_EQ(charts.size(), 2);
    // Each city's chart shows its own rows, read ahead for the header.
    EXPECT_EQ(charts[0][0].toList()[2].toDouble(), 210.0);
    EXPECT_EQ(charts[0][1].toList()[2].toDouble(), 1065.0);
    EXPECT_EQ(charts[1][0].toList()[2].toDouble(), 1210.0);
    EXPECT_TRUE(totals.contains(QStringLiteral("1275")));
    EXPECT_TRUE(totals.contains(QStringLiteral("2820")));
    QTemporaryDir dir;
    EXPECT_TRUE(Report::exportPrepared(prepared, Report::Export::Pdf, dir.filePath(QStringLiteral("c.pdf"))));
}

TEST(ReportExports, RtfXmlOdsAndDotMatrixOpenInOtherReaders)
{
    const Grouped g;
    const PreparedReport prepared = g.prepare(g.layout);
    QTemporaryDir dir;
    auto path = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
    ASSERT_TRUE(Report::exportPrepared(prepared, Report::Export::Rtf, path("r.rtf")));
    ASSERT_TRUE(Report::exportPrepared(prepared, Report::Export::Xml, path("r.xml")));
    ASSERT_TRUE(Report::exportPrepared(prepared, Report::Export::Ods, path("r.ods")));
    ASSERT_TRUE(Report::exportPrepared(prepared, Report::Export::DotMatrix, path("r.prn")));

    // The RTF goes through a converter to HTML and from there to plain text. Non-breaking spaces
    // become ordinary ones, as the phrases below would not match otherwise.
    const QString rtf = QTextDocumentFragment::fromHtml(
                            run(QStringLiteral("unrtf"), {QStringLiteral("--html"), path("r.rtf")}))
                            .toPlainText()
                            .replace(QChar::Nbsp, u' ');
    EXPECT_TRUE(rtf.contains(QStringLiteral("Şehir İzmir toplam 2820"))) << rtf.left(2000).toStdString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("Genel 4095")));

    int lint = -1;
    run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path("r.xml")}, &lint);
    EXPECT_EQ(lint, 0);
    QFile xmlFile(path("r.xml"));
    ASSERT_TRUE(xmlFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&xmlFile);
    int pages = 0;
    bool footer = false;
    // readElementText() moves the reader to the end of the element and reports an error if it
    // meets a child element. The hasError() check after the loop therefore also covers an item
    // that holds more than text.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sayfa")) ++pages;
        if (xml.isStartElement() && xml.name() == QLatin1String("oge"))
            footer = footer || xml.readElementText() == QStringLiteral("Şehir sonu Ankara 1275");
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(pages, prepared.pageCount());
    EXPECT_TRUE(footer);

    // The archive lists its members, the first one the type, stored; the content parses and keeps
    // numbers as numbers.
    const QString listing = run(QStringLiteral("unzip"), {QStringLiteral("-Z1"), path("r.ods")});
    EXPECT_TRUE(listing.startsWith(QStringLiteral("mimetype\n"))) << listing.toStdString();
    const QString content =
        run(QStringLiteral("unzip"), {QStringLiteral("-p"), path("r.ods"), QStringLiteral("content.xml")});
    QXmlStreamReader ods(content);
    int numbers = 0;
    bool found = false;
    while (!ods.atEnd()) {
        ods.readNext();
        if (ods.isStartElement() && ods.qualifiedName() == QLatin1String("table:table-cell") &&
            ods.attributes().value(QStringLiteral("office:value-type")) == QLatin1String("float"))
            ++numbers;
        if (ods.isStartElement() && ods.qualifiedName() == QLatin1String("text:p"))
            found = found || ods.readElementText() == QStringLiteral("Genel 4095");
    }
    EXPECT_FALSE(ods.hasError()) << ods.errorString().toStdString();
    // One numeric cell for each of the 90 rows. Totals stand inside sentences and so remain text
    // cells.
    EXPECT_EQ(numbers, 90);
    EXPECT_TRUE(found);
    int test = -1;
    // The unzip test option reads each member and compares its checksum; exit code 0 means the
    // archive is whole.
    run(QStringLiteral("unzip"), {QStringLiteral("-tq"), path("r.ods")}, &test);
    EXPECT_EQ(test, 0);

    // Plain text paged for a text printer: code page 857, one form feed a page, 136 columns at most.
    QFile prn(path("r.prn"));
    ASSERT_TRUE(prn.open(QIODevice::ReadOnly));
    const QByteArray bytes = prn.readAll();
    EXPECT_EQ(bytes.count('\f'), prepared.pageCount());
    // The bytes are Ş and İ in code page 857. The literal is split after the first one because the
    // "e" that follows is a hexadecimal digit and would be taken into the escape.
    EXPECT_TRUE(bytes.contains(QByteArray("\x9e") + "ehir \x98zmir toplam 2820"));
    // Splitting at line feeds leaves other control bytes in the line, so one byte more than the
    // 136 columns is allowed.
    for (const QByteArray& line : bytes.split('\n'))
        EXPECT_LE(line.size(), 137);
    const QString lines = dotMatrixText(prepared, 136, 70);
    const QString first = lines.section(u'\f', 0, 0);
    // Items keep their place: the amount column starts where its field stands.
    const int name = first.indexOf(QStringLiteral("Kayıt 1 "));
    // The search text ends in a space so that it finds "Kayıt 1" and not "Kayıt 10". The positions
    // below make sense only if it was found.
    ASSERT_GE(name, 0);
    const int lineStart = first.lastIndexOf(u'\n', name) + 1;
    EXPECT_EQ(name - lineStart, 0);
    // The search starts after the 7 characters of "Kayıt 1", so the "1" found is the amount. The
    // field stands at 60 mm, and 136 columns over a printable width of 190 mm are about 1.4 mm
    // each, which gives column 43.
    EXPECT_EQ(first.indexOf(u'1', name + 7) - lineStart, qRound(60 / (190.0 / 136)));
}

TEST(ReportExports, ProgressCancelsAndCsvCellsNeverRunAsFormulas)
{
    const Grouped g;
    const PreparedReport prepared = g.prepare(g.layout);
    QTemporaryDir dir;
    // Every kind reports its pages; a cancel leaves no file and says so.
    for (auto kind : {Report::Export::Pdf, Report::Export::Png, Report::Export::Csv, Report::Export::Xlsx}) {
        const QString path = dir.filePath(QStringLiteral("k%1.out").arg(int(kind)));
        int last = -1;
        // The callback is told the pages done and the total, and the last call must report all of
        // them. Returning true lets the export go on.
        EXPECT_TRUE(Report::exportPrepared(prepared, kind, path, nullptr, [&](int done, int total) {
            EXPECT_EQ(total, prepared.pageCount());
            last = done;
            return true;
        }));
        EXPECT_EQ(last, prepared.pageCount()) << int(kind);
        QString error;
        const QString cancelled = dir.filePath(QStringLiteral("c%1.out").arg(int(kind)));
        // Lets the export begin and stops it once a page is done, so there may already be output
        // that has to be cleared away.
        EXPECT_FALSE(Report::exportPrepared(prepared, kind, cancelled, &error,
                                            [](int done, int) { return done < 1; }));
        EXPECT_EQ(error, QStringLiteral("Dışa aktarma iptal edildi.")) << int(kind);
        // The pattern also catches files whose names were extended, for example by a page number,
        // and not only the exact name asked for.
        EXPECT_TRUE(
            QDir(dir.path()).entryList({QStringLiteral("c%1*").arg(int(kind))}, QDir::Files).isEmpty())
            << int(kind);
    }

    TableSource rows({QStringLiteral("A")});
    // The first four cells would be read as formulas by a spreadsheet and must get an apostrophe
    // in front. "-12,50" and "+90" begin with the same signs but are plain numbers, so they must
    // stay unchanged.
    for (const char* cell : {"=HYPERLINK(\"http://x\")", "+1+2", "-2+3+cmd|' /C calc'!A0", "@SUM(A1)",
                             "-12,50", "+90", "Normal"})
        rows.addRow({QString::fromUtf8(cell)});
    Layout l;
    l.bands = {
        band(Band::MasterData, QStringLiteral("Ana1"), {}, {fieldItem(QStringLiteral("{A}"), 0, 100)})};
    l.bands[0].dataSet = QStringLiteral("Data-01");
    Report report;
    report.setLayout(l);
    report.setSource(0, &rows);
    const QString csv = dir.filePath(QStringLiteral("a.csv"));
    ASSERT_TRUE(report.exportTo(Report::Export::Csv, csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first cell contains quotation marks, so it is enclosed in quotes and its own marks are
    // doubled, as CSV requires; the apostrophe goes inside the quotes.
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
              (QStringList{"\"'=HYPERLINK(\"\"http://x\"\")\"", "'+1+2", "'-2+3+cmd|' /C calc'!A0",
                           "'@SUM(A1)", "-12,50", "+90", "Normal"}));
}

TEST(ReportPreview, ToolsEditQuickExportsAndAPrintedDotMatrixExport)
{
    // The default item font: metric-compatible with Arial, 13 pixels at 96 dots an inch.
    const Item plain;
    EXPECT_EQ(QFontInfo(QFont(plain.fontFamily)).family(), QStringLiteral("Liberation Sans"));
    // Sizes are in points, 72 to an inch, so 13 pixels at 96 to an inch are 9.75 points.
    EXPECT_DOUBLE_EQ(plain.fontSize * 96 / 72, 13);

    const Grouped g;
    Report report;
    g.attach(report);
    QTemporaryDir dir;
    const QString printed = dir.filePath(QStringLiteral("yazici.pdf"));
    QStringList told;
    report.message = [&told](const QString& text) { told << text; };
    int printDialogs = 0;
    bool answerPrinter = true;
    // One handler serves three dialogs, because the open preview itself opens the designer and the
    // print dialog. These nested calls come back here while the preview's part is still running.
    report.showModal = [&](QDialog* dialog) -> int {
        if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
            ++printDialogs;
            // Sends the print job to a PDF file, so the test needs no printer and can read what
            // was printed.
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(printed);
            return answerPrinter ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        if (auto* designer = qobject_cast<DesignerDialog*>(dialog)) {
            designer->select(designer->layout().bandIndex(QStringLiteral("Baslik1")));
            // Adds exactly one text to the title band, which the preview has to show as one more
            // item on the first page after editing.
            designer->addItem(Item::Text);
            return int(QDialog::Accepted);
        }
        auto* preview = qobject_cast<PreviewDialog*>(dialog);
        if (!preview) return int(QDialog::Rejected);
        // The toolbar carries the tools, the edit button and the quick exports.
        QStringList captions;
        // A button may carry its caption itself or through its default action, so both are
        // collected.
        for (auto* b : preview->findChildren<QToolButton*>())
            captions << b->text() << (b->defaultAction() ? b->defaultAction()->text() : QString());
        for (const char* c : {"Araçlar", "Düzenle...", "PDF", "XLSX", "E-posta", "Dışa Aktar"})
            EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;

        preview->resize(1366, 740);
        preview->show();
        EXPECT_TRUE(ekranGoruntusu(preview, QStringLiteral("rapor-onizleme")));
        // Every outline entry is read whole.
        QTreeWidget* ana = preview->outline();
        const QFontMetrics fm(ana->font());
        for (QTreeWidgetItemIterator it(ana); *it; ++it) {
            const QRect r = ana->visualItemRect(*it);
            // An entry fits when its indented start plus the width of its text stays inside the
            // visible area; a longer one would be cut off or need scrolling.
            EXPECT_LE(r.left() + fm.horizontalAdvance((*it)->text(0)), ana->viewport()->width())
                << (*it)->text(0).toStdString();
        }

        // The zoom tool: a click zooms in, a right click out; the hand leaves the zoom alone.
        const auto zoom = [preview] { return preview->findChild<QComboBox*>()->currentData().toDouble(); };
        auto* page = preview->findChild<QScrollArea*>()->widget();
        preview->setTool(PreviewDialog::Tool::Zoom);
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_DOUBLE_EQ(zoom(), 1.25);
        QTest::mouseClick(page, Qt::RightButton, {}, QPoint(20, 20));
        QTest::mouseClick(page, Qt::RightButton, {}, QPoint(20, 20));
        // Steps are 0.25 each, so two right clicks lead from 1.25 over 1.0 to 0.75.
        EXPECT_DOUBLE_EQ(zoom(), 0.75);
        preview->setTool(PreviewDialog::Tool::Hand);
        QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_DOUBLE_EQ(zoom(), 0.75);

        // Editing the layout prepares the report again.
        const size_t before = preview->prepared().pages[0].size();
        preview->editLayout();
        EXPECT_EQ(preview->prepared().pages[0].size(), before + 1);

        // A cancelled export leaves no file and no message.
        const QString pdf = dir.filePath(QStringLiteral("iptal.pdf"));
        // The timer fires when events are next handled, which has to happen while the export runs;
        // only then does a progress dialog exist to be cancelled. If the export handled no events
        // it would run to its end and the next check would fail.
        QTimer::singleShot(0, preview, [preview] {
            if (auto* progress = preview->findChild<QProgressDialog*>()) progress->cancel();
        });
        EXPECT_FALSE(preview->exportFile(Report::Export::Pdf, pdf));
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();

        // The dot-matrix export is saved and printed on the printer chosen; a cancelled printer
        // still leaves the file.
        const QString prn = dir.filePath(QStringLiteral("r.prn"));
        EXPECT_TRUE(preview->exportFile(Report::Export::DotMatrix, prn));
        EXPECT_TRUE(QFile::exists(prn));
        // The PDF export before this one asked for no printer; only the dot-matrix export opens
        // the print dialog.
        EXPECT_EQ(printDialogs, 1);
        const QString text = pdfText(printed);
        EXPECT_TRUE(text.contains(QStringLiteral("Şehir İzmir toplam 2820")))
            << text.left(1000).toStdString();
        // One printed page a report page.
        const QString info = run(QStringLiteral("pdfinfo"), {printed});
        EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(preview->prepared().pageCount()))))
            << info.toStdString();
        // Both files are removed so that the checks of the second run cannot be met by what the
        // first one left behind.
        QFile::remove(printed);
        QFile::remove(prn);
        answerPrinter = false;
        // Refusing the printer is not a failed export: the file is what counts for the result, and
        // printing comes on top of it.
        EXPECT_TRUE(preview->exportFile(Report::Export::DotMatrix, prn));
        EXPECT_TRUE(QFile::exists(prn));
        EXPECT_FALSE(QFile::exists(printed));
        return int(QDialog::Accepted);
    };
    report.showPreview();
}

TEST(ReportPreview, OutlineFindPageSetupAndSavedReports)
{
    const Grouped g;
    Report report;
    g.attach(report);
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("r.kpr"));
    report.showModal = [&](QDialog* dialog) {
        auto* p = static_cast<PreviewDialog*>(dialog);
        // The outline: the cities with their kinds below them, each leading to its page.
        QTreeWidget* outline = p->outline();
        EXPECT_EQ(outline->topLevelItemCount(), 2);
        EXPECT_EQ(outline->topLevelItem(1)->text(0), QStringLiteral("Şehir İzmir toplam 2820"));
        EXPECT_EQ(outline->topLevelItem(1)->childCount(), 2);
        QTreeWidgetItem* izmir = outline->topLevelItem(1);
        // Sends the signal a mouse click would cause, without needing the entry to be visible on
        // screen.
        emit outline->itemClicked(izmir, 0);
        EXPECT_EQ(p->page(), izmir->data(0, Qt::UserRole).toInt());
        // İzmir starts after the first page, so a click that did nothing would leave the preview
        // on page 0 and be noticed.
        EXPECT_GT(p->page(), 0);
        // Find goes from hit to hit and marks the item found.
        p->setPage(0);
        // Lower case on purpose: the printed text is "Tür sonu", so the search must ignore case.
        EXPECT_TRUE(p->find(QStringLiteral("tür sonu")));
        const QRectF first = p->foundRect();
        EXPECT_TRUE(p->find(QStringLiteral("tür sonu")));
        EXPECT_NE(p->foundRect(), first);
        EXPECT_FALSE(p->find(QStringLiteral("bulunmayan metin")));
        // Page setup prepares the pages again: landscape A4 holds fewer rows a page.
        const int portrait = p->prepared().pageCount();
        p->setUpPage(297, 210, QMarginsF(15, 15, 15, 15));
        EXPECT_GT(p->prepared().pageCount(), portrait);
        EXPECT_EQ(p->prepared().layout->pageWidth, 297.0);
        // The first item stands at 0 in its band, so its place on the page is the new left margin.
        EXPECT_EQ(p->prepared().pages[0][0].rect.left(), 15.0);
        // A prepared report saved and opened again, without its data.
        const QStringList before = texts(p->prepared());
        EXPECT_TRUE(p->saveTo(saved));
        // Starts with empty pages and gets everything from the file, which shows that a saved
        // report needs no rows.
        PreviewDialog again(report, PreparedReport(), nullptr);
        QString error;
        EXPECT_TRUE(again.openFrom(saved, &error)) << error.toStdString();
        EXPECT_EQ(texts(again.prepared()), before);
        EXPECT_EQ(again.outline()->topLevelItemCount(), 2);
        // Changing the page means preparing the rows again, and an opened file brings only
        // finished pages.
        EXPECT_FALSE(again.canSetUpPage());
        QFile spoil(dir.filePath(QStringLiteral("bad.kpr")));
        EXPECT_TRUE(spoil.open(QIODevice::WriteOnly));
        spoil.write(QFile(saved).exists() ? QByteArray("KVPRgarbage") : QByteArray());
        // Closing writes the buffered bytes out before the file is opened for reading.
        spoil.close();
        EXPECT_FALSE(again.openFrom(spoil.fileName(), &error));
        // A file that cannot be read must leave the pages shown before in place.
        EXPECT_EQ(texts(again.prepared()), before);
        return int(QDialog::Accepted);
    };
    report.showPreview();
}

// A function of its own, and one returning void, because ASSERT_TRUE leaves the function with a
// plain return; inside the showModal handler, which returns an int, that would not compile.
void designerAt1280(DesignerDialog* d)
{
    d->resize(1280, 800);
    d->show();
    // Sizes and visibility are settled only when the pending layout events have been handled, so
    // this comes before measuring.
    QApplication::processEvents();
    // The toolbar shows every control without an overflow button.
    auto* bar = d->findChild<QToolBar*>();
    EXPECT_TRUE(bar);
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        if (b->objectName() == QLatin1String("qt_toolbar_ext_button")) {
            EXPECT_FALSE(b->isVisible());
        }
    // The band buttons are on the band's own panel, not on the toolbar.
    for (QAction* a : bar->actions())
        EXPECT_FALSE(a->text().startsWith(QStringLiteral("Bandı"))) << a->text().toStdString();
    d->select(d->layout().bandIndex(QStringLiteral("Tur")));
    QApplication::processEvents();
    QPushButton* up = nullptr;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Bandı Yukarı")) up = b;
    ASSERT_TRUE(up);
    EXPECT_TRUE(up->isVisible());
    const QString name = d->layout().bands[d->selectedBand()].name;
    // The band is looked up by name before and after the click, because its position is what
    // changes.
    const int before = d->layout().bandIndex(name);
    up->click();
    EXPECT_EQ(d->layout().bandIndex(name), before - 1);
    // Also after changes (the undo button names none).
    QApplication::processEvents();
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        if (b->objectName() == QLatin1String("qt_toolbar_ext_button")) {
            EXPECT_FALSE(b->isVisible());
        }
    // An item's properties fit their pane: no horizontal scrolling.
    int band = d->layout().bandIndex(QStringLiteral("Ana1"));
    d->select(band, 0);
    QApplication::processEvents();
    auto* scroll = d->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    // Besides having no scroll bar, the pane must keep a usable width, and its contents must need
    // no more than the visible part. A hidden scroll bar alone could also mean that the contents
    // are cut off.
    EXPECT_GE(scroll->width(), 340);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width());
    const QString dir = QStringLiteral(KIVRA_TEST_CACHE) + QStringLiteral("/../artifacts");
    QDir().mkpath(dir);
    // The two pictures are for looking at; nothing is checked against them.
    d->grab().save(dir + QStringLiteral("/designer-1280-item.png"));
    d->select(d->layout().bandIndex(QStringLiteral("Tur")));
    QApplication::processEvents();
    d->grab().save(dir + QStringLiteral("/designer-1280-band.png"));
}

TEST(ReportDesigner, PanelsFitAt1280PixelsAndBandButtonsSitWithTheBand)
{
    const Grouped g;
    Report report;
    report.setSource(0, const_cast<TableSource*>(&g.rows));
    report.setLayout(g.layout);
    report.showModal = [](QDialog* dialog) {
        auto* d = static_cast<DesignerDialog*>(dialog);
        designerAt1280(d);
        // Reached even when the helper stopped early, so the designer is closed without saving in
        // either case.
        d->reject();
        return 0;
    };
    report.design();
}
