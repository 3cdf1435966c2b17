// A DXF drawing of 50,000 entities (lines, polylines, circles, arcs, texts and block references on
// several layers): read from the file, drawn items made and the whole drawing painted into a view-sized
// picture. Prints each time and the total; exit code 2 when the total is above two seconds.
#include "platform/cad/DrawingView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

namespace
{
// Builds the DXF text in memory: header, layer table, one block, then the entities. The order of
// the g calls is the file's content, since each pair belongs to the last code 0 before it.
QByteArray ellibinVarlik()
{
    QByteArray d;
    // Reserves 8 MiB up front so that the many small appends do not keep reallocating the buffer.
    d.reserve(8 << 20);
    // Writes one DXF group, the code on one line and its value on the next: g(0, "LINE") gives "
    // 0" and then "LINE".
    auto g = [&](int code, const QByteArray& v) {
        d += QByteArray::number(code).rightJustified(3, ' ') + "\r\n" + v + "\r\n";
    };
    auto n = [](double x) { return QByteArray::number(x, 'f', 3); };
    g(0, "SECTION"), g(2, "HEADER"), g(9, "$INSUNITS"), g(70, "4"), g(0, "ENDSEC");
    g(0, "SECTION"), g(2, "TABLES"), g(0, "TABLE"), g(2, "LAYER");
    // Layers KAT0 to KAT7 get the colours 1 to 8. Odd layers have a line weight of 0.35 mm and
    // even ones the default weight, so both cases are drawn.
    for (int l = 0; l < 8; ++l)
        g(0, "LAYER"), g(2, "KAT" + QByteArray::number(l)), g(70, "0"), g(62, QByteArray::number(l + 1)),
            g(370, l % 2 ? "35" : "-3");
    g(0, "ENDTAB"), g(0, "ENDSEC");
    // The block is defined before the INSERT entities that name it. Its parts lie on layer 0,
    // which in DXF means they take on the layer of the insert.
    g(0, "SECTION"), g(2, "BLOCKS"), g(0, "BLOCK"), g(2, "VIDA"), g(10, "0"), g(20, "0");
    g(0, "CIRCLE"), g(8, "0"), g(10, "0"), g(20, "0"), g(40, "1.5");
    g(0, "LINE"), g(8, "0"), g(10, "-2"), g(20, "0"), g(11, "2"), g(21, "0");
    g(0, "ENDBLK"), g(0, "ENDSEC");
    g(0, "SECTION"), g(2, "ENTITIES");
    for (int i = 0; i < 50000; ++i) {
        // A grid of 250 columns and 200 rows, 8 units apart: entity 251 sits at x = 8, y = 8.
        const double x = (i % 250) * 8.0, y = (i / 250) * 8.0;
        const QByteArray kat = "KAT" + QByteArray::number(i % 8);
        switch (i % 6) {
        case 0:
            g(0, "LINE"), g(8, kat), g(10, n(x)), g(20, n(y)), g(11, n(x + 6)), g(21, n(y + 5));
            break;
        case 1:
            g(0, "LWPOLYLINE"), g(8, kat), g(90, "4"), g(70, "1");
            // The corners run (0,0), (6,0), (6,5), (0,5) from the cell's origin, and flag 70 = 1
            // closes the outline. The bulge of 0.4 on the first corner turns the bottom side into
            // an arc of about 87 degrees.
            for (int k = 0; k < 4; ++k)
                g(10, n(x + (k == 1 || k == 2 ? 6 : 0))), g(20, n(y + (k >= 2 ? 5 : 0))),
                    g(42, k == 0 ? "0.4" : "0");
            break;
        case 2:
            g(0, "CIRCLE"), g(8, kat), g(10, n(x + 3)), g(20, n(y + 3)), g(40, "2.5");
            break;
        case 3:
            g(0, "ARC"), g(8, kat), g(10, n(x + 3)), g(20, n(y + 3)), g(40, "3"), g(50, "15"), g(51, "250");
            break;
        case 4:
            g(0, "TEXT"), g(8, kat), g(10, n(x)), g(20, n(y)), g(40, "1.8"),
                g(1, "P-" + QByteArray::number(i));
            break;
        case 5:
            g(0, "INSERT"), g(8, kat), g(2, "VIDA"), g(10, n(x + 3)), g(20, n(y + 3)), g(41, "1"), g(42, "1");
            break;
        }
    }
    g(0, "ENDSEC"), g(0, "EOF");
    return d;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ellibin.dxf"));
    {
        // The inner scope closes the file, which flushes it to disk before loadDrawing opens the
        // same path.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(ellibinVarlik());
    }
    QElapsedTimer t;
    t.start();
    auto drawing = std::make_shared<kivra::cad::Drawing>();
    QString error;
    if (!kivra::cad::loadDrawing(path, *drawing, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const qint64 okuma = t.elapsed();
    kivra::cad::DrawingView view;
    view.resize(1600, 1000);
    view.setDrawing(drawing);
    // One timer runs throughout, so each stage is the elapsed time less the stages before it.
    const qint64 sahne = t.elapsed() - okuma;
    QImage image(view.size(), QImage::Format_RGB32);
    QPainter p(&image);
    view.paintVisible(p, QRectF(QPointF(0, 0), view.size()));
    // Ends painting before the last time is taken.
    p.end();
    const qint64 toplam = t.elapsed();
    std::printf("entities %d, drawn items %d\nread %lld ms, drawn items made %lld ms, painted %lld ms\n"
                "total %lld ms (limit 2000 ms)\n",
                int(drawing->entities.size()), int(view.scene().items.size()), okuma, sahne,
                toplam - okuma - sahne, toplam);
    return toplam > 2000 ? 2 : 0;
}
