// Termination signals turned into closing the application's windows, through the event loop.
#include "TerminationSignals.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int TerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int SignalCount = sizeof TerminationSignals / sizeof TerminationSignals[0];

// A signal handler can reach nothing but plain globals. It only writes a byte into this socket
// pair; the event loop reads it and closes the windows, where Qt may be called safely.
int SignalSocket[2] = {-1, -1};
// Which of the signals have the handler; the others were ignored from the start and stay so.
volatile std::sig_atomic_t Handled[SignalCount] = {};

extern "C" void OnTerminationSignal(int)
{
    const int savedErrno = errno;
    for (int i = 0; i < SignalCount; ++i)
        if (Handled[i])
            std::signal(TerminationSignals[i], SIG_DFL);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(SignalSocket[1], &byte, 1);
    errno = savedErrno;
}

void CloseAllWindows()
{
    char bytes[16];
    [[maybe_unused]] const ssize_t read = ::read(SignalSocket[0], bytes, sizeof bytes);
    QApplication::closeAllWindows();
}

}  // namespace

void CloseWindowsOnTerminationSignals()
{
    if (SignalSocket[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, SignalSocket) != 0)
            return;
        auto* notifier = new QSocketNotifier(SignalSocket[0], QSocketNotifier::Read, qApp);
        QObject::connect(notifier, &QSocketNotifier::activated, qApp, &CloseAllWindows);
    }
    for (int i = 0; i < SignalCount; ++i) {
        Handled[i] = false;
        struct sigaction current {};
        if (::sigaction(TerminationSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        Handled[i] = ::sigaction(TerminationSignals[i], &action, nullptr) == 0;
    }
}

#else

// Windows has no such signals; its session ends a program by closing its windows.
void CloseWindowsOnTerminationSignals()
{
}

#endif
