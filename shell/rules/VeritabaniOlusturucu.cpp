#include "VeritabaniOlusturucu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

#include <cstdio>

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

QString olustur(const kivra::db::ConnectionSettings& hedef, Tur tur)
{
    // A local database is built under a temporary name and moved into place only when complete, so a
    // crash in the middle never leaves a half-built file where the program looks for a good one.
    const bool yerel = !kivra::db::isServerPath(hedef.path);
    kivra::db::ConnectionSettings ayarlar = hedef;
    if (yerel) {
        QDir().mkpath(QFileInfo(hedef.path).absolutePath());
        ayarlar.path = hedef.path + QStringLiteral(".yapiliyor");
        QFile::remove(ayarlar.path); // left by a run that did not finish
    }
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
    if (!yerel) return error;
    if (!error.isEmpty()) {
        QFile::remove(ayarlar.path);
        return error;
    }
    // The move is atomic: the file at the real name is either absent or whole.
    if (std::rename(QFile::encodeName(ayarlar.path).constData(), QFile::encodeName(hedef.path).constData()) !=
        0) {
        QFile::remove(ayarlar.path);
        return QStringLiteral("Yeni veritabanı yerine taşınamadı: ") + hedef.path;
    }
    return {};
}

bool yarimKalmis(const QString& path)
{
    // An empty file is what a crash between creating the file and writing its first page leaves.
    const QFileInfo f(path);
    return f.exists() && f.isFile() && f.size() == 0;
}

} // namespace VeritabaniOlusturucu
