#include "QuitSignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace kivra::desktop
{

namespace
{
int pipeFds[2] = {-1, -1};

void handler(int sig)
{
    // Only async-signal-safe work here: the event loop does the rest.
    const char c = char(sig);
    [[maybe_unused]] const auto n = ::write(pipeFds[1], &c, 1);
}
} // namespace

void onQuitSignal(QObject* context, std::function<void()> quit)
{
    if (pipeFds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeFds) != 0) return;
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
