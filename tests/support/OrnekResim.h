#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

// A plain picture of one colour, as PNG bytes.
inline QByteArray png(QColor renk, QSize boyut = QSize(40, 20), QImage::Format bicim = QImage::Format_RGB32)
{
    QImage im(boyut, bicim);
    im.fill(renk);
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    im.save(&b, "PNG");
    return veri;
}
