// SIGTERM and SIGINT end the real program in order, at any moment of its start.
#include "tests/support/TestDb.h"

#include "platform/db/Engine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{

// A home folder where the program finds its company and configuration databases ready.
struct ProgramEvi {
    QTemporaryDir ev;

    bool hazirla(const QString& baglanti = QStringLiteral("YEREL"))
    {
        const QString kok = ev.path() + QStringLiteral("/RIDARi7");
        if (!testdb::kopyala(VeritabaniOlusturucu::Tur::Sirket,
                             kok + QStringLiteral("/DATA/VIDODIDED/KIVRA_DATA_TARVO.FDB")) ||
            !testdb::kopyala(VeritabaniOlusturucu::Tur::Config, kok + QStringLiteral("/CONFIG.FDB")))
            return false;
        QDir().mkpath(ev.path() + QStringLiteral("/Documents"));
        QSettings ini(ev.path() + QStringLiteral("/Documents/Norva.ini"), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Norva"));
        ini.setValue(QStringLiteral("YEREL"), kok);
        ini.setValue(QStringLiteral("SONBAGLANTI"), baglanti);
        return true;
    }

    void baslat(QProcess& p) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), ev.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ev.path() + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), ev.path() + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), ev.path() + QStringLiteral("/Documents"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral(KIVRA_PROGRAM), {});
    }
};

// Sends `sinyal` `gecikme` ms after the start; the milliseconds until the process ended, -1 when it
// was still running 2 s after the signal.
qint64 sinyalleBitir(const ProgramEvi& ev, int sinyal, int gecikme, QString* cikti)
{
    QProcess p;
    ev.baslat(p);
    if (!p.waitForStarted(5000)) return -2;
    QThread::msleep(gecikme);
    QElapsedTimer sure;
    sure.start();
    ::kill(pid_t(p.processId()), sinyal);
    const bool bitti = p.waitForFinished(2000);
    const qint64 ms = sure.elapsed();
    *cikti = QString::fromLocal8Bit(p.readAll());
    if (!bitti) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    return ms;
}

class SinyalTest : public ::testing::TestWithParam<int>
{
};

} // namespace

// Start-up, engine start, the login window and a message shown at start: every moment ends within 2 s.
TEST_P(SinyalTest, ProgramEndsInOrderWithinTwoSecondsAtAnyMomentOfItsStart)
{
    const int sinyal = GetParam();
    ProgramEvi evim, bozuk;
    ASSERT_TRUE(evim.hazirla());
    // An unknown connection type: the start shows a message (a modal box) before the login window.
    ASSERT_TRUE(bozuk.hazirla(QStringLiteral("BILINMEZ")));
    struct Durum {
        const ProgramEvi* ev;
        QList<int> anlar;
    };
    const Durum durumlar[] = {
        {&evim, {0, 5, 20, 50, 100, 200, 350, 500, 700, 1000, 1400}},
        {&bozuk, {300, 800, 1300}},
    };
    QElapsedTimer toplam;
    toplam.start();
    for (const auto& d : durumlar)
        for (int an : d.anlar) {
            QString cikti;
            const qint64 ms = sinyalleBitir(*d.ev, sinyal, an, &cikti);
            EXPECT_GE(ms, 0) << "signal " << sinyal << " at " << an << " ms: still running after 2 s\n"
                             << cikti.toStdString();
            ASSERT_LT(toplam.elapsed(), 90000) << "too slow at " << an << " ms";
        }
    // The databases are whole and free afterwards.
    kivra::db::ConnectionSettings s;
    s.path = evim.ev.path() + QStringLiteral("/RIDARi7/DATA/VIDODIDED/KIVRA_DATA_TARVO.FDB");
    EXPECT_EQ(kivra::db::forcedWrites(s), 1);
}

INSTANTIATE_TEST_SUITE_P(Sinyaller, SinyalTest, ::testing::Values(SIGTERM, SIGINT));

// While another process holds the engine's start lock the program waits, and still ends on a signal;
// the wait itself is bounded and its message is Turkish.
TEST(MotorKilidi, StartWaitsABoundedTimeForTheEngineAndEndsOnASignalMeanwhile)
{
    const QString yol = kivra::db::engineLockFolder() + QStringLiteral("/fb_init");
    const int fd = ::open(QFile::encodeName(yol).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    QElapsedTimer sure;
    sure.start();
    EXPECT_FALSE(kivra::db::waitForEngine(300));
    EXPECT_GE(sure.elapsed(), 300);
    EXPECT_LT(sure.elapsed(), 1500);
    EXPECT_TRUE(kivra::db::engineBusyMessage().contains(QStringLiteral("başka bir program tutuyor")));

    ProgramEvi evim;
    ASSERT_TRUE(evim.hazirla());
    QString cikti;
    const qint64 ms = sinyalleBitir(evim, SIGTERM, 1500, &cikti);
    EXPECT_GE(ms, 0) << cikti.toStdString();

    ::flock(fd, LOCK_UN);
    ::close(fd);
    EXPECT_TRUE(kivra::db::waitForEngine(300));
}
