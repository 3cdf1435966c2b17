#include "VeritabaniOlusturucu.h"

#include "platform/db/Engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace VeritabaniOlusturucu
{

namespace
{
// Created as the last step of a build: a database without it was never finished.
const QString kTamam = QStringLiteral("KIVRA_KURULUM_TAMAM");
} // namespace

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
        if (error.isEmpty()) error = kivra::db::runScript(db, QStringLiteral("CREATE SEQUENCE ") + kTamam);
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

bool yarimKalmis(const kivra::db::ConnectionSettings& ayarlar)
{
    // An empty file is what a crash between creating the file and writing its first page leaves. Earlier
    // versions built in place with synchronous writes off and switched them on as the very last step, so
    // a local file still without them was cut short in the middle of its build.
    if (kivra::db::isServerPath(ayarlar.path)) {
        if (kivra::db::forcedWrites(ayarlar) != 0) return false; // not there, or finished
        const QString baglanti = QStringLiteral("kivra-yarim-") + ayarlar.path;
        bool isaretli = true;
        {
            QSqlDatabase db = kivra::db::openConnection(baglanti, ayarlar);
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"));
            q.addBindValue(kTamam);
            if (db.isOpen() && q.exec() && q.next()) isaretli = q.value(0).toInt() > 0;
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(baglanti);
        return !isaretli;
    }
    const QFileInfo f(ayarlar.path);
    if (!f.exists() || !f.isFile()) return false;
    return f.size() == 0 || kivra::db::forcedWrites(ayarlar) == 0;
}

QString sunucuHatasi(const QString& path, const QString& sunucuMetni)
{
    const QString klasor = path.mid(path.indexOf(QLatin1Char(':')) + 1).section(QLatin1Char('/'), 0, -2);
    const auto has = [&](const char* pattern) {
        return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption)
            .match(sunucuMetni)
            .hasMatch();
    };
    if (has("No such file or directory"))
        return QStringLiteral(
                   "Sunucuda veritabanı klasörü yok: %1\nBu klasörü sunucuda oluşturun ve Firebird "
                   "sunucusunun (firebird kullanıcısı) yazabileceği biçimde yetkilendirin.")
            .arg(klasor);
    if (has("Permission denied"))
        return QStringLiteral("Firebird sunucusu veritabanı klasörüne yazamıyor: %1\nKlasörü firebird "
                              "kullanıcısının yazabileceği biçimde yetkilendirin.")
            .arg(klasor);
    if (has("is denied by server administrator|Access to database|not allowed by server configuration"))
        return QStringLiteral(
                   "Sunucunun ayarları bu klasörde veritabanına izin vermiyor (DatabaseAccess): %1")
            .arg(klasor);
    if (has("no permission for CREATE|CREATE DATABASE.*permission|permission.*CREATE DATABASE"))
        return QStringLiteral(
            "Veritabanı kullanıcısının sunucuda veritabanı oluşturma yetkisi yok: kullanıcıyı "
            "ADMIN ROLE ile tanımlayın ve ayarlarda Rol = RDB$ADMIN yazın.");
    if (has("user name and password are not defined|password.*not defined"))
        return QStringLiteral("Kullanıcı adı veya parola sunucuda tanımlı değil.");
    if (has("Unable to complete network request|Failed to establish a connection|Connection refused"))
        return QStringLiteral("Veritabanı sunucusuna ulaşılamadı: %1")
            .arg(path.section(QLatin1Char(':'), 0, 0));
    return QStringLiteral("Sunucuda veritabanı oluşturulamadı: %1").arg(path);
}

QString kenaraAl(const kivra::db::ConnectionSettings& ayarlar)
{
    if (kivra::db::isServerPath(ayarlar.path))
        return kivra::db::dropDatabase(ayarlar).isEmpty() ? QStringLiteral("-") : QString();
    const QString& path = ayarlar.path;
    if (QFileInfo(path).size() == 0) return QFile::remove(path) ? QStringLiteral("-") : QString();
    // What was written into the file is kept under a name of its own, never deleted.
    QString yeni = path + QStringLiteral(".yarim");
    for (int n = 2; QFile::exists(yeni); ++n)
        yeni = path + QStringLiteral(".yarim") + QString::number(n);
    return QFile::rename(path, yeni) ? yeni : QString();
}

} // namespace VeritabaniOlusturucu
