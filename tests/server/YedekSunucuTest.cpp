/*
 * Backs up a database through the Firebird server while a connection keeps it open, restores the
 * backup with gbak and compares the rows of both. The connection named canli has to live until the
 * end: it keeps the database in use during the backup and later supplies the expected rows.
 */
#include "tests/support/OzelSunucu.h"
#include "tests/support/TestDb.h"

#include "platform/db/DatabaseBackup.h"
#include "shell/rules/Yedekleme.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace
{

// Joins the units into one text such as "AD=;ŞİŞE=Cam", sorted by code so that two databases can
// be compared. A failed query gives an empty text.
QString satirlar(QSqlDatabase db)
{
    QStringList l;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT BIRIM, BIRIMTANIMI FROM STOKBIRIMLERI ORDER BY BIRIM"));
    while (q.next())
        l << q.value(0).toString() + u'=' + q.value(1).toString();
    return l.join(u';');
}

} // namespace

// A database that the server holds open is backed up through the server's services; the password travels
// in the service request only.
TEST(YedekSunucuTest, ADatabaseHeldByTheServerIsBackedUpThroughItAndRestoresToTheSameRows)
{
    OzelSunucu* sunucu = nullptr;
    OZEL_SUNUCU_AL(sunucu);
    QString hata;
    const QString yol = sunucu->sirketKopyasi(QStringLiteral("YEDEK.FDB"), &hata);
    ASSERT_FALSE(yol.isEmpty()) << hata.toStdString();
    const kivra::db::ConnectionSettings ayarlar = sunucu->ayarlar(QStringLiteral("YEDEK.FDB"));
    {
        // Only the local handle ends with this block; the named connection stays registered and
        // open.
        QSqlDatabase db = kivra::db::openConnection(QStringLiteral("canli"), ayarlar);
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("INSERT INTO STOKBIRIMLERI (BIRIM, BIRIMTANIMI) VALUES ('ŞİŞE', 'Cam')")));
    }

    QTemporaryDir tmp;
    const QString fbk = tmp.filePath(QStringLiteral("YEDEK.fbk"));
    {
        // The block closes the file, so its contents are written out before gbak reads it.
        QFile cikti(fbk);
        ASSERT_TRUE(cikti.open(QIODevice::WriteOnly));
        const auto r = kivra::db::backupDatabase(ayarlar, cikti);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
    }
    // A wrong password is refused by the server, and the text does not carry the password.
    {
        kivra::db::ConnectionSettings yanlis = ayarlar;
        yanlis.password = QStringLiteral("yanlis-parola-123");
        QFile cikti(tmp.filePath(QStringLiteral("yanlis.fbk")));
        ASSERT_TRUE(cikti.open(QIODevice::WriteOnly));
        const auto r = kivra::db::backupDatabase(yanlis, cikti);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_FALSE(r.error.contains(yanlis.password));
    }

    const QString geri = tmp.filePath(QStringLiteral("GERI.FDB"));
    QProcess gbak;
    // Merging the channels brings gbak's error output into the text shown when the exit code is
    // not 0.
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    gbak.start(QStringLiteral("gbak"), {QStringLiteral("-c"), fbk, geri});
    ASSERT_TRUE(gbak.waitForFinished(120000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAll().toStdString();
    kivra::db::ConnectionSettings yerel;
    yerel.path = geri;
    {
        QSqlDatabase g = kivra::db::openConnection(QStringLiteral("geri"), yerel);
        ASSERT_TRUE(g.isOpen()) << g.lastError().text().toStdString();
        const QString beklenen = satirlar(QSqlDatabase::database(QStringLiteral("canli")));
        // Checked before the comparison, since two failed reads would give two equal empty texts.
        EXPECT_TRUE(beklenen.contains(QStringLiteral("ŞİŞE=Cam")));
        EXPECT_EQ(satirlar(g), beklenen);
        g.close();
    }
    // The argument false fetches the connection without opening it again. The connections can be
    // removed here because the handles and queries that used them ended with their blocks.
    QSqlDatabase::database(QStringLiteral("canli"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("geri"));
    QSqlDatabase::removeDatabase(QStringLiteral("canli"));
}
