#include "app/TerminalGames.h"
#include "terminal/ProcessMemory.h"
#include "terminal/TerminalApp.h"
#include "terminal/TerminalConfig.h"
#include "ui/kit/Stage.h"

#include "TrelwickVersion.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <ctime>
#include <thread>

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

// Qt draws text through fontconfig, whose configuration (some sixty files parsed, then a cache per font folder)
// takes a few milliseconds to load the first time a text is laid out. Nothing needs it before the sign-in screen
// is built, so it is loaded on a second thread while the application connects to the display; fontconfig takes
// its configuration once whichever thread asks first, and the sign-in screen then finds it loaded.
class FontConfigLoad
{
public:
    FontConfigLoad() : m_thread([] { FcInit(); }) {}
    ~FontConfigLoad() { wait(); }
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
};

// Two waits of the sign-in screen's first frame that need nothing of the screen, each on a thread of its own from
// the moment the application exists, while the terminal builds its parts:
// - Qt's font list (fontconfig's fonts read into Qt's font database, which is shared and locked: whichever thread
//   fills it, the others find it filled), which the screen's first text entry needs;
// - the session bus. Qt's accessibility bridge connects to it when the first widget is shown (that same text
//   entry, in the scene) and waits for the connection, a few milliseconds; connected ahead, the bridge finds it
//   made. The bus is the terminal's own anyway (the display-awake request, the secret store).
// Neither thread touches anything of the terminal's. Both are done within a few milliseconds (where there is no bus,
// the attempt ends with an error as the bridge's own would); the program waits for them when it ends.
class AheadOfFirstFrame
{
public:
    AheadOfFirstFrame()
        : m_fonts([] { QFontDatabase::families(); })
        , m_bus([] { QDBusConnection::sessionBus(); })
    {
    }
    ~AheadOfFirstFrame()
    {
        m_fonts.join();
        m_bus.join();
    }

private:
    std::thread m_fonts;
    std::thread m_bus;
};

} // namespace

int main(int argc, char *argv[])
{
    ProcessMemory::configure();
    FontConfigLoad fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("trelwick-terminal"));
    QApplication::setOrganizationName(QStringLiteral("trelwick"));
    QApplication::setApplicationVersion(QString::fromLatin1(TrelwickVersion::Client));
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's raster painter splits every fill of more than a few dozen spans across the global thread pool. The
    // terminal's repaints are small regions (a glow, a countdown, a wheel frame), and waking a pool thread per
    // core for each of them cost more than the fill: one worker cut the idle screen's CPU by a third and the
    // spin's by nearly half.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    fonts.wait();
    const AheadOfFirstFrame ahead;

    const TerminalConfig config = TerminalConfig::resolve(QApplication::arguments());
    TerminalApp terminal(config);
    TerminalGames games(terminal);

    terminal.start();
    reportFirstFrame(terminal);
    if (config.fullScreen) {
        // The screen's size as well: a kiosk session may run no window manager to honour the full-screen state.
        terminal.stage()->setGeometry(terminal.stage()->screen()->geometry());
        terminal.stage()->showFullScreen();
    } else {
        terminal.stage()->show();
    }
    return QApplication::exec();
}
