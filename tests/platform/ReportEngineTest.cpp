/*
 * Exercises a report engine from single expressions up to exported files, along with the dialog
 * that edits layouts. A layout is a list of bands holding items placed in millimetres. A Report
 * joins it to data sources by slot, prepare() turns both into pages of drawn items, and the
 * exporters write those pages out. The designer tests put a callback in showModal, which drives
 * the dialog from inside design() and returns its result code. The small builders below make the
 * items and bands that the tests share.
 */
#include "platform/report/ColorButton.h"
#include "platform/report/DesignerDialog.h"
#include "platform/report/Expression.h"
#include "platform/report/Report.h"
#include "tests/support/PdfText.h"

#include "platform/sheet/Biff8.h"
#include "platform/sheet/Formula.h"
#include <QAction>
#include <QBuffer>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace kivra::report;

namespace
{

// Fixed answers for evaluating expressions without a report. Only the field part of a node is
// compared, so {ADI} and {Data-01.ADI} give the same value. An unknown name yields an invalid
// QVariant, which formatValue shows as empty text; the {YOK} case relies on that.
struct Vars : EvalContext {
    QVariant field(const Node& n) const override
    {
        if (n.field == QLatin1String("ADI")) return QStringLiteral("Ayşe");
        if (n.field == QLatin1String("TUTAR")) return 1234.5;
        if (n.field == QLatin1String("TARIH")) return QDate(2026, 3, 9);
        return {};
    }
    QVariant variable(const QString& name) const override
    {
        return name == QLatin1String("DokumanKodu") ? QVariant(QStringLiteral("RP-01")) : QVariant();
    }
    // Sums have no rows to run over here, so aggregates are tested through a prepared report
    // instead.
    QVariant aggregate(const Node&) const override { return {}; }
};

// The rectangle is in millimetres relative to the band. Its top is 0, so the item sits at the
// upper edge of whichever band it is put in.
Item field(const QString& expr, double x, double w, const QString& format = {})
{
    Item i;
    i.kind = Item::Field;
    i.text = expr;
    i.format = format;
    i.rect = QRectF(x, 0, w, 5);
    return i;
}

// Leaves the kind at the Item default, which the JSON writer names "text". The round-trip test
// depends on this when it swaps that word for an unknown kind.
Item text(const QString& t, double x, double w)
{
    Item i;
    i.text = t;
    i.rect = QRectF(x, 0, w, 6);
    return i;
}

// For a data band, data names the slot that supplies the rows. For a group header, cond is the
// expression whose value separates one group from the next.
Band band(Band::Type type, double h, QList<Item> items, const QString& data = {}, const QString& cond = {})
{
    Band b;
    b.type = type;
    b.height = h;
    b.items = std::move(items);
    b.dataSet = data;
    b.condition = cond;
    return b;
}

} // namespace

