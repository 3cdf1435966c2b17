#pragma once
#include <QColor>
#include <QList>
#include <QString>

// Writes a small Motion-JPEG AVI clip: one frame per colour, each filling the picture, at `fps` frames a
// second. False when the file cannot be written.
bool ornekVideoYaz(const QString& dosya, const QList<QColor>& kareler, int genislik = 64, int yukseklik = 48,
                   int fps = 10);
