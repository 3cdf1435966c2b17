/*
 * Prepares, starts and stops one Firebird server process per test binary. ortak makes a single
 * attempt, in which baslat checks the installation, lays out a private folder, writes the
 * configuration, creates the security database with isql, forks the server and then polls its
 * port. An empty string from baslat means success; other text is the reason handed to the test.
 * Afterwards sirketKopyasi puts a database file in the folder and ayarlar gives the settings to
 * reach it by the same name. The destructor ends the process and deletes the folder.
 */
#include "OzelSunucu.h"

#include "TestDb.h"

#include "platform/db/EngineFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const char kServer[] = "/usr/sbin/firebird";
// The server's own administrator, with a password made for this run in its own security database.
const char kUser[] = "SYSDBA";

QString motorKoku()
{
    for (const char* r : {"/usr/lib/x86_64-linux-gnu/firebird/3.0", "/usr/lib/aarch64-linux-gnu/firebird/3.0",
                          "/usr/lib/firebird/3.0"})
        if (QFileInfo::exists(QString::fromLatin1(r) + QStringLiteral("/plugins/libEngine12.so")))
            return QString::fromLatin1(r);
    return {};
}

// Listening on port 0 makes the system choose; s closes on return, which frees the port for the
// server. A result of 0 means no port was found.
int bosPort()
{
    QTcpServer s;
    return s.listen(QHostAddress::LocalHost, 0) ? s.serverPort() : 0;
}
} // namespace

OzelSunucu* OzelSunucu::ortak(QString* neden)
{
    static std::unique_ptr<OzelSunucu> sunucu;
    static QString hata;
    static bool denendi = false;
    if (!denendi) {
        // Set before the attempt, so a failed start is not repeated for each test: later calls
        // return nullptr with the same reason.
        denendi = true;
        sunucu.reset(new OzelSunucu);
        hata = sunucu->baslat();
        // Runs the destructor, which also clears up a half-made start.
        if (!hata.isEmpty()) sunucu.reset();
    }
    if (neden) *neden = hata;
    return sunucu.get();
}