// Parse errors and evaluation errors are kept apart. Dividing by zero is still a valid expression
// whose value is an error text, while a malformed source fails isValid() and is never evaluated
// here.
TEST(ReportExpression, EvaluatesWithoutSideEffects)
{
    // Expected values are the formatted texts, so they carry the Turkish decimal comma and
    // thousands point. 10 / 4 is not an integer division and shows 2,5; Round(2.345, 2) takes the
    // half upwards to 2,35.
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"7 mod 3", "1"},
        {"10 / 4", "2,5"},
        {"1 / 0", "#Hata: Sıfıra bölme"},
        {"7 mod 0", "#Hata: Sıfıra bölme"},
        {"7.5 mod 0", "#Hata: Sıfıra bölme"},
        {"'a' + 'b'", "ab"},
        {"{Data-01.ADI} + ' Hanım'", "Ayşe Hanım"},
        {"Upper({ADI})", "AYŞE"},
        {"Format({Data-01.TUTAR}, '#,##0.00')", "1.234,50"},
        {"Format({TARIH}, 'dd.MM.yyyy')", "09.03.2026"},
        {"{TARIH}", "09.03.2026"},
        {"IIf({TUTAR} > 1000, 'büyük', 'küçük')", "büyük"},
        {"Copy('Kalite', 2, 3)", "ali"},
        {"Length(DokumanKodu)", "5"},
        {"not (1 = 1) or 2 <> 3", "true"},
        {"Round(2.345, 2)", "2,35"},
        {"{YOK}", ""},
    };
    const Vars vars;
    for (const auto& c : cases) {
        // The table holds UTF-8 literals with Turkish letters; a Latin-1 conversion would garble
        // both sources and expected texts.
        const Expression e(QString::fromUtf8(c.source));
        EXPECT_TRUE(e.isValid()) << c.source << ": " << e.error().toStdString();
        EXPECT_EQ(formatValue(e.evaluate(vars)), QString::fromUtf8(c.expected)) << c.source;
    }
    // The language has no way to call out: unknown functions and stray text are errors.
    for (const char* bad : {"Exec('rm -rf /')", "1 +", "'open", "Sum(1", "1 2"})
        EXPECT_FALSE(Expression(QString::fromLatin1(bad)).isValid()) << bad;
    // In a template, [name] is evaluated and [[ stands for one literal bracket. "[[x]" therefore
    // comes out as "[x]", its closing bracket being ordinary text.
    EXPECT_EQ(TextTemplate(QStringLiteral("Kod: [DokumanKodu] [[x]")).evaluate(vars),
              QStringLiteral("Kod: RP-01 [x]"));
}

// Saves a layout, reads it back, then alters the saved bytes to see that a version or item kind
// the reader does not know fails the whole load.
TEST(ReportLayout, RoundTripsAndRefusesUnknownVersions)
{
    Layout l;
    Item t = text(QStringLiteral("Başlık"), 5, 80);
    t.bold = true;
    t.borders = Item::Top | Item::Bottom;
    t.fill = QColor(Qt::yellow);
    l.bands = {band(Band::PageHeader, 12, {t}),
               band(Band::MasterData, 6, {field(QStringLiteral("{Data-01.ADI}"), 0, 40)},
                    QStringLiteral("Data-01"))};
    l.pairByPosition();
    Layout back;
    QString error;
    ASSERT_TRUE(Layout::fromJson(l.toJson(), back, &error)) << error.toStdString();
    // Compares the two JSON texts, which takes in everything the writer emits without listing
    // members. The fill is then checked as a colour value too.
    EXPECT_EQ(back.toJson(), l.toJson());
    EXPECT_EQ(back.bands[0].items[0].fill, QColor(Qt::yellow));

    QByteArray future = l.toJson();
    // The replacement matches the writer's exact spacing and current version number. If either
    // changes, nothing is replaced, the layout loads and the next expectation fails, so this
    // literal has to follow the format.
    future.replace("\"version\": 2", "\"version\": 99");
    EXPECT_FALSE(Layout::fromJson(future, back, &error));
    EXPECT_FALSE(Layout::fromJson("<script>alert(1)</script>", back, &error));
    QByteArray script = l.toJson();
    script.replace("\"kind\": \"text\"", "\"kind\": \"script\"");
    EXPECT_FALSE(Layout::fromJson(script, back, &error));
}

