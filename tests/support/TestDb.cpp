/*
 * Gives each test fresh databases without building them each time, and reports writes made outside
 * a unit of work. kopyala builds a template once per state of the scripts and copies it for the
 * caller; DbTest::SetUp calls it twice, then connects the data module to the copies. sql and deger
 * work on that module's company connection, while ikiIstasyon opens two more to the same database
 * to let transactions collide.
 */
#include "TestDb.h"
#include "BirimDenetimi.h"

#include "platform/db/Connection.h"
#include "platform/db/TransactionScope.h"
#include "platform/security/GizliDepo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QSqlQuery>
#include <atomic>
#include <thread>

namespace testdb
{

// The failure is non-fatal, so the test runs on and can report further stray writes.
void birimDisiYazmaHatadir()
{
    kivra::db::setStrayWriteWatcher([](const QString& connection, const QString& sql) {
        ADD_FAILURE() << "write outside a unit of work on " << connection.toStdString() << ": "
                      << sql.simplified().toStdString();
    });
}

BirimDisiYazmaSerbest::BirimDisiYazmaSerbest()
{
    kivra::db::setStrayWriteWatcher({});
}

// Reinstalls the failing watcher whatever was set before, so the end of a nested object also ends
// the outer one's exemption.
BirimDisiYazmaSerbest::~BirimDisiYazmaSerbest()
{
    birimDisiYazmaHatadir();
}

bool kopyala(VeritabaniOlusturucu::Tur tur, const QString& target)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Path and content of every script go into the hash, so an edited script gives a new template
    // name and with it a new build.
    for (const QString& script : VeritabaniOlusturucu::scriptler(tur)) {
        QFile f(script);
        f.open(QIODevice::ReadOnly);
        hash.addData(script.toUtf8());
        hash.addData(f.readAll());
    }
    const QString cache = QStringLiteral(KIVRA_TEST_CACHE);
    QDir().mkpath(cache);
    const QString name =
        (tur == VeritabaniOlusturucu::Tur::Sirket ? QStringLiteral("company-") : QStringLiteral("config-")) +
        QString::fromLatin1(hash.result().toHex().left(16));
    const QString templatePath = cache + QLatin1Char('/') + name + QStringLiteral(".fdb");
    {
        // Test binaries run side by side: one builds the template, the others wait for it.
        QLockFile lock(cache + QLatin1Char('/') + name + QStringLiteral(".lock"));
        // Zero turns off expiry by age, so a long build is not taken for an abandoned lock.
        lock.setStaleLockTime(0);
        lock.lock();
        if (!QFile::exists(templatePath)) {
            // Built under another name and renamed at the end, so that the presence of
            // templatePath stands for a finished build; the remains of an interrupted one are
            // deleted first.
            const QString building = templatePath + QStringLiteral(".new");
            QFile::remove(building);
            kivra::db::ConnectionSettings s;
            s.path = building;
            const QString error = VeritabaniOlusturucu::olustur(s, tur);
            if (!error.isEmpty()) {
                ADD_FAILURE() << "database could not be built: " << error.toStdString();
                return false;
            }
            QFile::rename(building, templatePath);
        }
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy does not overwrite an existing file.
    QFile::remove(target);
    if (!QFile::copy(templatePath, target)) return false;
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

} // namespace testdb

void DbTest::SetUp()
{
    ASSERT_TRUE(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/.config")).toUtf8());
    // QSettings reads the folder once per process: point it at this test's home.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       home_.path() + QStringLiteral("/.config"));
    auto ui = std::make_unique<TestUi>();
    // The object is handed over on the next line, so the tests' pointer to it is taken first.
    ui_ = ui.get();
    dmo_ = std::make_unique<TDmo>(std::move(ui));
    // Secrets stay in memory; windows run as the super-user unless a test logs in someone else.
    dmo_->setGizliDepo(std::make_unique<kivra::security::BellekDepo>());
    dmo_->Oturum.SuperKullanici = 1;
    // Ending the program is recorded, not done: the process runs the next tests.
    dmo_->programiBitir = [this](int kod) {
        ui_->gosterilenler << QStringLiteral("program biter: %1").arg(kod);
    };
    ASSERT_TRUE(testdb::kopyala(VeritabaniOlusturucu::Tur::Sirket, sirketYolu()));
    ASSERT_TRUE(testdb::kopyala(VeritabaniOlusturucu::Tur::Config, configYolu()));
    dmo_->Oturum.BelgelerYolu = home_.path() + QStringLiteral("/Documents/");
    dmo_->pDataAyarlari.path = sirketYolu();
    dmo_->pConfigAyarlari.path = configYolu();
    ASSERT_TRUE(dmo_->pDataBaglan()) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(dmo_->pConfigBaglan()) << ui_->gosterilenler.join(QLatin1Char('\n')).toStdString();
    dmo_->dtFrmPos->open();
    dmo_->dtICParametre->open();
}

void DbTest::TearDown()
{
    dmo_.reset();
}

// The assertion leaves only this function; the calling test goes on.
void DbTest::sql(const QString& statement)
{
    QSqlQuery q(dmo_->pData());
    ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
}

QVariant DbTest::deger(const QString& query)
{
    QSqlQuery q(dmo_->pData());
    // A query without rows fails the test too, and the caller then gets an invalid QVariant.
    if (!q.exec(query) || !q.next()) {
        ADD_FAILURE() << query.toStdString() << ": " << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0);
}

void DbTest::ikiIstasyon(const std::function<void(QSqlDatabase)>& birinci,
                         const std::function<void(QSqlDatabase)>& ikinci)
{
    {
        auto a = kivra::db::openConnection(QStringLiteral("istasyonA"), dmo_->pDataAyarlari);
        ASSERT_TRUE(a.isOpen());
        ASSERT_TRUE(a.transaction());
        birinci(a);
        std::atomic<bool> bagli{false};
        std::thread b([&] {
            {
                // Opened on this thread because a Qt SQL connection may be used only by the thread
                // that made it; the inner block drops the handle before removeDatabase.
                auto db = kivra::db::openConnection(QStringLiteral("istasyonB"), dmo_->pDataAyarlari);
                bagli = true;
                ikinci(db);
                kivra::db::closeConnection(db.connectionName());
            }
            QSqlDatabase::removeDatabase(QStringLiteral("istasyonB"));
        });
        // The second workstation's work must meet the first's open transaction: its connection (the slow
        // part on a busy machine) is made first, then it gets a moment to reach the lock.
        const auto sinir = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!bagli && std::chrono::steady_clock::now() < sinir)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Checked only after the join: a fatal assertion here would return while b is still
        // joinable, and destroying such a thread ends the process.
        const bool kaydedildi = a.commit();
        b.join();
        ASSERT_TRUE(kaydedildi);
        kivra::db::closeConnection(a.connectionName());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("istasyonA"));
}
