#pragma once
#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace kivra::ribbon
{

// Colours of one ribbon colour scheme.
struct RenkSemasi {
    QString ad;
    QColor vurgu;      // quick-access strip, selected tab line, focus
    QColor sekmeZemin; // tab row
    QColor sayfaUst;   // page gradient
    QColor sayfaAlt;
    QColor grupCizgi; // group separators and frames
    QColor yazi;      // captions on the page
    QColor vurguYazi; // text on the accent colour
    QColor uzerinde;  // hovered button
    QColor basili;    // pressed button
    QColor zemin;     // window background below the ribbon
    bool koyu = false;
};

// The named colour schemes; an unknown name gives "Blue".
RenkSemasi renkSemasi(const QString& name);
// The scheme as a palette for the widgets of a window.
QPalette palet(const RenkSemasi& scheme);
QStringList renkSemasiAdlari();

// Style sheet of a named skin for group boxes ("QGroupBox") or page controls ("QTabWidget");
// an empty or unknown name gives no style.
QString kaplamaStili(const QString& skinName, const QString& target);
QStringList kaplamaAdlari();

// Style sheet of a numbered toolbar style (0..10); an unknown number gives an empty text.
QString cubukStili(int styleNumber);
QString cubukStilAdi(int styleNumber);

} // namespace kivra::ribbon
