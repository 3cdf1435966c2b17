/*
 * Tests the diagram scene and its editor, from saved bytes to printed pages. fill() builds one
 * varied scene that the round-trip, refusal and printing tests share, while other tests use small
 * scenes whose coordinates can be checked by hand. The bytes from save() double as the measure of
 * equality, both between scenes and before and after an edit. Editor tests work through setters,
 * actions and mouse events, then read the result back from the scene.
 */
#include "platform/diagram/DiagramEditor.h"
#include "tests/support/OrnekResim.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPdfWriter>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>
#include <gtest/gtest.h>

using namespace kivra::diagram;

namespace
{
// A diagram with every block kind, connectors with every arrow head, links, colours, gradients, fonts, a
// picture, a free line and page settings that differ from the defaults.
void fill(DiagramScene& s)
{
    // i drives position, size and style, so neighbouring blocks differ and a mix-up on load shows.
    // Block 7 lands in column 1 of row 1, at (170, 120), and is 117 wide. The height of 55.5 would
    // reveal a save that rounds to whole numbers.
    int i = 0;
    BlockItem* previous = nullptr;
    for (const ShapeKind& k : shapeKinds()) {
        auto* b = s.addBlock(k.shape, QRectF(20 + (i % 6) * 150, 20 + (i / 6) * 100, 110 + i, 55.5),
                             k.caption + QStringLiteral("\nikinci satır ğüşıöç"));
        // QColor equality also compares the colour model, so the HSV colour goes through rgb() to
        // become an RGB one that a colour read back from RGB values can equal.
        b->fill = QColor(QColor::fromHsv((i * 37) % 360, 120, 240).rgb());
        b->line = QColor(i, 2 * i, 3 * i);
        b->lineWidth = 1 + i % 3;
        b->textColour = QColor(10, 20, 30 + i);
        b->font.setFamily(QStringLiteral("DejaVu Serif"));
        b->font.setPointSizeF(8.5 + i % 4);
        b->font.setBold(i % 2);
        b->font.setItalic(i % 3 == 0);
        b->font.setStrikeOut(i == 4);
        // The kind is 1 + i % 4, so it never becomes 0 here. Blocks 1, 6, 11 and 16 get kinds 2,
        // 3, 4 and 1, if there are that many shapes.
        if (i % 5 == 1)
            b->gradient = Gradient{Gradient::Kind(1 + i % 4), QColor(Qt::yellow), QColor(1, 2, 3, 128)};
        // Has to follow the colour and font lines above: the link look sets its own text colour
        // and underline, and the round-trip test expects both on block 2, the first one with a
        // link.
        if (i % 7 == 2) {
            b->link = QStringLiteral("DOK-%1").arg(i);
            b->setLinkLook();
        }
        if (i == 3) b->setPicture(png(Qt::red, QSize(8, 6)));
        b->setZValue(100 - i);
        if (previous) {
            auto* c = s.addConnector(previous, b);
            // The first connector is made at i = 1. Connectors 1, 2 and 3 use heads 1 and 4, 2 and
            // 5, 3 and 0, so these three already cover all six kinds.
            c->sourceHead = ArrowHead(i % 6);
            c->targetHead = ArrowHead((i + 3) % 6);
            c->line = QColor(200, 0, i);
            c->lineWidth = 1 + i % 2;
            if (i % 4 == 0) c->text = QStringLiteral("evet %1").arg(i);
        }
        previous = b;
        ++i;
    }
    auto* free = s.addFreeConnector(QPointF(5, 900), QPointF(300, 950));
    free->targetHead = ArrowHead::Diamond;
    s.setBackground(QColor(250, 240, 230));
    s.setAutoNodes(false);
    s.setGridVisible(true);
    // Replaces the settings as a whole, so the title and fitToPage changes have to come after it.
    s.pageSettings = PageSettings::flowDefaults();
    s.pageSettings.title = QStringLiteral("Süreç Akışı");
    s.pageSettings.fitToPage = false;
}
} // namespace

