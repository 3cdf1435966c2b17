/*
 * Tests the drawing code from file bytes to screen. readDxf or loadDrawing fills a Drawing,
 * buildScene turns it into a Scene of draw items with their extents according to SceneOptions, and
 * DrawingView shows such a scene, which writeSvg can export. Several tests share her-varlik.dxf
 * and address its entities and items by index, so adding or moving an entity in that file shifts
 * the expected numbers in more than one test. A Scene is a snapshot: a change to a layer shows
 * after buildScene is called again.
 */
#include "platform/cad/DrawingView.h"

#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

using namespace kivra::cad;

namespace
{

QString fixture(const char* name)
{
    return QStringLiteral(KIVRA_TESTS_DIR "/platform/data/") + QLatin1String(name);
}

// Gives an empty array when the file cannot be opened, so a missing fixture shows up as empty
// data.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same groups written the binary way: two-byte codes, numbers as little-endian binary values.
QByteArray toBinary(const QByteArray& text)
{
    // With the 13 characters that follow and a zero byte, the header comes to 22 bytes. The length
    // is passed explicitly, so the count must be kept in step with the literal.
    QByteArray out(8, 'X'); // the maker's name stands here in real files; only the rest is checked
    out.append("Binary DXF\r\n\x1a", 13);
    out.append('\0');
    const QList<QByteArray> lines = text.split('\n');
    // The type of the argument decides how many bytes are written: 2 for qint16, 4 for qint32, 8
    // for double. The casts at the calls are therefore part of the format.
    auto le = [&](auto v) {
        char b[sizeof v];
        qToLittleEndian(v, b);
        out.append(b, sizeof v);
    };
    // Lines come in pairs of code and value. The final newline leaves one empty piece at the end
    // of the split, and i + 1 < size stops before it: for "0", "EOF", "" the pair at 0 is written
    // and 2 is not.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const int c = lines[i].trimmed().toInt();
        // Only a trailing carriage return is taken off the value, since spaces may belong to a
        // text. The code is trimmed because it is padded.
        const QByteArray v = lines[i + 1].endsWith('\r') ? lines[i + 1].chopped(1) : lines[i + 1];
        le(qint16(c));
        // The code alone tells a reader how wide the value is, so a wrong branch would shift
        // everything after it. Code 10 is followed by 8 bytes and code 62 by 2, while code 8 with
        // DUVAR takes 2 bytes for the code, 5 for the letters and a closing zero.
        if ((c >= 10 && c <= 59) || (c >= 210 && c <= 239))
            le(v.toDouble());
        else if ((c >= 60 && c <= 79) || (c >= 370 && c <= 389))
            le(qint16(v.trimmed().toInt()));
        else if (c >= 90 && c <= 99)
            le(qint32(v.trimmed().toInt()));
        else if (c >= 290 && c <= 299)
            out.append(char(v.trimmed().toInt()));
        else {
            out.append(v);
            out.append('\0');
        }
    }
    return out;
}

int count(const Scene& s, DrawItem::Kind kind)
{
    return int(
        std::count_if(s.items.cbegin(), s.items.cend(), [&](const DrawItem& i) { return i.kind == kind; }));
}

} // namespace