// The first 70 of 120 rows belong to one group and the other 50 to the second, with 10 in each
// row. That gives group sums of 700 and 500 and a grand total of 1200.
TEST(ReportRender, GroupsSumsAndPagesReachThePdf)
{
    TableSource rows({QStringLiteral("GRUP"), QStringLiteral("ADI"), QStringLiteral("TUTAR")});
    for (int i = 0; i < 120; ++i)
        rows.addRow({i < 70 ? QStringLiteral("Kalibrasyon") : QStringLiteral("Bakım"),
                     QStringLiteral("Kayıt %1").arg(i + 1), 10.0});
    Layout l;
    // Has no text of its own: the kind alone makes it print the page number and page count.
    Item pageNo;
    pageNo.kind = Item::PageNumber;
    pageNo.rect = QRectF(120, 0, 60, 5);
    // The same Sum expression stands in the group footer and in the summary. The band it is in
    // decides its range: the rows of the group just ended, or all rows of the report.
    l.bands = {
        band(Band::Title, 10, {text(QStringLiteral("Cihaz Listesi [DokumanKodu]"), 0, 120)}),
        band(Band::GroupHeader, 7, {text(QStringLiteral("Grup: [{GRUP}]"), 0, 100)}, {},
             QStringLiteral("{Data-01.GRUP}")),
        band(Band::MasterData, 5,
             {field(QStringLiteral("{Data-01.ADI}"), 5, 60),
              field(QStringLiteral("{TUTAR}"), 70, 30, QStringLiteral("0.00"))},
             QStringLiteral("Data-01")),
        band(Band::GroupFooter, 7,
             {text(QStringLiteral("Grup toplamı [Sum({Data-01.TUTAR})] / [Count()] kayıt"), 0, 120)}),
        band(Band::Summary, 7,
             {text(QStringLiteral("Genel toplam [Format(Sum({Data-01.TUTAR}), '#,##0.00')]"), 0, 120)}),
        band(Band::PageFooter, 6, {pageNo})};
    Report report;
    report.setLayout(l);
    // Slot 0 answers to the name Data-01 without being given one, which is how the bands above
    // find it. The report is handed a pointer to the table, so the table has to outlive its use
    // and later moves of its current row count.
    report.setSource(0, &rows);
    // Supplies names that are not data fields. The comparison ignores case, and a name it does not
    // know leaves value as it came in.
    report.valueHandler = [](const QString& name, QVariant& value) {
        if (name.compare(QLatin1String("dokumankodu"), Qt::CaseInsensitive) == 0)
            value = QStringLiteral("KYT-7");
    };
    const PreparedReport prepared = report.prepare();
    // 120 rows of 5 mm need 600 mm, more than one page can hold. The later checks for a second
    // page image depend on this.
    ASSERT_GE(prepared.pageCount(), 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    QString error;
    // Exports work on the prepared pages, not on the report, so changing the slot further down
    // does not alter what the later exports write.
    ASSERT_TRUE(Report::exportPrepared(prepared, Report::Export::Pdf, pdf, &error)) << error.toStdString();
    const QString out = pdfText(pdf);
    EXPECT_TRUE(out.contains(QStringLiteral("Cihaz Listesi KYT-7")));
    EXPECT_TRUE(out.contains(QStringLiteral("Grup: Kalibrasyon")));
    EXPECT_TRUE(out.contains(QStringLiteral("Grup: Bakım")));
    EXPECT_TRUE(out.contains(QStringLiteral("Grup toplamı 700 / 70 kayıt")));
    EXPECT_TRUE(out.contains(QStringLiteral("Grup toplamı 500 / 50 kayıt")));
    EXPECT_TRUE(out.contains(QStringLiteral("Genel toplam 1.200,00")));
    EXPECT_TRUE(out.contains(QStringLiteral("Kayıt 120")));
    EXPECT_TRUE(out.contains(QStringLiteral("10,00")));
    // The page total is only known once all rows are laid out, so the footer text has to agree
    // with the final page count.
    EXPECT_TRUE(out.contains(QStringLiteral("Sayfa 1 / %1").arg(prepared.pageCount())));

    // Only the current record when the slot is limited to it.
    rows.moveTo(5);
    // The last argument limits the slot to the row the table stands on when the report is
    // prepared. Index 5 was added with the text "Kayıt 6", because the numbering of the texts
    // starts at 1.
    report.setSource(0, &rows, true);
    const PreparedReport one = report.prepare();
    int shown = 0;
    for (const auto& page : one.pages)
        for (const DrawnItem& d : page)
            if (d.text.startsWith(QStringLiteral("Kayıt "))) {
                ++shown;
                EXPECT_EQ(d.text, QStringLiteral("Kayıt 6"));
            }
    EXPECT_EQ(shown, 1);
    // Preparing must leave the table on the row where it was, since the caller may be showing that
    // same record.
    EXPECT_EQ(rows.currentRow(), 5);

    // Every export writes its file; the spreadsheet keeps numbers as numbers.
    const std::pair<Report::Export, const char*> kinds[] = {
        {Report::Export::Html, "r.html"}, {Report::Export::Odt, "r.odt"},   {Report::Export::Text, "r.txt"},
        {Report::Export::Csv, "r.csv"},   {Report::Export::Xlsx, "r.xlsx"}, {Report::Export::Png, "r.png"},
        {Report::Export::Jpeg, "r.jpg"}};
    for (const auto& [kind, name] : kinds) {
        const QString path = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(Report::exportPrepared(prepared, kind, path, &error)) << name << error.toStdString();
    }
    QFile txt(dir.filePath(QStringLiteral("r.txt")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(txt.readAll()).contains(QStringLiteral("Genel toplam 1.200,00")));
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("r.xlsx"))).size(), 1000);
    // With several pages, image exports put the page number before the extension, so r.png becomes
    // r_1.png, r_2.png and so on. A report of one page keeps the plain name, as the picture tests
    // further down show.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("r_1.png"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("r_2.jpg"))));

    // The older workbook format: the lines of the pages as rows, numbers as numbers.
    const QString xls = dir.filePath(QStringLiteral("r.xls"));
    ASSERT_TRUE(Report::exportPrepared(prepared, Report::Export::Xls, xls, &error)) << error.toStdString();
    kivra::sheet::Workbook book;
    // Reads the workbook back with the program's own sheet reader, so cell values can be checked
    // by type and not just by the look of the file.
    ASSERT_TRUE(kivra::sheet::loadXlsFile(xls, &book, &error)) << error.toStdString();
    QStringList cells;
    int numbers = 0;
    for (const auto& c : book.sheets.first().cells()) {
        cells << kivra::sheet::displayText(c);
        // Counts by the type held in the cell. An amount saved as the text "10,00" would display
        // the same but would not raise the count.
        if (c.value.typeId() == QMetaType::Double) ++numbers;
    }
    EXPECT_TRUE(cells.contains(QStringLiteral("Genel toplam 1.200,00")));
    EXPECT_TRUE(cells.contains(QStringLiteral("Cihaz Listesi KYT-7")));
    EXPECT_GE(numbers, 120); // every amount
}

