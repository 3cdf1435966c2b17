#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>

// A PDF of A4 pages, each filled with a colour of its own and titled "Sayfa N", for tests that must tell
// the pages apart after rendering or printing.
QByteArray ornekPdf(int sayfaSayisi);
QColor ornekPdfRengi(int sayfa);
// The colour in the middle of a rendered page.
QColor ortaRenk(const QImage& sayfa);
// Are two colours the same within a rendering's rounding?
bool yakinRenk(const QColor& a, const QColor& b);