// The match is case-sensitive and looks at the last extension of the file name: "a.DXF" and
// "a.dxf.bak" give None, as do a dot in a directory name and a bare "dxf". The enum values are
// compared as int so that a failure prints numbers.
TEST(CadDrawing, ExtensionsChooseTheDrawingTypeExactly)
{
    const struct {
        const char* name;
        DrawingType type;
    } cases[] = {
        {"a.dxf", DrawingType::Dxf},      {"a.DXF", DrawingType::None},    {"a.dwg", DrawingType::Dwg},
        {"a.plt", DrawingType::Hpgl},     {"a.hgl", DrawingType::Hpgl},    {"a.rtl", DrawingType::Hpgl},
        {"a.hg", DrawingType::Hpgl},      {"a.plo", DrawingType::Hpgl},    {"a.hp", DrawingType::Hpgl},
        {"a.hp1", DrawingType::Hpgl},     {"a.hp2", DrawingType::Hpgl},    {"a.hpg", DrawingType::Hpgl},
        {"a.hpgl", DrawingType::Hpgl},    {"a.hpgl2", DrawingType::Hpgl},  {"a.gl2", DrawingType::Hpgl},
        {"a.prn", DrawingType::Hpgl},     {"a.spl", DrawingType::Hpgl},    {"a.svg", DrawingType::Svg},
        {"a.svgz", DrawingType::Svg},     {"a.cgm", DrawingType::Cgm},     {"a.png", DrawingType::None},
        {"a.dxf.bak", DrawingType::None}, {"/k.dxf/a", DrawingType::None}, {"dxf", DrawingType::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(int(drawingTypeForExtension(QString::fromLatin1(c.name))), int(c.type)) << c.name;
}

TEST(CadDrawing, EveryEntityKindOfTextAndBinaryDxfIsDrawn)
{
    const QByteArray text = readAll(fixture("her-varlik.dxf"));
    ASSERT_FALSE(text.isEmpty());
    // The binary input is made from the same text, so both forms are held to one set of
    // expectations.
    for (const bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "text");
        Drawing d;
        QString error;
        ASSERT_TRUE(readDxf(binary ? toBinary(text) : text, d, &error)) << error.toStdString();
        EXPECT_TRUE(d.isMillimetres());
        EXPECT_EQ(d.layerOrder, QStringList({"0", "DUVAR", "GIZLI", "DONUK"}));
        EXPECT_FALSE(d.layer("GIZLI")->on);
        EXPECT_TRUE(d.layer("DONUK")->frozen);
        EXPECT_EQ(d.layer("DUVAR")->lineWeight, 50);
        ASSERT_EQ(d.layouts.size(), 2);
        EXPECT_EQ(d.layouts[0].name, QStringLiteral("Model"));
        EXPECT_EQ(d.layouts[1].name, QStringLiteral("Pafta1"));
        QStringList types;
        for (const Entity& e : d.entities)
            types << e.type;
        // The positions matter below: 2 is the POLYLINE, 8 the MTEXT, 9 the INSERT and 11 the
        // HATCH. Of these 17 entities, one on the hidden layer, one on the frozen layer and one on
        // paper are not drawn, which leaves 14.
        EXPECT_EQ(types, QStringList({"LINE", "LWPOLYLINE", "POLYLINE", "CIRCLE", "ARC", "ELLIPSE", "SPLINE",
                                      "TEXT", "MTEXT", "INSERT", "SOLID", "HATCH", "POINT", "DIMENSION",
                                      "CIRCLE", "CIRCLE", "LINE"}));
        EXPECT_EQ(d.entities[2].children.size(), 3); // the vertices, under their polyline
        EXPECT_EQ(d.entities[8].text, QStringLiteral("Satır1\nSatır2"));
        EXPECT_EQ(d.entities[11].loops.size(), 2);

        const Scene s = buildScene(d, SceneOptions{});
        // Inserted and dimension blocks draw their own items; hidden, frozen and paper entities none.
        EXPECT_EQ(s.entitiesDrawn, 14);
        // That this equals the number of entities is chance: 14 entities are drawn, and the blocks
        // contribute more than one item.
        EXPECT_EQ(s.items.size(), 17);
        EXPECT_EQ(count(s, DrawItem::Text), 3);
        EXPECT_EQ(count(s, DrawItem::Fill), 1);
        EXPECT_EQ(count(s, DrawItem::Mark), 1);
        EXPECT_NEAR(s.extents.left(), 0, 1e-6);
        EXPECT_NEAR(s.extents.top(), 0, 1e-6);
        EXPECT_NEAR(s.extents.right(), 100, 1e-6);
        EXPECT_NEAR(s.extents.bottom(), 50, 1e-6);
        // The block was scaled by two around its insertion point.
        const auto bolt = std::find_if(s.items.cbegin(), s.items.cend(), [&](const DrawItem& i) {
            // Entity 9 is the INSERT. Asking for more than two points picks the curve out of the
            // block's items. Its bounds from 76 to 84 are 8 wide around x 80, twice the 4 it
            // measures in the block.
            return i.entity == 9 && i.points.size() > 2;
        });
        ASSERT_NE(bolt, s.items.cend());
        EXPECT_NEAR(bolt->bounds.left(), 76, 1e-6);
        EXPECT_NEAR(bolt->bounds.right(), 84, 1e-6);
        // Colour by layer and by its own, line weight by layer.
        EXPECT_EQ(QColor(s.items[0].color), aciColor(1));
        // The layer DUVAR has line weight 50, in hundredths of a millimetre, hence 0.5 mm.
        EXPECT_DOUBLE_EQ(s.items[0].weightMm, 0.5);
        EXPECT_EQ(QColor(s.items[1].color), aciColor(3));
        EXPECT_TRUE(s.items[3].foreground);

        // Turning a layer on brings its entity and moves the extents.
        d.layer("GIZLI")->on = true;
        // The frozen layer stays out, so there is one item more than before, 18. It reaches to x
        // 505, far beyond the former right edge of 100.
        const Scene on = buildScene(d, SceneOptions{});
        EXPECT_EQ(on.items.size(), 18);
        EXPECT_NEAR(on.extents.right(), 505, 1e-6);
        // The paper layout shows the paper entity only.
        SceneOptions paper;
        paper.layout = 1;
        const Scene p = buildScene(d, paper);
        ASSERT_EQ(p.items.size(), 1);
        EXPECT_NEAR(p.extents.left(), 1000, 1e-6);
        // Source lines of the first LINE, from its group codes on.
        const QStringList src = d.sourceLinesOf(d.entities[0]);
        ASSERT_GE(src.size(), 4);
        EXPECT_TRUE(src[1].endsWith(QStringLiteral("LINE")));
        EXPECT_TRUE(src[3].endsWith(QStringLiteral("DUVAR")));
    }
}

TEST(CadDrawing, CurveSegmentsAndBrokenFiles)
{
    Drawing d;
    QString error;
    ASSERT_TRUE(readDxf(readAll(fixture("her-varlik.dxf")), d, &error));
    SceneOptions o;
    o.splitArcs = true;
    o.circleSegments = 2;
    o.splineSegments = 5;
    const Scene s = buildScene(d, o);
    // A curve of n segments has n + 1 points: two segments give the circle 3 points, five give the
    // spline 6. The spline's first and last points must lie exactly on its ends, however coarse
    // the division.
    EXPECT_EQ(s.items[3].points.size(), 3); // the circle in two segments
    EXPECT_EQ(s.items[6].points.size(), 6); // the spline in five
    EXPECT_EQ(s.items[6].points.first(), QPointF(10, 10));
    EXPECT_EQ(s.items[6].points.last(), QPointF(30, 10));

    Drawing broken;
    // The third line should hold a numeric group code and holds "x". The reader has to return
    // false and say why.
    EXPECT_FALSE(readDxf("  0\nSECTION\n  x\nHEADER\n", broken, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(CadDrawing, PlotterAndVectorFilesAndTheFamiliesThatAreRefused)
{
    QTemporaryDir dir;
    // Returns the path of the written file. The QFile goes out of scope on return, which flushes
    // and closes it before the path is loaded.
    auto write = [&](const char* name, const QByteArray& data) {
        QFile f(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return f.fileName();
    };
    QString error;
    Drawing h;
    // At 40 plotter units to the millimetre, 4000 by 2000 becomes 100 by 50 mm. The circle of 400
    // units has a radius of 10 mm around (50, 25) and stays inside, so it does not move the
    // extents. The character \x03 ends the label.
    ASSERT_TRUE(loadDrawing(
        write("a.plt", "IN;SP2;PU0,0;PD4000,0,4000,2000;PU;PA2000,1000;CI400;LBKivra\x03;"), h, &error))
        << error.toStdString();
    EXPECT_TRUE(h.isMillimetres());
    Scene s = buildScene(h, SceneOptions{});
    EXPECT_EQ(s.items.size(), 3); // the pen run, the circle, the label
    EXPECT_NEAR(s.extents.left(), 0, 1e-6);
    EXPECT_NEAR(s.extents.right(), 100, 1e-6);
    EXPECT_NEAR(s.extents.top(), 0, 1e-6);
    EXPECT_NEAR(s.extents.bottom(), 50, 1e-6);
    EXPECT_EQ(QColor(s.items[0].color), aciColor(1)); // pen 2 is red

    const QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">\n"
        "<g transform=\"translate(10 10)\">\n"
        "<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"none\" stroke=\"red\"/>\n"
        "<circle cx=\"50\" cy=\"25\" r=\"10\" style=\"fill:#0000ff\"/>\n"
        "<path d=\"M 0 0 L 20 0 A 10 10 0 0 1 40 0\" stroke=\"black\" fill=\"none\"/>\n"
        "</g><text x=\"10\" y=\"90\" font-size=\"10\">Ölçek</text></svg>\n";
    for (const bool zipped : {false, true}) {
        QByteArray data = svg;
        if (zipped) {
            z_stream z{};
            // Adding 16 to the window bits makes zlib write a gzip wrapper, which is what an svgz
            // file is. The data is compressed in one call, so the 4096 bytes must hold the whole
            // result for Z_STREAM_END; total_out then cuts the buffer to its real length.
            ASSERT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
            QByteArray out(4096, '\0');
            z.next_in = reinterpret_cast<Bytef*>(data.data());
            z.avail_in = uInt(data.size());
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
            out.resize(int(z.total_out));
            deflateEnd(&z);
            data = out;
        }
        Drawing v;
        ASSERT_TRUE(loadDrawing(write(zipped ? "a.svgz" : "a.svg", data), v, &error)) << error.toStdString();
        const Scene vs = buildScene(v, SceneOptions{});
        EXPECT_EQ(count(vs, DrawItem::Fill), 1); // the circle's fill
        EXPECT_EQ(count(vs, DrawItem::Text), 1);
        EXPECT_EQ(count(vs, DrawItem::Lines), 3); // rectangle, circle outline, path
        // y runs upwards in the drawing: the rectangle from x 10..110 and y -60..-10.
        EXPECT_NEAR(vs.extents.left(), 10, 1e-6);
        EXPECT_NEAR(vs.extents.right(), 110, 1e-6);
        // The lowest y comes from the text, placed at 90 on the page and turned over to -90. At
        // the other end the path lies at page y 10 and its arc of radius 10 reaches page y 0.
        EXPECT_NEAR(vs.extents.top(), -90, 1e-6);
        EXPECT_NEAR(vs.extents.bottom(), -10 + 10, 1e-6); // the arc rises 10 above the path's line
    }

    // "B.DWG" gets no type from its capital extension, yet it must be refused with the same hint
    // at DXF as the other two.
    for (const char* name : {"a.dwg", "a.cgm", "B.DWG"}) {
        Drawing x;
        EXPECT_FALSE(loadDrawing(write(name, "AC1018 something"), x, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("DXF"))) << error.toStdString();
    }
    Drawing missing;
    EXPECT_FALSE(loadDrawing(dir.filePath(QStringLiteral("yok.dxf")), missing, &error));
    Drawing garbage;
    EXPECT_FALSE(loadDrawing(write("a.png", "not a picture"), garbage, &error));
}

TEST(CadDrawing, LoadingCanBeCancelled)
{
    QByteArray big = "  0\nSECTION\n  2\nENTITIES\n";
    // 20000 points make the reading long enough for progress to be reported several times.
    for (int i = 0; i < 20000; ++i)
        big += "  0\nPOINT\n  8\n0\n 10\n" + QByteArray::number(i) + "\n 20\n0\n";
    big += "  0\nENDSEC\n  0\nEOF\n";
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("buyuk.dxf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(big);
    f.close();
    int calls = 0;
    Drawing d;
    QString error;
    // The callback returns true twice and false on its third call, which has to stop the load and
    // leave a message containing "iptal".
    EXPECT_FALSE(loadDrawing(f.fileName(), d, &error, [&](int) { return ++calls < 3; }));
    EXPECT_TRUE(error.contains(QStringLiteral("iptal")));
    Drawing whole;
    int last = 0;
    // Without a cancel the percentage may not fall from one call to the next and must end at 100,
    // with every point read.
    ASSERT_TRUE(loadDrawing(f.fileName(), whole, &error, [&](int p) {
        EXPECT_GE(p, last);
        last = p;
        return true;
    }));
    EXPECT_EQ(last, 100);
    EXPECT_EQ(whole.entities.size(), 20000);
}

TEST(CadDrawing, PrintScalesFitThePageAndKeepTrueSize)
{
    // The smaller of the two ratios wins, so that both sides fit. For the first case 2000/100 is
    // 20 and 1000/100 is 10, giving 10; for the second 2000/400 is 5 and the height gives 10,
    // giving 5.
    EXPECT_DOUBLE_EQ(fitScale(QSizeF(2000, 1000), QSizeF(100, 100)), 10);
    EXPECT_DOUBLE_EQ(fitScale(QSizeF(2000, 1000), QSizeF(400, 100)), 5);
    Drawing mm;
    mm.type = DrawingType::Dxf;
    mm.insUnits = 4;
    // The factor is printer dots per drawing unit: about 23.62 for a millimetre at 600 dpi, and
    // 600 for an inch.
    EXPECT_DOUBLE_EQ(trueScaleFactor(mm, 600), 600 / 25.4);
    Drawing inch;
    inch.type = DrawingType::Dxf;
    inch.insUnits = 1;
    EXPECT_DOUBLE_EQ(trueScaleFactor(inch, 600), 600);
    Drawing unitlessMetric; // no units: the measurement system decides
    unitlessMetric.type = DrawingType::Dxf;
    EXPECT_DOUBLE_EQ(trueScaleFactor(unitlessMetric, 300), 300 / 25.4);
    Drawing picture;
    picture.picture = QImage(10, 10, QImage::Format_RGB32);
    picture.picture.setDotsPerMeterX(qRound(150 / 0.0254));
    // A picture of 150 dpi needs 600/150 = 4 dots per pixel. The resolution is stored as whole
    // dots per metre, 5906 instead of 5905.5, hence the tolerance.
    EXPECT_NEAR(trueScaleFactor(picture, 600), 4, 1e-3);

    // A 100 mm line drawn at true size on a 600 dpi page is 100/25.4 inches long.
    Drawing d;
    QString error;
    ASSERT_TRUE(readDxf(readAll(fixture("her-varlik.dxf")), d, &error));
    const Scene s = buildScene(d, SceneOptions{});
    const double f = trueScaleFactor(d, 600);
    const QTransform t = centredTransform(s.extents, QRectF(0, 0, 5000, 5000), f);
    // 100 mm come to about 2362 dots, well inside the page of 5000, so nothing has to be reduced.
    EXPECT_NEAR(t.mapRect(s.extents).width(), 100 / 25.4 * 600, 1e-6);
}

TEST(CadDrawing, ViewZoomsSnapsDrawsTheGridAndExportsWhatItShows)
{
    auto d = std::make_shared<Drawing>();
    QString error;
    ASSERT_TRUE(readDxf(readAll(fixture("her-varlik.dxf")), *d, &error));
    DrawingView v;
    v.resize(816, 416);
    v.setDrawing(d);
    const QRectF drawn = v.transform().mapRect(v.scene().extents);
    // 816 less 8 pixels on both sides is 800, and 416 gives 400. The drawing measures 100 by 50,
    // so width and height both ask for 8 pixels per unit.
    EXPECT_NEAR(drawn.width(), 800, 1e-6); // fitted within 8 pixels of margin
    const double fitted = v.zoom();
    v.zoomIn();
    EXPECT_DOUBLE_EQ(v.zoom(), 2 * fitted);
    v.zoomOut();
    v.zoomOut();
    EXPECT_DOUBLE_EQ(v.zoom(), fitted / 2);
    // The zoom went from fitted to double, back to fitted and then to half. Two steps back from
    // half lead through fitted to double.
    v.previous();
    v.previous();
    EXPECT_DOUBLE_EQ(v.zoom(), 2 * fitted);
    v.fitToView();
    // The cursor snaps to the drawing's points near it.
    QPointF snapped;
    const QPointF corner = v.transform().map(QPointF(100, 50));
    // The offset (3, 4) is 5 pixels from the corner, within the default reach. The second call
    // passes a reach of 3 at a place with no drawing point that near.
    ASSERT_TRUE(v.snapPoint(corner + QPointF(3, 4), &snapped));
    EXPECT_NEAR(snapped.x(), corner.x(), 1e-6);
    EXPECT_FALSE(v.snapPoint(v.transform().map(QPointF(90, 5)), &snapped, 3));
    // Grid: the drawn width over the columns.
    v.gridColumns = 8;
    const QVector<QLineF> grid = v.gridLines();
    ASSERT_GE(grid.size(), 2);
    EXPECT_NEAR(grid[1].x1() - grid[0].x1(), 100.0, 1e-6);
    v.gridColumns = 5000;
    EXPECT_NEAR(v.gridLines()[1].x1() - v.gridLines()[0].x1(), 1.0, 1e-9); // at least one pixel

    // The visible part as SVG: only items inside the view.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gorunen.svg"));
    // At four times the fitted zoom most of the drawing's area lies outside the view, so the
    // export must hold fewer elements than the scene's 17 items, but not none.
    v.setZoom(v.zoom() * 4);
    ASSERT_TRUE(writeSvg(path, v.scene(), v.transform(), v.size(), v.paintOptions()));
    const QByteArray out = readAll(path);
    EXPECT_TRUE(out.startsWith("<?xml"));
    const int shown =
        int(out.count("<polyline") + out.count("<polygon") + out.count("<text") + out.count("<circle"));
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 17);
    QImage img(v.size(), QImage::Format_RGB32);
    QPainter p(&img);
    v.paintVisible(p, QRectF(QPointF(0, 0), v.size()));
    // Painting is finished before the pixels are read. (408, 208) is the middle of the 816 by 416
    // view, and the corner lies in the empty margin.
    p.end();
    EXPECT_NE(img.pixel(408, 208), img.pixel(0, 0)); // something drawn in the middle
}