TEST(ReportRender, DetailBandsFollowTheirMaster)
{
    TableSource cards({QStringLiteral("KOD")});
    cards.addRow({QStringLiteral("M1")});
    cards.addRow({QStringLiteral("M2")});
    // A detail whose rows depend on the master's current row, as a dataset with a master does.
    struct Detail : DataSource {
        // Borrowed, and it must be set before the report is prepared, because the row count and
        // the values are read through it.
        const TableSource* master;
        QStringList fields() const override { return {QStringLiteral("PARCA")}; }
        int columnOf(const QString& f) const override { return f == QLatin1String("PARCA") ? 0 : -1; }
        // Two rows while the master stands on M1, one on M2. The engine has to move the master
        // first and ask again for each master row; a count kept from M1 would print a part too
        // many.
        int rowCount() const override { return master->currentRow() == 0 ? 2 : 1; }
        int currentRow() const override { return 0; }
        // Builds the text from the master's current row and the row asked for: master row 0 and
        // row 1 give "M1-P2".
        QVariant value(int row, int) const override
        {
            return QStringLiteral("%1-P%2")
                .arg(master->value(master->currentRow(), 0).toString())
                .arg(row + 1);
        }
        // Does nothing, and currentRow() stays 0, so the right texts appear only if the engine
        // passes the row number to value().
        void moveTo(int) override {}
    } parts;
    parts.master = &cards;
    Layout l;
    l.bands = {
        band(Band::MasterData, 6, {field(QStringLiteral("{KOD}"), 0, 30)}, QStringLiteral("Data-01")),
        band(Band::DetailData, 5, {field(QStringLiteral("{PARCA}"), 10, 30)}, QStringLiteral("Parçalar"))};
    Report report;
    report.setLayout(l);
    report.setSource(0, &cards);
    report.setSource(1, &parts);
    // The detail band refers to its slot by this name, so the two strings must match.
    report.setSlotName(1, QStringLiteral("Parçalar"));
    QStringList texts;
    const PreparedReport prepared = report.prepare();
    for (const DrawnItem& d : prepared.pages.at(0))
        texts << d.text;
    // The order matters as much as the content: each master line is followed by its own details
    // before the next master begins.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("M1"), QStringLiteral("M1-P1"), QStringLiteral("M1-P2"),
                                  QStringLiteral("M2"), QStringLiteral("M2-P1")}));
}