QString OzelSunucu::baslat()
{
    const QString root = motorKoku();
    // OZEL_SUNUCU_AL looks for "kurulu değil" in this text to skip the test; the other reasons
    // make it fail.
    if (!QFileInfo::exists(QString::fromLatin1(kServer)) || root.isEmpty())
        return QStringLiteral("Firebird sunucusu kurulu değil (firebird3.0-server)");
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty()) return QStringLiteral("isql-fb yok (firebird3.0-utils)");

    // The process id keeps test binaries running side by side apart; a folder left under the same
    // id is removed first.
    klasor_ = QDir::tempPath() + QStringLiteral("/kivra-sunucu-") + QString::number(::getpid());
    QDir(klasor_).removeRecursively();
    const QString conf = klasor_ + QStringLiteral("/conf");
    for (const QString& d : {conf, klasor_ + QStringLiteral("/lock"), klasor_ + QStringLiteral("/db")})
        QDir().mkpath(d);
    if (!kivra::db::copyEngineIntl(root, conf)) return QStringLiteral("karakter seti modülü kopyalanamadı");
    for (const char* name : {"plugins", "UDF", "firebird.msg", "plugins.conf"})
        if (QFileInfo::exists(root + QLatin1Char('/') + QLatin1String(name)))
            QFile::link(root + QLatin1Char('/') + QLatin1String(name),
                        conf + QLatin1Char('/') + QLatin1String(name));
    QFile(conf + QStringLiteral("/databases.conf")).open(QIODevice::WriteOnly);
    port_ = bosPort();
    if (!port_) return QStringLiteral("boş port bulunamadı");
    const QString guvenlik = klasor_ + QStringLiteral("/security3.fdb");
    {
        QFile f(conf + QStringLiteral("/firebird.conf"));
        if (!f.open(QIODevice::WriteOnly)) return QStringLiteral("yapılandırma yazılamadı");
        // The first arg call fills both places of %1, the second fills %2 and %3.
        f.write(
            QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %2\n"
                           "ServerMode = Super\nAuthServer = Srp\nUserManager = Srp\nWireCrypt = Enabled\n"
                           "IpcName = kivra_test_%1\nDatabaseAccess = Restrict %3\n")
                .arg(port_)
                .arg(guvenlik, klasor_ + QStringLiteral("/db"))
                .toUtf8());
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), conf);
    env.insert(QStringLiteral("FIREBIRD_LOCK"), klasor_ + QStringLiteral("/lock"));
    env.insert(QStringLiteral("FIREBIRD_TMP"), klasor_);

    // The security database and the fixture's user, made with the embedded engine of isql.
    parola_ = QString::number(QRandomGenerator::system()->generate64(), 36);
    QString script = QStringLiteral("CREATE DATABASE '%1' DEFAULT CHARACTER SET UTF8;\n").arg(guvenlik);
    // In base 36 the password has only digits and letters, so it needs no escaping between the
    // quotes.
    script += QStringLiteral("COMMIT;\nCREATE USER %1 PASSWORD '%2' USING PLUGIN Srp;\nCOMMIT;\n")
                  .arg(QLatin1String(kUser), parola_);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(isql, {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    p.write(script.toUtf8());
    // End of input makes isql finish; without it the wait below would run to its limit.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("güvenlik veritabanı kurulamadı: ") +
               QString::fromUtf8(p.readAllStandardError());

    // The server runs as a child that dies with this process; everything it needs is prepared before the
    // fork.
    const QByteArray fb = "FIREBIRD=" + QFile::encodeName(conf),
                     lock = "FIREBIRD_LOCK=" + QFile::encodeName(klasor_ + QStringLiteral("/lock")),
                     tmp = "FIREBIRD_TMP=" + QFile::encodeName(klasor_);
    char* const ortam[] = {const_cast<char*>(fb.constData()), const_cast<char*>(lock.constData()),
                           const_cast<char*>(tmp.constData()), nullptr};
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    // The child asks to be killed with its parent and then compares parent ids: had the parent
    // died before prctl, no signal would come, so the child exits by itself.
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(1);
        ::execle(kServer, kServer, static_cast<char*>(nullptr), ortam);
        ::_exit(127);
    }
    if (pid < 0) return QStringLiteral("sunucu başlatılamadı");
    pid_ = pid;
    // A refused connection fails at once, so the server gets about ten seconds at least to start
    // listening, and about twenty at most.
    for (int i = 0; i < 100; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(port_));
        if (s.waitForConnected(100)) return {};
        QThread::msleep(100);
    }
    return QStringLiteral("sunucu %1 portunda yanıt vermedi").arg(port_);
}

OzelSunucu::~OzelSunucu()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        // Allows 50 * 100 ms = 5 seconds for an orderly stop. Once the loop has reaped the child,
        // the next waitpid returns -1 rather than 0 and SIGKILL is skipped.
        for (int i = 0; i < 50 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i)
            QThread::msleep(100);
        if (::waitpid(pid_, &status, WNOHANG) == 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
    }
    if (!klasor_.isEmpty()) QDir(klasor_).removeRecursively();
}

kivra::db::ConnectionSettings OzelSunucu::ayarlar(const QString& ad) const
{
    kivra::db::ConnectionSettings s;
    s.path = QStringLiteral("127.0.0.1/%1:%2/db/%3").arg(port_).arg(klasor_, ad);
    s.user = QString::fromLatin1(kUser);
    s.password = parola_;
    return s;
}

QString OzelSunucu::sirketKopyasi(const QString& ad, QString* hata)
{
    // The company database the other tests use, copied into the server's folder.
    const QString hedef = klasor_ + QStringLiteral("/db/") + ad;
    if (!testdb::kopyala(VeritabaniOlusturucu::Tur::Sirket, hedef)) {
        *hata = QStringLiteral("kopyalanamadı: ") + hedef;
        return {};
    }
    return hedef;
}