TEST(Diagram, EveryKindOfContentComesBackEqualAndASecondSaveIsByteForByteTheSame)
{
    DiagramScene a;
    fill(a);
    const QByteArray first = a.save();
    DiagramScene b;
    ASSERT_TRUE(b.load(first));
    const QByteArray second = b.save();
    // Equal bytes alone don't prove that nothing was lost, because a property that save() leaves
    // out is missing from both. The item-by-item comparison below covers that.
    EXPECT_EQ(first, second);
    DiagramScene c;
    ASSERT_TRUE(c.load(second));
    EXPECT_EQ(c.save(), second);

    // The loaded diagram, item by item.
    ASSERT_EQ(b.blocks().size(), a.blocks().size());
    ASSERT_EQ(b.connectors().size(), a.connectors().size());
    for (int i = 0; i < a.blocks().size(); ++i) {
        const BlockItem* x = a.blocks()[i];
        const BlockItem* y = b.blocks()[i];
        SCOPED_TRACE(shapeKind(x->blockShape()).key.toStdString());
        EXPECT_EQ(y->id(), x->id());
        EXPECT_EQ(y->blockShape(), x->blockShape());
        EXPECT_EQ(y->pos(), x->pos());
        EXPECT_EQ(y->size(), x->size());
        EXPECT_EQ(y->zValue(), x->zValue());
        EXPECT_EQ(y->fill, x->fill);
        EXPECT_EQ(y->line, x->line);
        EXPECT_EQ(y->lineWidth, x->lineWidth);
        EXPECT_EQ(y->gradient, x->gradient);
        EXPECT_EQ(y->text, x->text);
        EXPECT_EQ(y->textColour, x->textColour);
        EXPECT_EQ(y->font.family(), x->font.family());
        EXPECT_EQ(y->font.pointSizeF(), x->font.pointSizeF());
        EXPECT_EQ(y->font.bold(), x->font.bold());
        EXPECT_EQ(y->font.italic(), x->font.italic());
        EXPECT_EQ(y->font.underline(), x->font.underline());
        EXPECT_EQ(y->font.strikeOut(), x->font.strikeOut());
        EXPECT_EQ(y->link, x->link);
        EXPECT_EQ(y->pictureBytes(), x->pictureBytes());
    }
    EXPECT_EQ(b.blocks()[3]->pictureBytes(), png(Qt::red, QSize(8, 6)));
    EXPECT_EQ(b.blocks()[2]->textColour, kLinkColour);
    EXPECT_TRUE(b.blocks()[2]->font.underline());
    for (int i = 0; i < a.connectors().size(); ++i) {
        const ConnectorItem* x = a.connectors()[i];
        const ConnectorItem* y = b.connectors()[i];
        // The two scenes hold different block objects, so connector ends are compared by id, with
        // 0 standing for an end without a block.
        EXPECT_EQ(y->from() ? y->from()->id() : 0, x->from() ? x->from()->id() : 0);
        EXPECT_EQ(y->to() ? y->to()->id() : 0, x->to() ? x->to()->id() : 0);
        EXPECT_EQ(y->sourceHead, x->sourceHead);
        EXPECT_EQ(y->targetHead, x->targetHead);
        EXPECT_EQ(y->line, x->line);
        EXPECT_EQ(y->lineWidth, x->lineWidth);
        EXPECT_EQ(y->text, x->text);
        EXPECT_EQ(y->lineF(), x->lineF());
    }
    // Guards fill() itself: if a head kind dropped out of it, the comparisons above would still
    // pass.
    QSet<int> heads;
    for (const auto* c : b.connectors())
        heads << int(c->sourceHead) << int(c->targetHead);
    EXPECT_EQ(heads.size(), 6) << "every arrow head kind is in the test diagram";
    EXPECT_EQ(b.background(), QColor(250, 240, 230));
    EXPECT_FALSE(b.autoNodes());
    EXPECT_TRUE(b.gridVisible());
    EXPECT_EQ(b.pageSettings, a.pageSettings);
    EXPECT_EQ(b.pageSettings.paper, QPageSize::Letter);
    EXPECT_DOUBLE_EQ(b.pageSettings.headerMm, 6.35);
    // Page settings alone, as the print columns keep them.
    EXPECT_EQ(PageSettings::fromBytes(a.pageSettings.toBytes()), a.pageSettings);
}