// Builds a layout from nothing through the dialog's own methods, then checks that accepting hands
// it to the report and that the result can be printed.
TEST(ReportDesigner, EditsUndoAndHandsBackTheLayout)
{
    TableSource rows({QStringLiteral("ADI"), QStringLiteral("SOYADI")});
    rows.addRow({QStringLiteral("Ali"), QStringLiteral("Kaya")});
    Report report;
    report.setSource(0, &rows);
    // Runs in place of the modal loop. It returns int, so only EXPECT checks fit here: a
    // googletest ASSERT needs a function returning void.
    report.showModal = [](QDialog* dialog) {
        auto* d = static_cast<DesignerDialog*>(dialog);
        // A new layout starts with a page header, a data band and a page footer.
        EXPECT_EQ(d->layout().bands.size(), 3);
        EXPECT_FALSE(d->isModified());
        d->addField(QStringLiteral("Data-01"), QStringLiteral("ADI"));
        d->addField(QStringLiteral("Data-01"), QStringLiteral("SOYADI"));
        // Selects the page header, so the text added next lands there and not in the data band
        // that received the two fields.
        d->select(0);
        d->addItem(Item::Text);
        d->textEditor()->setText(QStringLiteral("Personel Listesi"));
        // QLineEdit sends editingFinished on Return or loss of focus, not from setText(), so it is
        // sent by hand to make the dialog take the text.
        emit d->textEditor()->editingFinished();
        d->moveSelected(QRectF(20, 2, 90, 8));
        // One undo step covers the move alone; the item and its text stay, which is why items[0]
        // can still be read.
        d->undoStack()->undo();
        EXPECT_NE(d->layout().bands[0].items[0].rect, QRectF(20, 2, 90, 8));
        d->undoStack()->redo();
        EXPECT_TRUE(d->isModified());
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(report.design());
    const Layout& l = report.layout();
    ASSERT_EQ(l.bands[1].items.size(), 2);
    EXPECT_EQ(l.bands[1].items[0].text, QStringLiteral("{Data-01.ADI}"));
    // Nothing set the data set by hand: adding a field to the data band also tied the band to that
    // field's source.
    EXPECT_EQ(l.bands[1].dataSet, QStringLiteral("Data-01"));
    EXPECT_EQ(l.bands[0].items[0].text, QStringLiteral("Personel Listesi"));
    EXPECT_EQ(l.bands[0].items[0].rect, QRectF(20, 2, 90, 8));
    QStringList texts;
    const PreparedReport prepared = report.prepare();
    for (const DrawnItem& d : prepared.pages.at(0))
        texts << d.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Personel Listesi")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Kaya")));

    // Closing without a change reports no change.
    report.showModal = [](QDialog*) { return int(QDialog::Rejected); };
    // A rejected dialog makes design() return false, which lets a caller skip saving.
    EXPECT_FALSE(report.design());
}

