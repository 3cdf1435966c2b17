/*
 * Decides how the process's Firebird engine is waited for and ended. A veto on the client
 * library's signal shutdown leaves the end to the program, which raises a stop flag for long jobs
 * and later shuts the engine down once. Before the start, a probe of the lock file shows whether
 * another process still holds the engine.
 */
#include "Engine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <atomic>
#include <fcntl.h>
#include <ibase.h>
#include <sys/file.h>
#include <unistd.h>

namespace kivra::db
{

namespace
{
std::atomic_bool stopping{false};

int refuseSignalShutdown(const int reason, const int, void*)
{
    // A nonzero answer vetoes the shutdown; other reasons, such as the one shutDownEngine() gives,
    // pass.
    return reason == fb_shutrsn_signal ? 1 : 0;
}
} // namespace

void keepEngineFromSignals()
{
    static std::atomic_bool done{false};
    if (done.exchange(true)) return;
    ISC_STATUS_ARRAY status{};
    fb_shutdown_callback(status, refuseSignalShutdown, fb_shut_confirmation, nullptr);
}

void shutDownEngine()
{
    static std::atomic_bool done{false};
    if (done.exchange(true)) return;
    fb_shutdown(0, fb_shutrsn_app_stopped);
}

void requestStop()
{
    stopping.store(true);
}

bool stopRequested()
{
    return stopping.load();
}

QString engineLockFolder()
{
    const QString folder = qEnvironmentVariable("FIREBIRD_LOCK");
    return folder.isEmpty() ? QStringLiteral("/tmp/firebird") : folder;
}

bool waitForEngine(int ms, bool (*stop)())
{
    const QString folder = engineLockFolder();
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/fb_init"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true; // the engine reports what it cannot open itself
    QElapsedTimer timer;
    timer.start();
    bool free = false;
    // The lock is tried before the clock is read, so even ms = 0 makes one full try.
    while (!(free = ::flock(fd, LOCK_EX | LOCK_NB) == 0) && timer.elapsed() < ms && !(stop && stop()))
        QThread::msleep(20);
    // The lock was only a probe: it is given back so that the engine can take it.
    if (free) ::flock(fd, LOCK_UN);
    ::close(fd);
    return free;
}

QString engineBusyMessage()
{
    return QStringLiteral("Veritabanı motorunu başka bir program tutuyor (kilit klasörü: %1). O program "
                          "kapandığında Kivra'yı yeniden başlatın.")
        .arg(engineLockFolder());
}

} // namespace kivra::db