TEST(Diagram, ForeignOrLaterBytesAreRefusedAndLeaveAnEmptyDiagram)
{
    DiagramScene s;
    fill(s);
    // The scene is full beforehand, so a refused load also has to drop the old contents.
    EXPECT_FALSE(s.load("not a diagram"));
    EXPECT_TRUE(s.isEmptyDiagram());
    fill(s);
    QByteArray later = s.save();
    // Relies on save() writing no space after the colon. If the text didn't match, the bytes would
    // stay valid, load() would accept them and the check below would fail.
    later.replace("\"version\":1", "\"version\":2");
    EXPECT_FALSE(s.load(later));
    EXPECT_TRUE(s.isEmptyDiagram());
    EXPECT_TRUE(s.load({})) << "an empty column is an empty diagram";
    EXPECT_EQ(s.background(), QColor(Qt::white));
}

TEST(Diagram, PlainTextHasTheTextsAndLinksWithoutAScene)
{
    DiagramScene s;
    auto* a = s.addBlock(Shape::Rectangle, QRectF(0, 0, 100, 50), QStringLiteral("Satın alma"));
    auto* b = s.addBlock(Shape::Diamond, QRectF(200, 0, 100, 50), QStringLiteral("Onay?"));
    b->link = QStringLiteral("PR-007");
    s.addBlock(Shape::Ellipse, QRectF(400, 0, 100, 50));
    s.addConnector(a, b)->text = QStringLiteral("sipariş");
    const QString text = diagramPlainText(s.save());
    // Block texts come first, one per line, with the link after a space; connector texts follow.
    // The ellipse has no text and leaves no blank line.
    EXPECT_EQ(text, QStringLiteral("Satın alma\nOnay? PR-007\nsipariş"));
    EXPECT_EQ(s.plainText(), text);
    EXPECT_EQ(diagramPlainText("{}"), QString());
}

TEST(Diagram, ConnectorsFollowTheirBlocksAndAutomaticNodesPickTheNearestSide)
{
    DiagramScene s;
    auto* a = s.addBlock(Shape::Rectangle, QRectF(0, 0, 100, 50));
    auto* b = s.addBlock(Shape::Rectangle, QRectF(300, 0, 100, 50));
    auto* c = s.addConnector(a, b);
    // From the right middle of the first block, (0 + 100, 50 / 2), to the left middle of the
    // second.
    EXPECT_EQ(c->lineF(), QLineF(QPointF(100, 25), QPointF(300, 25)));
    b->setPos(0, 300); // now below
    EXPECT_EQ(c->lineF(), QLineF(QPointF(50, 50), QPointF(50, 300)));
    s.setAutoNodes(false); // fixed to the sides chosen when drawn: right of the first, left of the second
    // The second block's left middle is now (0, 300 + 25), and the line goes there although the
    // top side would be nearer.
    EXPECT_EQ(c->lineF(), QLineF(QPointF(100, 25), QPointF(0, 325)));
    // Removing a block removes its connectors.
    s.removeDiagramItems({a});
    EXPECT_TRUE(s.connectors().isEmpty());
}

