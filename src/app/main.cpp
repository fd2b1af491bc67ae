#include "app/TerminalGames.h"
#include "terminal/ProcessMemory.h"
#include "terminal/TerminalApp.h"
#include "terminal/TerminalConfig.h"
#include "ui/kit/Stage.h"

#include <QApplication>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

// TRELWICK_FIRST_FRAME=print writes "first-frame <monotonic ns>" on stdout when the stage first paints, so a
// start-up benchmark can set it against the moment it started the process; "quit" also ends the terminal then.
void reportFirstFrame(TerminalApp &terminal)
{
    const QString mode = qEnvironmentVariable("TRELWICK_FIRST_FRAME");
    if (mode != QLatin1String("print") && mode != QLatin1String("quit"))
        return;
    QObject::connect(terminal.stage(), &Stage::firstFramePainted, &terminal, [&terminal, mode] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        // The terminal's own quit (the window refuses any other close); posted, as the first paint may come
        // before the event loop runs.
        if (mode == QLatin1String("quit"))
            QTimer::singleShot(0, &terminal, &TerminalApp::Exit_Function);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    ProcessMemory::configure();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("trelwick-terminal"));
    QApplication::setOrganizationName(QStringLiteral("trelwick"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's raster painter splits every fill of more than a few dozen spans across the global thread pool. The
    // terminal's repaints are small regions (a glow, a countdown, a wheel frame), and waking a pool thread per
    // core for each of them cost more than the fill: one worker cut the idle screen's CPU by a third and the
    // spin's by nearly half.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    TerminalApp terminal(TerminalConfig::resolve(QApplication::arguments()));
    TerminalGames games(terminal);

    terminal.start();
    reportFirstFrame(terminal);
    terminal.stage()->show();
    return QApplication::exec();
}
