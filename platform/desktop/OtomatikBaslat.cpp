/*
 * Manages starting at logon through one .desktop file per name in the user's autostart folder:
 * writing the file turns it on, deleting it turns it off, and its existence tells whether it is
 * on.
 */
#include "OtomatikBaslat.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace kivra::desktop
{

QString otomatikBaslatDosyasi(const QString& ad)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + ad + QStringLiteral(".desktop");
}

bool otomatikBaslatVar(const QString& ad)
{
    return QFile::exists(otomatikBaslatDosyasi(ad));
}

bool otomatikBaslatYaz(const QString& ad, const QString& program)
{
    const QString path = otomatikBaslatDosyasi(ad);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    // Exec quotes the path so spaces and quotes in it stay one argument.
    QString quoted = program;
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash added
    // for a quote would be doubled too. a"b becomes a\"b.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""));
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + ad +
                         QStringLiteral("\nExec=\"") + quoted +
                         QStringLiteral("\"\nX-GNOME-Autostart-enabled=true\n");
    f.write(text.toUtf8());
    // The entry appears under its real name only here, and an earlier failed write makes commit()
    // return false.
    return f.commit();
}

bool otomatikBaslatSil(const QString& ad)
{
    const QString path = otomatikBaslatDosyasi(ad);
    return !QFile::exists(path) || QFile::remove(path);
}

} // namespace kivra::desktop
