#pragma once
#include <QColor>
#include <QIcon>
#include <QString>

// The picture of a ribbon button or menu entry, chosen by what its caption means from the program's
// icon theme; a tile with the caption's initials only when the theme has nothing for it.
QString seritSimgeAdi(const QString& baslik);
QIcon seritSimgesi(const QString& baslik, const QColor& renk);
