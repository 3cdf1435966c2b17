#include "QuitSignals.h"
#include "platform/db/Engine.h"

#include <QObject>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace kivra::desktop
{

namespace
{
int pipeFds[2] = {-1, -1};
int watchFds[2] = {-1, -1};
std::atomic_int received{0};
std::atomic_int grace{1600};

void handler(int sig)
{
    // Only async-signal-safe work here: the event loop and the watch thread do the rest.
    int expected = 0;
    received.compare_exchange_strong(expected, sig);
    if (grace.load() >= 0) kivra::db::requestStop();
    const char c = char(sig);
    [[maybe_unused]] auto n = ::write(pipeFds[1], &c, 1);
    n = ::write(watchFds[1], &c, 1);
}

// Waits for the first signal, then gives the program its time to end in order.
void watch()
{
    char c;
    while (::read(watchFds[0], &c, 1) < 0) {
    }
    if (grace.load() < 0) return;
    // The whole grace, even when something cuts a wait short.
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const long long end = now.tv_sec * 1000LL + now.tv_nsec / 1000000 + grace.load();
    for (;;) {
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const long long left = end - (now.tv_sec * 1000LL + now.tv_nsec / 1000000);
        if (left <= 0) break;
        pollfd none{-1, 0, 0};
        ::poll(&none, 0, int(left));
    }
    ::_exit(128 + received.load());
}
} // namespace

bool quitRequested()
{
    return received.load() != 0;
}

void onQuitSignal(QObject* context, std::function<void()> quit, int graceMs)
{
    grace = graceMs;
    if (pipeFds[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeFds) != 0 ||
            ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, watchFds) != 0)
            return;
        // The watch thread takes no signal itself: the handler runs on the program's own threads.
        sigset_t quitSignals, before;
        sigemptyset(&quitSignals);
        sigaddset(&quitSignals, SIGTERM);
        sigaddset(&quitSignals, SIGINT);
        pthread_sigmask(SIG_BLOCK, &quitSignals, &before);
        std::thread(watch).detach();
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    auto* notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [notifier, quit = std::move(quit)] {
        char c;
        [[maybe_unused]] const auto n = ::read(pipeFds[0], &c, 1);
        notifier->setEnabled(false); // once is enough: a second signal while closing changes nothing
        quit();
    });
    struct sigaction action {
    };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace kivra::desktop