TEST(Diagram, EditorChangesAreUndoneAndRedoneAndMarkTheDiagramModified)
{
    DiagramEditor e;
    e.resize(800, 600);
    auto* s = e.diagram();
    auto* v = e.view();
    EXPECT_FALSE(e.isModified());
    v->change([&] { s->addBlock(Shape::Rectangle, QRectF(10, 10, 100, 50), QStringLiteral("A")); });
    EXPECT_TRUE(e.isModified());
    const QByteArray one = s->save();
    v->setCurrentBlock(s->blocks().first());
    e.setFillColour(Qt::green);
    e.setCurrentText(QStringLiteral("B"));
    EXPECT_EQ(s->blocks().first()->text, QStringLiteral("B"));
    // Adding, filling and changing the text are one step each. Two undos therefore return to the
    // bytes in one, and a single redo brings back the green fill but not the text B.
    EXPECT_EQ(v->undoStack()->count(), 3);
    e.undo->trigger();
    e.undo->trigger();
    EXPECT_EQ(s->save(), one);
    e.redo->trigger();
    EXPECT_EQ(s->blocks().first()->fill, QColor(Qt::green));
    EXPECT_EQ(s->blocks().first()->text, QStringLiteral("A"));
    // Loading clears the flag and the history.
    e.load(one);
    EXPECT_FALSE(e.isModified());
    EXPECT_FALSE(e.undo->isEnabled());
    // Copy and paste make new blocks with their own ids.
    s->blocks().first()->setSelected(true);
    e.copy->trigger();
    e.paste->trigger();
    ASSERT_EQ(s->blocks().size(), 2);
    EXPECT_NE(s->blocks()[0]->id(), s->blocks()[1]->id());
    EXPECT_EQ(s->blocks()[1]->pos(), s->blocks()[0]->pos() + QPointF(20, 20));
    // Arrow heads act only while connectors are selected.
    s->clearSelection();
    EXPECT_FALSE(e.targetHeadMenu()->isEnabled());
    v->change([&] { s->addConnector(s->blocks()[0], s->blocks()[1]); });
    s->connectors().first()->setSelected(true);
    EXPECT_TRUE(e.targetHeadMenu()->isEnabled());
    // The action lists are indexed by the enum's value, so their order has to follow ArrowHead.
    e.targetHeads[int(ArrowHead::Diamond)]->trigger();
    e.sourceHeads[int(ArrowHead::Ellipse)]->trigger();
    EXPECT_EQ(s->connectors().first()->targetHead, ArrowHead::Diamond);
    EXPECT_EQ(s->connectors().first()->sourceHead, ArrowHead::Ellipse);
    // Copy as picture puts an image on the clipboard.
    e.copyPicture->trigger();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST(Diagram, ReadOnlyViewSelectsButChangesNothing)
{
    DiagramEditor e;
    e.resize(800, 600);
    e.show();
    auto* s = e.diagram();
    auto* b = s->addBlock(Shape::Rectangle, QRectF(10, 10, 100, 50), QStringLiteral("A"));
    e.setEditable(false);
    const QByteArray before = s->save();
    e.setCurrentText(QStringLiteral("B"));
    // With a shape chosen for insertion, the drag below could draw an ellipse or move the block.
    // Neither may happen, yet the press at the block's centre, (10 + 50, 10 + 25), still selects
    // it.
    e.view()->setInsertShape(int(Shape::Ellipse));
    const QPoint at = e.view()->mapFromScene(QPointF(60, 35));
    QTest::mousePress(e.view()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(e.view()->viewport(), at + QPoint(80, 80));
    QTest::mouseRelease(e.view()->viewport(), Qt::LeftButton, {}, at + QPoint(80, 80));
    EXPECT_EQ(s->save(), before);
    EXPECT_TRUE(b->isSelected());
    EXPECT_EQ(e.view()->currentBlock(), b);
    EXPECT_FALSE(e.paletteTabs()->isEnabled());
    EXPECT_FALSE(e.remove->isEnabled());
}

TEST(Diagram, PaletteTabsAreAllThenEachCategoryInRegistrationOrder)
{
    DiagramEditor e;
    QStringList tabs;
    for (int i = 0; i < e.paletteTabs()->count(); ++i)
        tabs << e.paletteTabs()->tabText(i);
    EXPECT_EQ(tabs, QStringList{QStringLiteral("Tüm Objeler")} + shapeCategories());
    // Category order comes from the shape registry: the first registered shape decides which tab
    // follows the one for all objects.
    EXPECT_EQ(shapeCategories().first(), shapeKind(shapeKinds().first().shape).category);
}

TEST(Diagram, PrintsOnOnePageOrOverSeveral)
{
    QTemporaryDir dir;
    DiagramScene s;
    fill(s);
    s.pageSettings.fitToPage = true;
    QPdfWriter one(dir.filePath(QStringLiteral("a.pdf")));
    EXPECT_EQ(s.print(&one), 1);
    s.pageSettings.fitToPage = false;
    QPdfWriter many(dir.filePath(QStringLiteral("b.pdf")));
    // print() returns the number of pages. The free line alone reaches down to y = 950, so without
    // fitting, the content is expected to need more than one page.
    EXPECT_GT(s.print(&many), 1);
    DiagramScene empty;
    QPdfWriter none(dir.filePath(QStringLiteral("c.pdf")));
    EXPECT_EQ(empty.print(&none), 0);
}
