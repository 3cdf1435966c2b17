#pragma once
#include <QString>

namespace kivra::desktop
{

// Programs started at the user's logon: entries of the desktop's autostart folder.
QString otomatikBaslatDosyasi(const QString& ad);
bool otomatikBaslatVar(const QString& ad);
// Writes the entry that starts `program`; false when the folder cannot be written.
bool otomatikBaslatYaz(const QString& ad, const QString& program);
// Removes the entry; true when none is left.
bool otomatikBaslatSil(const QString& ad);

} // namespace kivra::desktop