// Sends real mouse events to the viewport, so hit testing, the scale of the view and the undo
// steps take part, unlike the test above that calls the dialog directly.
TEST(ReportDesigner, DragsAndResizesItemsWithTheMouse)
{
    Layout l;
    l.bands = {band(Band::MasterData, 10, {text(QStringLiteral("A"), 10, 40)}, QStringLiteral("Data-01"))};
    Report report;
    report.setLayout(l);
    report.showModal = [](QDialog* dialog) {
        auto* d = static_cast<DesignerDialog*>(dialog);
        d->show();
        auto* view = d->findChild<QGraphicsView*>();
        // Searched anew before each drag instead of being kept, so the test does not rely on a
        // scene item surviving an edit.
        auto item = [view] {
            for (QGraphicsItem* it : view->scene()->items())
                if (it->flags() & QGraphicsItem::ItemIsMovable) return it;
            return static_cast<QGraphicsItem*>(nullptr);
        };
        // Moves in two steps, half way and then all the way, as a hand would, and lets pending
        // events run before the layout is read.
        auto drag = [view](QPoint from, QPoint by) {
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
            QTest::mouseMove(view->viewport(), from + by / 2);
            QTest::mouseMove(view->viewport(), from + by);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, from + by);
            QCoreApplication::processEvents();
        };
        // The design page shows 3.6 pixels a millimetre: 36 pixels are 10 mm.
        drag(view->mapFromScene(item()->mapToScene(QPointF(20, 10))), QPoint(36, 18));
        // 36 pixels across are 10 mm and 18 down are 5 mm, so an item at (10, 0) arrives at (20,
        // 5) with its size unchanged.
        EXPECT_EQ(d->layout().bands[0].items[0].rect, QRectF(20, 5, 40, 6));
        EXPECT_EQ(d->selectedItem(), 0);
        // Dragging the lower right corner resizes.
        QGraphicsItem* g = item();
        // Takes off the 2 pixels by which the bounding rectangle exceeds the item, so the grab
        // point two pixels inside the corner really lies on the item.
        const QSizeF size = g->boundingRect().size() - QSizeF(2, 2);
        drag(view->mapFromScene(g->mapToScene(QPointF(size.width() - 2, size.height() - 2))), QPoint(36, 0));
        EXPECT_EQ(d->layout().bands[0].items[0].rect, QRectF(20, 5, 50, 6));
        // A single undo takes back the whole resize although the mouse moved in two steps.
        d->undoStack()->undo();
        EXPECT_EQ(d->layout().bands[0].items[0].rect, QRectF(20, 5, 40, 6));
        // Dragging the band's lower edge ten millimetres down makes it ten millimetres taller.
        const QPointF edge = item()->mapToScene(QPointF(150 * 3.6, 0)) + QPointF(0, (10 - 5) * 3.6);
        drag(view->mapFromScene(edge), QPoint(0, 36));
        EXPECT_EQ(d->layout().bands[0].height, 20.0);
        d->undoStack()->undo();
        return int(QDialog::Accepted);
    };
    // The resize and the band height were undone but the first move was not, so there is still a
    // change to hand back.
    EXPECT_TRUE(report.design());
    EXPECT_EQ(report.layout().bands[0].items[0].rect, QRectF(20, 5, 40, 6));
}

