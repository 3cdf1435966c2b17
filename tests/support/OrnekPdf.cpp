/*
 * Builds PDFs in memory whose pages differ by fill colour, and supplies the sampling and
 * comparison with which a test recognises a rendered page.
 */
#include "OrnekPdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

QColor ornekPdfRengi(int sayfa)
{
    static const QColor renkler[] = {QColor(200, 40, 40),  QColor(40, 160, 40),  QColor(40, 60, 200),
                                     QColor(220, 180, 30), QColor(150, 40, 170), QColor(30, 170, 170)};
    // Pages count from 1: page 1 takes entry 0, and page 7 gives 6 % 6 = 0, the first colour
    // again.
    return renkler[(sayfa - 1) % 6];
}

QByteArray ornekPdf(int sayfaSayisi)
{
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    QPdfWriter yazici(&b);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    yazici.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dots per inch one painter unit is one point.
    yazici.setResolution(72);
    QPainter p(&yazici);
    for (int i = 1; i <= sayfaSayisi; ++i) {
        if (i > 1) yazici.newPage();
        const QRect alan(0, 0, yazici.width(), yazici.height());
        p.fillRect(alan, ornekPdfRengi(i));
        QFont f = p.font();
        f.setPointSize(40);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(alan.adjusted(20, 20, -20, -20), Qt::AlignTop | Qt::AlignLeft,
                   QStringLiteral("Sayfa %1").arg(i));
    }
    // Finishes the document; before this, veri does not hold a complete PDF.
    p.end();
    return veri;
}

QColor ortaRenk(const QImage& sayfa)
{
    if (sayfa.isNull()) return {};
    return sayfa.pixelColor(sayfa.width() / 2, sayfa.height() / 2);
}

bool yakinRenk(const QColor& a, const QColor& b)
{
    // A difference of 11 in a channel passes, 12 does not.
    return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) < 12 &&
           std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12;
}
