// A diagram of 500 blocks (every kind, with texts, links, gradients and pictures) and their connectors:
// load, draw and save, each timed; the whole must stay under half a second.
#include "platform/diagram/DiagramView.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <cstdio>

using namespace kivra::diagram;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // A small PNG made in memory, so the pictures need no file beside the program.
    QImage pic(32, 32, QImage::Format_RGB32);
    pic.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    pic.save(&buf, "PNG");

    DiagramScene source;
    BlockItem* previous = nullptr;
    for (int i = 0; i < 500; ++i) {
        const ShapeKind& k = shapeKinds()[i % shapeKinds().size()];
        // Blocks of 120 x 70 stand in 25 columns and 20 rows with 40 units between them; block 26
        // is at (160, 110).
        auto* b = source.addBlock(k.shape, QRectF((i % 25) * 160, (i / 25) * 110, 120, 70),
                                  QStringLiteral("Adım %1\n%2").arg(i).arg(k.caption));
        if (i % 10 == 0) b->link = QStringLiteral("DOK-%1").arg(i);
        if (i % 7 == 0) b->gradient = Gradient{Gradient::Vertical, Qt::white, Qt::cyan};
        if (i % 50 == 0) b->setPicture(png);
        // Each block is joined to the one before it, which makes a chain of 499 connectors.
        if (previous) source.addConnector(previous, b);
        previous = b;
    }
    // Building and saving the source is preparation; its bytes are the input of the timed load.
    const QByteArray bytes = source.save();

    QElapsedTimer total;
    total.start();
    QElapsedTimer t;
    t.start();
    DiagramScene scene;
    if (!scene.load(bytes)) return 1;
    // restart() returns the time so far and begins the next lap, while total runs on across all
    // three.
    const qint64 load = t.restart();
    DiagramView view(&scene);
    view.resize(1280, 900);
    // Brings the whole diagram into view so that the render has all the blocks to paint.
    view.fitToWindow();
    QImage screen(1280, 900, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&screen);
        view.render(&p);
    }
    const qint64 draw = t.restart();
    const QByteArray again = scene.save();
    const qint64 save = t.restart();
    const qint64 all = total.elapsed();
    std::printf("500-shape diagram (%d blocks, %d connectors, %lld bytes): load %lld ms, draw %lld ms, "
                "save %lld ms, total %lld ms (limit 500 ms)\n",
                int(scene.blocks().size()), int(scene.connectors().size()), qlonglong(bytes.size()), load,
                draw, save, all);
    // Saving what was loaded must give the same bytes. This is tested before the time limit, so a
    // fast run that changes the content still fails, with exit code 1 and not 2.
    if (again != bytes) {
        std::printf("saved bytes differ from the loaded ones\n");
        return 1;
    }
    return all < 500 ? 0 : 2;
}
