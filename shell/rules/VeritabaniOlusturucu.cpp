#include "VeritabaniOlusturucu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

namespace VeritabaniOlusturucu
{

QStringList scriptler(Tur tur)
{
    // The shared conventions first, then the database's own scripts, each folder in name order.
    QStringList files;
    for (const QString& folder :
         {QStringLiteral(":/database/common"),
          tur == Tur::Sirket ? QStringLiteral(":/database/company") : QStringLiteral(":/database/config")})
        for (const QString& f : QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            files << folder + QLatin1Char('/') + f;
    return files;
}

QString olustur(const kivra::db::ConnectionSettings& ayarlar, Tur tur)
{
    if (!kivra::db::isServerPath(ayarlar.path)) QDir().mkpath(QFileInfo(ayarlar.path).absolutePath());
    if (QString e = kivra::db::createDatabase(ayarlar); !e.isEmpty()) return e;
    // Built without waiting for the disk after every statement; synchronous writes go on at the end.
    kivra::db::setForcedWrites(ayarlar, false);
    const QString connection = QStringLiteral("kivra-olustur-") + ayarlar.path;
    QString error;
    {
        QSqlDatabase db = kivra::db::openConnection(connection, ayarlar);
        if (!db.isOpen()) error = db.lastError().text();
        for (const QString& script : scriptler(tur)) {
            if (!error.isEmpty()) break;
            QFile file(script);
            if (!file.open(QIODevice::ReadOnly)) {
                error = script + QStringLiteral(" okunamadı.");
                break;
            }
            error = kivra::db::runScript(db, QString::fromUtf8(file.readAll()));
            if (!error.isEmpty()) error = QFileInfo(script).fileName() + QStringLiteral(": ") + error;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (error.isEmpty()) error = kivra::db::setForcedWrites(ayarlar, true);
    if (!error.isEmpty() && !kivra::db::isServerPath(ayarlar.path))
        QFile::remove(ayarlar.path); // a half-built database would be taken for a good one next time
    return error;
}

} // namespace VeritabaniOlusturucu