// Follows colours and margins from the dialog's controls through undo, the saved file and a second
// Report to the pixels and the PDF.
TEST(ReportDesigner, ColoursAndMarginsAreSavedAndPrinted)
{
    Layout l;
    l.bands = {band(Band::Title, 10, {text(QStringLiteral("Başlık"), 0, 60)})};
    Report report;
    report.setLayout(l);
    QTemporaryDir dir;
    // Gives save() in the dialog a file to write to; the second report loads from the same path.
    report.setFileName(dir.filePath(QStringLiteral("r.json")));
    report.showModal = [](QDialog* dialog) {
        auto* d = static_cast<DesignerDialog*>(dialog);
        d->select(0, 0);
        auto* textColor = d->findChild<ColorButton*>(QStringLiteral("textColor"));
        auto* fill = d->findChild<ColorButton*>(QStringLiteral("fillColor"));
        EXPECT_EQ(fill->text(), QStringLiteral("Yok"));
        // Swatches of the colour menu, then "Yok" clears the fill again (undoable like every edit).
        textColor->menu()->findChild<QToolButton*>(QStringLiteral("#c00000"))->click();
        // Swatches are found by object name in lower case, while the button shows the chosen
        // colour in upper case.
        fill->menu()->findChild<QToolButton*>(QStringLiteral("#fff2cc"))->click();
        EXPECT_EQ(fill->text(), QStringLiteral("#FFF2CC"));
        fill->menu()->findChild<QAction*>(QStringLiteral("none"))->trigger();
        // An invalid QColor stands for no fill, as distinct from a white one.
        EXPECT_FALSE(d->layout().bands[0].items[0].fill.isValid());
        d->undoStack()->undo();
        EXPECT_EQ(d->layout().bands[0].items[0].fill, QColor(0xff, 0xf2, 0xcc));
        EXPECT_EQ(fill->text(), QStringLiteral("#FFF2CC"));
        // Margins beside the page size: left, top, right, bottom; one that leaves no page is held back.
        QList<QDoubleSpinBox*> margins;
        // The margin boxes are picked out by their tooltip, so rewording it breaks the search. The
        // indexes below rely on the order left, top, right, bottom.
        for (auto* s : d->findChildren<QDoubleSpinBox*>())
            if (s->toolTip().contains(QStringLiteral("kenar boşluğu"))) margins << s;
        EXPECT_EQ(margins.size(), 4);
        margins[0]->setValue(25);
        margins[1]->setValue(30);
        margins[2]->setValue(100);
        EXPECT_EQ(d->layout().marginRight, 100.0);
        margins[0]->setValue(100);
        // The page is 210 mm wide and the right margin is already 100. A left margin of 100 would
        // leave 10 mm, so it is held at 90, which leaves 20, and the box shows the corrected
        // value.
        EXPECT_EQ(d->layout().marginLeft, 90.0);
        EXPECT_EQ(margins[0]->value(), 90.0);
        // The first undo takes the left margin from 90 back to 25, the second takes the right one
        // from 100 back to 10. Saving comes after both, so the file holds left 25 and top 30.
        d->undoStack()->undo();
        d->undoStack()->undo();
        EXPECT_EQ(d->layout().marginLeft, 25.0);
        EXPECT_EQ(margins[2]->value(), 10.0);
        EXPECT_TRUE(d->save());
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(report.design());

    // The next run reads the saved file: the title moves inside the new margins in its colours.
    Report next;
    ASSERT_TRUE(next.loadFromFile(dir.filePath(QStringLiteral("r.json"))));
    EXPECT_EQ(next.layout().marginTop, 30.0);
    EXPECT_EQ(next.layout().bands[0].items[0].color, QColor(0xc0, 0, 0));
    const PreparedReport prepared = next.prepare();
    ASSERT_EQ(prepared.pages.at(0).size(), 1u);
    // The title item lies at (0, 0) in its band, so on the page it starts exactly at the left and
    // top margins.
    EXPECT_EQ(prepared.pages[0][0].rect, QRectF(25, 30, 60, 6));
    const QString png = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(next.exportTo(Report::Export::Png, png));
    const QImage page(png);
    const double k = page.width() / 210.0;
    // The filled item covers 25 to 85 mm across and 30 to 36 mm down. At 80 mm the point is past
    // the short word, so it meets fill and not a letter; 29 mm is just above the item.
    EXPECT_EQ(page.pixelColor(int(80 * k), int(31 * k)), QColor(0xff, 0xf2, 0xcc));
    EXPECT_EQ(page.pixelColor(int(80 * k), int(29 * k)), QColor(Qt::white));
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    ASSERT_TRUE(next.exportTo(Report::Export::Pdf, pdf));
    // The word's box in points (1 mm = 2.835 pt): just right of the left margin, under the top one.
    const QString html = pdfText(pdf, QStringLiteral("-bbox"));
    const QRegularExpression word(QString::fromUtf8("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>Başlık<"));
    const QRegularExpressionMatch m = word.match(html);
    ASSERT_TRUE(m.hasMatch()) << html.toStdString();
    // 25 mm is about 70.9 points and 30 mm about 85. The vertical tolerance is wider because the
    // word's box need not begin at the very top of the item.
    EXPECT_NEAR(m.captured(1).toDouble(), 25 * 2.835, 3);
    EXPECT_NEAR(m.captured(2).toDouble(), 30 * 2.835, 6);
}

TEST(ReportRender, PicturesRectanglesAndLinesReachTheImage)
{
    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    Item picture;
    picture.kind = Item::Picture;
    // The buffer writes straight into the item's byte array. The item is copied into the band
    // further down, so the PNG has to be saved before that or the copy would hold no picture.
    QBuffer buffer(&picture.picture);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    picture.rect = QRectF(0, 0, 20, 20);
    Item box;
    box.kind = Item::Rect;
    box.fill = Qt::blue;
    box.rect = QRectF(30, 0, 20, 20);
    Item line;
    line.kind = Item::Line;
    line.borderWidth = 1;
    line.rect = QRectF(0, 25, 100, 1);
    Layout l;
    l.bands = {band(Band::Title, 30, {picture, box, line})};
    Report report;
    report.setLayout(l);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(report.exportTo(Report::Export::Png, png));
    const QImage page(png);
    const double k = page.width() / 210.0; // pixels a millimetre
    // Takes millimetres inside the margins: the 10 added to each is the default margin, and k
    // turns the sum into pixels.
    auto at = [&](double x, double y) { return page.pixelColor(int((10 + x) * k), int((10 + y) * k)); };
    EXPECT_EQ(at(10, 10), QColor(Qt::red));
    EXPECT_EQ(at(40, 10), QColor(Qt::blue));
    // The line is 1 mm thick and starts at 25 mm, so 25.5 samples its middle.
    EXPECT_EQ(at(50, 25.5), QColor(Qt::black));
    EXPECT_EQ(at(150, 10), QColor(Qt::white));
}

// Checks that the reader's messages are its own, with no wording of a JSON parser showing through
// to the user.
TEST(ReportLayout, BrokenOrTooDeepLayoutIsRefusedInTurkishOnly)
{
    // Ends right after "bands": so each case supplies the value. The first closes all its brackets
    // and fails only for its depth of 2000; the second just breaks off.
    const QByteArray bas = R"({"format":"kivra-report","version":1,"bands":)";
    const struct {
        QByteArray json;
        const char* mesaj;
    } durumlar[] = {
        {bas + QByteArray(2000, '[') + QByteArray(2000, ']') + '}', "iç içe yapılar çok derin"},
        {bas + "[{", "karakterde bozuk"},
    };
    for (const auto& d : durumlar) {
        kivra::report::Layout layout;
        QString hata;
        EXPECT_FALSE(kivra::report::Layout::fromJson(d.json, layout, &hata));
        EXPECT_TRUE(hata.contains(QString::fromUtf8(d.mesaj))) << hata.toStdString();
        static const QRegularExpression ingilizce(QStringLiteral("nested|deep|unterminated|illegal|missing"),
                                                  QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE(ingilizce.match(hata).hasMatch()) << hata.toStdString();
    }
}
