// The terminal in use, against a stand-in game server on loopback, in real time, under X (bench/run starts an
// Xvfb at 1280 x 720). Each of the four game screens (the table `Games`; BENCH_GAMES=card16,singleCh picks
// some) is measured in turn, in one run:
//   memory   peak resident memory after signing in, entering every game, opening every tab of each one's
//            information page and returning to the lobby, against a minimal Qt window's (goal: at most the
//            floor + 40 MiB): the median of five fresh processes with sound on (--memory-only), and this one's
//            (BENCH_MEMORY_ONLY=1 measures this and nothing else);
//   idle     CPU time over 30 s on the game's screen as the user sees it, countdown running, every loop of the
//            screen moving, the terminal's own and the X server's (goal: together at most 1 % of one core),
//            with the stage's repaints grouped by the region they covered; then the same with every timer of
//            the screen's items held still (the floor: the countdown alone);
//   spin     intervals between presented frames during the wheel spin and the result display (goal: median
//            within 5 % of the frame period, p99 under 1.25 x, no frame skipped);
//   draws    CPU from the wheel's start to betting open again, the terminal's and the X server's, for each kind
//            of draw's end of the game (its row of `Games`: no win, win, bonus win, and in the sixteen-card game a
//            win large enough for its coin shower), each on a draw whose result the stand-in server is told, with
//            a ticket on that result bought first for a win; the display's repaints grouped by what they covered
//            (goal: the bonus at most twice an ordinary draw's end);
//   reply    time from a draw result reply's arrival to the first presented frame that shows it (goal: < 2 ms),
//            and from a history reply of 50 rows to the end of the frame that shows them (goal: < 20 ms), the
//            latter beside a plain window painting as many rows of plain text.
// A game takes about ten minutes, the four about forty: it waits for the draw clock (the information page opens
// only while betting is open, idle needs 73 quiet seconds, the spin comes once a draw, and each kind of draw
// takes one more). BENCH_ONE_DRAW=1 skips the extra draws (about four minutes a game), BENCH_ONE_MEMORY=1
// the five memory processes; BENCH_GAMES picks games, so that they can run side by side on Xvfbs of their own.
// For a profile: BENCH_DRAWS_ONLY=1 measures the draw's end by kind and nothing else, BENCH_IDLE_ONLY=1 the idle
// screen and nothing else; under callgrind each part is a dump of its own (see bench/README.md).
// Under bench/run's CPU quota (BENCH_CPU_QUOTA) every frame interval is also set against the period of the
// animation that asked for it (the ticks of each repeating timer of 50 ms or less): frames over 1.5 x the period.
#include "BenchStats.h"

#include "app/TerminalGames.h"
#include "games/core/DrawResult.h"
#include "games/play/GameScreen.h"
#include "games/info/HistoryPanel.h"
#include "games/info/InfoPage.h"
#include "games/ui/WheelItem.h"
#include "terminal/LoginScreen.h"
#include "terminal/ProcessMemory.h"
#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "terminal/TerminalConfig.h"
#include "terminal/server/GameId.h"
#include "terminal/server/PlayBetRequest.h"
#include "terminal/server/ServerClient.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/Theme.h"
#include "utils/time/TimeSource.h"

#include <QApplication>
#include <QChildEvent>
#include <QEventLoop>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QMap>
#include <QTimer>
#include <QTimerEvent>

#include <cstdio>
#include <functional>
#include <limits>
#include <sys/resource.h>

// Under callgrind (`valgrind --tool=callgrind`), each kind of draw's end is two dumps of its own, the spin and the
// result display, to set their instructions against their frames; each starts from zero. Qt's raster engine hands
// large fills to a thread of its pool: the counts of every thread are zeroed and dumped together (collecting from
// a toggle on would count the GUI thread's alone).
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) ((void)(name))
#endif

namespace {

constexpr int IdleSeconds = 30;
constexpr int HistoryPageRows = 50; // the server's page of the ticket history
constexpr int SeededTickets = HistoryPageRows + 5; // so that page 1 is full and a page 2 exists
constexpr int HistorySamples = 15;
constexpr double FramePeriodMs = 1000.0 / 60.0; // the display's refresh; the wheel ticks every 16 ms of it
constexpr double MiB = 1024.0;

// Runs the event loop until `done` holds (checked every pollMs) or the time-out passes.
bool waitFor(const std::function<bool()> &done, int timeoutMs, int pollMs = 50)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(pollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start();
    deadline.start(timeoutMs);
    loop.exec();
    return done();
}

// Runs the event loop for ms with nothing of the benchmark's own in it.
void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Under BENCH_CPU_QUOTA, moves a process of the benchmark's own out of the quota's group (BENCH_CGROUP_ESCAPE
// names the parent group's process list), so that its CPU does not count against the terminal's budget.
void leaveQuotaGroup(qint64 pid, const char *what)
{
    const QByteArray escape = qgetenv("BENCH_CGROUP_ESCAPE");
    if (escape.isEmpty() || pid <= 0)
        return;
    QFile procs(QString::fromLocal8Bit(escape));
    if (!procs.open(QIODevice::WriteOnly) || procs.write(QByteArray::number(pid)) <= 0)
        std::fprintf(stderr, "%s could not leave the quota's group\n", what);
}

// BENCH_SCREENSHOTS=<dir> saves what the X server shows at a few fixed moments (ImageMagick's import), so that
// a change to the painting can be checked against the screen before it: same pixels, or differences only where
// the clock or the tickets differ.
void screenshot(const char *name, int settleMs = 300)
{
    const QString dir = qEnvironmentVariable("BENCH_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    if (settleMs > 0)
        idleFor(settleMs); // let the last update reach the screen
    // The event loop runs while `import` does: one screenshot is taken during the result display, whose frames
    // are measured, and waiting on the process there froze the terminal for 300-450 ms.
    QProcess import;
    QEventLoop loop;
    QObject::connect(&import, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&import, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                            dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")});
    // `import` encodes a full-screen PNG: inside the quota it took the budget of the frames it was meant to show
    // (a spin's screenshot put 15 of its 41 frames over 1.5 x the period at a fifth of a core, none without).
    // The X server's copy of the screen for it still counts.
    leaveQuotaGroup(import.processId(), "import");
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (import.state() != QProcess::NotRunning)
        loop.exec();
}

// One kind of draw's end: the result the stand-in server is told for the draw, and what the benchmark buys on it
// first through the terminal (nothing, or one ticket with `stake` points on that result, so that the draw wins).
struct DrawKind
{
    const char *name;
    int stake; // points on the told result; 0: no ticket, no win
    int bonus; // the draw's multiplier; 1 is none
};

constexpr int ToldResult = 3; // JD, diamond_11, 03, the digit 3: a result like any other in each game

// The games measured, in the lobby's order: the screen, its lobby button's routine, its name in the output, what
// its win and bonus celebrations show and the kinds of draw's end measured in it. Every game has a bonus
// multiplier; a game without one would list no bonus kind.
struct BenchGame
{
    const char *key; // for BENCH_GAMES
    const char *name;
    Screen screen;
    void (TerminalApp::*enter)();
    const char *celebrations;
    QList<DrawKind> kinds;
};

const QList<DrawKind> OrdinaryKinds = {{"no win", 0, 1}, {"win", 1, 1}, {"bonus win (x2)", 1, 2}};

const BenchGame Games[] = {
    {"card12", "twelve-card", Screen::CARD12_SCREEN, &TerminalApp::jokerGame_Print_SelectionfN,
     "a win: the glow behind the wheel and the win pop-up; a bonus: the card clip and the bonus window, and with a "
     "win the coin shower",
     OrdinaryKinds},
    {"card16", "sixteen-card", Screen::CARD16_SCREEN, &TerminalApp::SixteenCard_Print_SelectionfN,
     "a win: the glow and the win pop-up, and from 900 points the coin shower; a bonus: the card clip and the "
     "bonus window in place of rank and suit",
     OrdinaryKinds + QList<DrawKind>{{"win of 900 (the coin shower)", 60, 1}}},
    {"doubleCh", "double chance", Screen::DOUBLE_CHANCE_SCREEN, &TerminalApp::DoubleCh_Print_SelectionfN,
     "a win: the glow behind the wheels and the win pop-up; a bonus: the centre's bonus sign, and with a win the "
     "coin shower",
     OrdinaryKinds},
    {"singleCh", "single chance", Screen::SINGLE_CHANCE_SCREEN, &TerminalApp::SingleChance_Print_SelectionfN,
     "every draw: the wheel's glow and the centre result; a win: the win pop-up and its coins; a bonus: the "
     "centre's bonus sign, and with a win the bonus coin shower",
     OrdinaryKinds},
};

// The terminal's games, made once in main().
TerminalGames *terminalGames = nullptr;
// The animations' ticks, made once in main().
class TickProbe;
TickProbe *tickProbe = nullptr;

GameScreen *gameScreen(const BenchGame &game)
{
    return terminalGames ? dynamic_cast<GameScreen *>(terminalGames->game(game.screen)) : nullptr;
}

bool selected(const BenchGame &game)
{
    const QString only = qEnvironmentVariable("BENCH_GAMES");
    return only.isEmpty() || only.split(QLatin1Char(',')).contains(QLatin1String(game.key));
}

// Every running timer of the screen's items stops (the loops that move by design), to be started again after:
// what is left is the countdown.
QList<Timer *> holdLoops(Stage *stage)
{
    QList<Timer *> held;
    for (QGraphicsItem *item : stage->scene()->items()) {
        if (QGraphicsObject *object = item->toGraphicsObject()) {
            for (Timer *timer : object->findChildren<Timer *>(Qt::FindDirectChildrenOnly)) {
                if (timer->isActive()) {
                    timer->stop();
                    held << timer;
                }
            }
        }
    }
    return held;
}

void resumeLoops(const QList<Timer *> &held)
{
    for (Timer *timer : held)
        timer->start();
}

// The angle of every wheel on the screen (one ring, two rings, two wheels, the digit wheel) as one number that
// changes whenever any of them turns.
std::function<double()> wheelAngles(Stage *stage)
{
    QList<QPointer<WheelItem>> wheels;
    for (QGraphicsItem *item : stage->scene()->items()) {
        if (auto *wheel = dynamic_cast<WheelItem *>(item->toGraphicsObject()))
            wheels << wheel;
    }
    return [wheels] {
        // Weights apart enough that two rings turning at once never cancel out in practice.
        double angle = 0;
        double weight = 1;
        for (const QPointer<WheelItem> &wheel : wheels) {
            if (wheel)
                angle += weight * wheel->wheelRotation() + weight * 0.7071 * wheel->innerRotation();
            weight += 1.3;
        }
        return angle;
    };
}

struct Paint
{
    qint64 startNs = 0;
    qint64 endNs = 0;
    QRect rect;
    qint64 area = 0; // pixels of the region painted (its rectangles'), beside the bounding rect above
    double wheelAngle = 0; // the wheel's rotation as this frame shows it
    qsizetype historyRows = 0; // rows of the information page's history list as this frame shows them
};

// Times every paint of the stage's viewport (start and end), and the arrival of every reply the terminal's server
// client hands on (the moment its outcome is delivered: replies here are a few hundred bytes, so their head and
// their end arrive together).
class Probe : public QObject
{
public:
    Probe(QWidget *viewport, ServerClient *server)
        : m_viewport(viewport)
    {
        m_viewport->installEventFilter(this);
        if (server) {
            connect(server, &ServerClient::requestFinished, this, [this](const QString &endpoint) {
                arrivals.append({BenchStats::monotonicNs(), endpoint});
            });
        }
    }

    QList<Paint> paints;
    QList<QPair<qint64, QString>> arrivals; // arrival time, endpoint
    std::function<double()> wheelAngle;
    std::function<qsizetype()> historyRows;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_viewport && event->type() == QEvent::Paint) {
            Paint paint;
            paint.startNs = BenchStats::monotonicNs();
            paint.rect = static_cast<QPaintEvent *>(event)->rect();
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                paint.area += qint64(r.width()) * r.height();
            paint.wheelAngle = wheelAngle ? wheelAngle() : 0;
            paint.historyRows = historyRows ? historyRows() : 0;
            // Let the view paint now, so that the end of the paint can be timed too.
            m_viewport->removeEventFilter(this);
            QCoreApplication::sendEvent(m_viewport, event);
            m_viewport->installEventFilter(this);
            paint.endNs = BenchStats::monotonicNs();
            paints << paint;
            return true;
        }
        return false;
    }

private:
    QWidget *m_viewport;
};

// The ticks of every repeating timer of 50 ms or less while it records: the animations' frames (the spin's 16 ms
// ticker, the win glow's 33 ms, the clips' and the screen clock's 41 ms). A timer started again gets a new id, so
// a stop and a start never read as one late frame. Each tick also tells whether it changed the stage: a clip of
// one frame a second steps on the screen's 24-a-second clock, whose other ticks change nothing, and the first
// paint after such a tick is another animation's frame, not the clock's. An item's update() leaves the scene a
// queued call of its own; delivering the scene's queued calls right before and right after the tick shows
// whether the tick left one (Qt runs them later in the same pass of the event loop anyway, and the repaint they
// ask for is still one merged paint).
class TickProbe : public QObject
{
public:
    struct Tick
    {
        const QObject *timer;
        int id;
        int intervalMs;
        qint64 ns;
        bool changed;
    };
    QList<Tick> ticks;

    void record(QGraphicsScene *scene)
    {
        ticks.clear();
        m_scene = scene;
        qApp->installEventFilter(this);
    }
    void stop() { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_scene && event->type() == QEvent::MetaCall)
            m_sceneCalled = true;
        if (event->type() != QEvent::Timer || m_delivering)
            return false;
        auto *timer = qobject_cast<QTimer *>(watched);
        if (!timer || timer->isSingleShot() || timer->interval() <= 0 || timer->interval() > 50)
            return false;
        const Tick tick{timer, static_cast<QTimerEvent *>(event)->timerId(), timer->interval(),
                        BenchStats::monotonicNs(), false};
        m_delivering = true;
        if (m_scene)
            QCoreApplication::sendPostedEvents(m_scene, QEvent::MetaCall);
        m_sceneCalled = false;
        QCoreApplication::sendEvent(watched, event);
        // The timer may have been stopped and deleted by its own tick; the scene outlives it.
        if (m_scene)
            QCoreApplication::sendPostedEvents(m_scene, QEvent::MetaCall);
        m_delivering = false;
        ticks.append(tick);
        ticks.last().changed = m_sceneCalled || !m_scene;
        return true;
    }

private:
    QPointer<QGraphicsScene> m_scene;
    bool m_delivering = false;
    bool m_sceneCalled = false;
};

// Each animation's frames from fromNs to toNs: the first paint after each of its timer's ticks that changed the
// stage, when it comes before the next tick; between two such frames, the interval against the timer's period
// times the ticks between them (a clip of one frame a second on the 41 ms clock changes every 24th tick), so a
// tick that comes late counts late. Printed per period, with the frames over 1.5 x it.
void printAnimationFrames(const char *what, const QList<TickProbe::Tick> &ticks, const QList<Paint> &paints,
                          qint64 fromNs, qint64 toNs)
{
    QList<qint64> starts;
    for (const Paint &p : paints)
        starts << p.startNs;
    auto firstPaintFrom = [&](qint64 ns) -> qint64 {
        const auto it = std::lower_bound(starts.cbegin(), starts.cend(), ns);
        return it == starts.cend() ? -1 : *it;
    };
    QHash<QPair<const QObject *, int>, QList<TickProbe::Tick>> series;
    for (const TickProbe::Tick &t : ticks) {
        if (t.ns < fromNs || t.ns > toNs)
            continue;
        series[{t.timer, t.id}] << t;
    }
    struct Group
    {
        int series = 0;
        int frames = 0;
        int over = 0;
        QList<double> ratios;
    };
    QMap<int, Group> byPeriod;
    for (auto it = series.cbegin(); it != series.cend(); ++it) {
        const QList<TickProbe::Tick> &tick = it.value();
        const int period = tick.first().intervalMs;
        Group one;
        qint64 lastFrame = -1;
        qsizetype lastTick = -1;
        for (qsizetype k = 0; k < tick.size(); ++k) {
            if (!tick[k].changed)
                continue;
            const qint64 frame = firstPaintFrom(tick[k].ns);
            const bool painted = frame >= 0 && frame <= toNs && (k + 1 == tick.size() || frame < tick[k + 1].ns);
            if (!painted) {
                lastFrame = -1;
                continue;
            }
            ++one.frames;
            if (lastFrame >= 0) {
                const double ratio = double(frame - lastFrame) / 1e6 / (period * double(k - lastTick));
                one.ratios << ratio;
                one.over += ratio > 1.5 ? 1 : 0;
            }
            lastFrame = frame;
            lastTick = k;
        }
        // A timer whose ticks changed nothing is no animation.
        if (one.frames == 0)
            continue;
        Group &group = byPeriod[period];
        ++group.series;
        group.frames += one.frames;
        group.over += one.over;
        group.ratios << one.ratios;
    }
    if (byPeriod.isEmpty()) {
        std::printf("    %s: no animation ran\n", what);
        return;
    }
    for (auto it = byPeriod.cbegin(); it != byPeriod.cend(); ++it) {
        const Group &g = it.value();
        std::printf("    %s, animations every %d ms: %d running, %d frames, interval p50 %.3f x, p99 %.3f x, "
                    "max %.3f x the period; %d over 1.5 x the period\n",
                    what, it.key(), g.series, g.frames, BenchStats::median(g.ratios),
                    BenchStats::quantile(g.ratios, 0.99), BenchStats::quantile(g.ratios, 1), g.over);
    }
}

// The CPU the terminal and the X server have used so far, to take a span's cost from two of them.
// The process's CPU split into user and kernel time, and the GUI thread's share: a repaint's fixed cost is mostly
// the kernel's (the timer's wake-up, the X connection, the flush) and the raster pool's threads, not instructions.
struct CpuSplit
{
    double userMs = 0;
    double systemMs = 0;
    double guiThreadMs = 0;

    static CpuSplit now()
    {
        const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        rusage process {}, thread {};
        getrusage(RUSAGE_SELF, &process);
        getrusage(RUSAGE_THREAD, &thread);
        return {ms(process.ru_utime), ms(process.ru_stime), ms(thread.ru_utime) + ms(thread.ru_stime)};
    }
    void print(const CpuSplit &from) const
    {
        std::printf("    the terminal's CPU: user %.1f ms, kernel %.1f ms; the GUI thread %.1f ms, other threads "
                    "%.1f ms\n",
                    userMs - from.userMs, systemMs - from.systemMs, guiThreadMs - from.guiThreadMs,
                    userMs - from.userMs + systemMs - from.systemMs - (guiThreadMs - from.guiThreadMs));
    }
};

struct CpuMark
{
    qint64 self = 0;
    qint64 x = -1;

    static CpuMark now(qint64 xPid) { return {BenchStats::cpuNs(), BenchStats::processCpuNs(xPid)}; }
    qint64 xSince(const CpuMark &from) const { return x < 0 || from.x < 0 ? 0 : x - from.x; }
};

// Intervals between the frames painted from fromNs to toNs; with newAngleOnly, only between the frames that
// show the wheel at a new angle.
QList<double> intervalsMs(const QList<Paint> &paints, qint64 fromNs, qint64 toNs, bool newAngleOnly = false)
{
    QList<double> out;
    qint64 last = -1;
    double lastAngle = std::numeric_limits<double>::quiet_NaN();
    for (const Paint &p : paints) {
        if (p.startNs < fromNs || p.startNs > toNs)
            continue;
        if (newAngleOnly) {
            if (p.wheelAngle == lastAngle)
                continue;
            lastAngle = p.wheelAngle;
        }
        if (last >= 0)
            out << double(p.startNs - last) / 1e6;
        last = p.startNs;
    }
    return out;
}

void printIntervals(const char *what, const QList<double> &ms)
{
    if (ms.isEmpty()) {
        std::printf("  %s: no frames\n", what);
        return;
    }
    const double p50 = BenchStats::median(ms);
    const double p99 = BenchStats::quantile(ms, 0.99);
    int skipped = 0;
    for (double v : ms)
        skipped += v > 1.5 * FramePeriodMs ? 1 : 0;
    std::printf("  %s: %lld frames, interval p50 %.2f ms (%.3f x period), p99 %.2f ms (%.3f x), max %.2f ms, "
                "%d over 1.5 x period\n",
                what, static_cast<long long>(ms.size() + 1), p50, p50 / FramePeriodMs, p99, p99 / FramePeriodMs,
                BenchStats::quantile(ms, 1), skipped);
}

QString itemName(QGraphicsItem *item)
{
    if (QGraphicsObject *object = item->toGraphicsObject()) {
        const QString name = object->objectName();
        return QString::fromLatin1(object->metaObject()->className())
            + (name.isEmpty() ? QString() : QLatin1Char('/') + name);
    }
    return QStringLiteral("item type %1").arg(item->type());
}

// Every item of the scene that can be seen now.
QSet<QGraphicsItem *> visibleItems(Stage *stage)
{
    QSet<QGraphicsItem *> shown;
    for (QGraphicsItem *item : stage->scene()->items()) {
        if (item->isVisible())
            shown.insert(item);
    }
    return shown;
}

// Groups the paints by the visible items they covered (the smallest first) and names them; with `shown`, by the
// items of that set instead (what could be seen while the paints happened, for a display that is over).
void printRepaints(const QList<Paint> &paints, Stage *stage, double seconds, const QSet<QGraphicsItem *> *shown = nullptr)
{
    QHash<QString, int> count;
    QHash<QString, qint64> busyNs;
    QHash<QString, qint64> areas;
    for (const Paint &p : paints) {
        QList<QGraphicsItem *> covered;
        for (QGraphicsItem *item : stage->scene()->items(stage->mapToScene(p.rect), Qt::IntersectsItemBoundingRect)) {
            if ((shown ? shown->contains(item) : item->isVisible()) && item->boundingRect().width() < 1200)
                covered << item;
        }
        std::sort(covered.begin(), covered.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
            return a->sceneBoundingRect().width() * a->sceneBoundingRect().height()
                < b->sceneBoundingRect().width() * b->sceneBoundingRect().height();
        });
        QStringList names;
        for (QGraphicsItem *item : covered.mid(0, 2))
            names << itemName(item);
        const QString key = QStringLiteral("%1x%2 [%3]").arg(p.rect.width()).arg(p.rect.height()).arg(names.join(QStringLiteral(", ")));
        ++count[key];
        busyNs[key] += p.endNs - p.startNs;
        areas[key] += p.area;
    }
    QStringList keys = count.keys();
    std::sort(keys.begin(), keys.end(), [&](const QString &a, const QString &b) { return count[a] > count[b]; });
    for (const QString &key : keys.mid(0, 8))
        std::printf("    %5.1f paints/s, %.2f ms each, %.0f px of region each: %s\n", count[key] / seconds,
                    double(busyNs[key]) / count[key] / 1e6, double(areas[key]) / count[key], qPrintable(key));
}

// Every running timer of the scene's items, with its owner and whether the owner can be seen.
void printRunningTimers(Stage *stage)
{
    for (QGraphicsItem *item : stage->scene()->items()) {
        QGraphicsObject *object = item->toGraphicsObject();
        if (!object)
            continue;
        for (Timer *timer : object->findChildren<Timer *>(Qt::FindDirectChildrenOnly)) {
            if (timer->isActive())
                std::printf("    timer every %d ms on %s (%s)\n", timer->interval(), qPrintable(itemName(item)),
                            item->isVisible() ? "visible" : "hidden");
        }
    }
}

// CPU and paints of the terminal over IdleSeconds with nothing of the benchmark's own running.
void measureIdle(const char *what, Probe &probe, Stage *stage)
{
    std::printf("idle, %s: measuring %d s\n", what, IdleSeconds);
    std::fflush(stdout);
    probe.paints.clear();
    // The X server's share counts too: every repaint is also a copy of its pixels into the server's screen.
    const qint64 xPid = BenchStats::xServerPid();
    const qint64 xCpu0 = BenchStats::processCpuNs(xPid);
    const qint64 cpu0 = BenchStats::cpuNs();
    const qint64 wall0 = BenchStats::monotonicNs();
    const CpuSplit split0 = CpuSplit::now();
    CALLGRIND_ZERO_STATS;
    idleFor(IdleSeconds * 1000);
    const CpuSplit split1 = CpuSplit::now();
    CALLGRIND_DUMP_STATS_AT(qPrintable(QStringLiteral("idle, ") + QLatin1String(what)));
    const qint64 cpuUsed = BenchStats::cpuNs() - cpu0;
    const qint64 xCpuUsed = xCpu0 < 0 ? -1 : BenchStats::processCpuNs(xPid) - xCpu0;
    const double seconds = (BenchStats::monotonicNs() - wall0) / 1e9;
    qint64 paintNs = 0;
    for (const Paint &p : probe.paints)
        paintNs += p.endNs - p.startNs;
    auto percent = [seconds](qint64 ns) { return 100.0 * double(ns) / 1e9 / seconds; };
    std::printf("idle, %s: terminal %.1f ms of CPU in %.1f s = %.3f %% of one core; X server %.1f ms = %.3f %%; "
                "together %.3f %% (goal <= 1 %%); %lld paints taking %.1f ms\n",
                what, cpuUsed / 1e6, seconds, percent(cpuUsed), xCpuUsed / 1e6, percent(xCpuUsed),
                percent(cpuUsed + qMax<qint64>(xCpuUsed, 0)), static_cast<long long>(probe.paints.size()),
                paintNs / 1e6);
    split1.print(split0);
    // What Qt's walk of the scene visits on every repaint: each item that can be seen, but those inside a
    // parent that holds its children in its box where the repaint does not reach that box.
    std::printf("    %lld items that can be seen, of %lld in the scene\n",
                static_cast<long long>(visibleItems(stage).size()),
                static_cast<long long>(stage->scene()->items().size()));
    printRepaints(probe.paints, stage, seconds);
    printRunningTimers(stage);
    std::fflush(stdout);
}

qint64 floorPeakRssKiB()
{
    QList<double> values;
    for (int i = 0; i < 3; ++i) {
        QProcess process;
        process.start(QStringLiteral(MINIMAL_WINDOW_PROGRAM), {QStringLiteral("--rss")});
        process.waitForFinished(20000);
        for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
            if (line.startsWith("peak-rss-kib "))
                values << line.mid(13).toDouble();
        }
    }
    return qint64(BenchStats::median(values));
}

bool signIn(TerminalApp &terminal)
{
    if (!waitFor([&] { return terminal.loginScreen() != nullptr; }, 5000))
        return false;
    LoginScreen *login = terminal.loginScreen();
    login->username_txt->setText(QStringLiteral("demo"));
    login->password_txt->setText(QStringLiteral("demo1234"));
    terminal.call_loginfN();
    return waitFor([&] { return terminal.currentScreen() == Screen::LOBBY_SCREEN; }, 10000);
}

bool enterGame(TerminalApp &terminal, const BenchGame &game)
{
    (terminal.*game.enter)();
    return waitFor([&] { return terminal.currentScreen() == game.screen; }, 10000);
}

// The stand-in server's control token, printed at its start.
QByteArray controlToken;

bool postControl(quint16 port, const QByteArray &command, const QByteArray &json)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/control/").arg(port) + QString::fromLatin1(command)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("X-Control-Token", controlToken);
    QNetworkReply *reply = network.post(request, json);
    waitFor([&] { return reply->isFinished(); }, 5000, 5);
    const bool ok = reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    return ok;
}

// Waits for the game's countdown to be in betting with at least `seconds` of it ahead (the information page
// opens only while betting is open).
bool waitForBetting(DrawCycle &cycle, int seconds)
{
    return waitFor([&] { return cycle.phase() == DrawPhase::BETTING_OPEN && cycle.secondsLeft() >= seconds; },
                   140000, 100);
}

// A purchase of one ticket with `stake` points on `result` (the double chance game: on the two-digit number) and
// nothing elsewhere, for the game's current draw, leaving `balanceAfter`.
PlayBetRequest betOn(TerminalApp &terminal, GameId game, int result, int stake, Money balanceAfter)
{
    PlayBetRequest request;
    request.uid = terminal.session().uid();
    request.game = game;
    QList<Money> &stakes = game == GameId::DOUBLE_CHANCE ? request.doubles : request.stakes;
    for (int r = 0; r < resultCount(game); ++r)
        stakes << Money::fromPoints(r == result ? stake : 0);
    if (game == GameId::DOUBLE_CHANCE) {
        request.andar.fill(Money::fromPoints(0), 10);
        request.bahar.fill(Money::fromPoints(0), 10);
    }
    request.totalBet = Money::fromPoints(stake);
    request.currentBalance = balanceAfter;
    if (game == GameId::CARD12)
        request.advanceDraw = terminal.session().nextDrawTime();
    return request;
}

// Buys `count` one-point tickets on the game's current draw through the terminal's own server client, each on
// the next result in turn, so that the history has a full first page. The screen's board is left alone: these
// are the server's tickets.
bool seedTickets(TerminalApp &terminal, GameId game, int count)
{
    int done = 0;
    int accepted = 0;
    for (int i = 0; i < count; ++i) {
        const PlayBetRequest request =
            betOn(terminal, game, i % resultCount(game), 1, terminal.session().balancePoints() - Money::fromPoints(i + 1));
        terminal.server().playBet(request, 0, &terminal, [&](const ServerResult<PlayBetReply> &result) {
            ++done;
            accepted += result.isReply() && result.reply->status == ReplyStatus::True ? 1 : 0;
        });
    }
    waitFor([&] { return done == count; }, 20000, 5);
    return accepted == count;
}

// Buys one ticket with `stake` points on `result`, so that a draw with that result wins.
bool buyOnResult(TerminalApp &terminal, GameId game, int result, int stake)
{
    bool done = false;
    bool accepted = false;
    terminal.server().playBet(betOn(terminal, game, result, stake, terminal.session().balancePoints() - Money::fromPoints(stake)), 0,
                              &terminal, [&](const ServerResult<PlayBetReply> &reply) {
                                  done = true;
                                  accepted = reply.isReply() && reply.reply->status == ReplyStatus::True;
                              });
    waitFor([&] { return done; }, 10000, 5);
    return accepted;
}

// CPU of one draw's end as the user sees it, from the wheel's start to betting open again (spin, result display,
// win and bonus celebrations), the terminal's own and the X server's, on a draw whose result the stand-in server
// is told, with the kind's ticket bought on it first; then the repaints of the display grouped by what they
// covered.
void measureDrawKind(TerminalApp &terminal, GameId game, DrawCycle &cycle, quint16 port, Probe &probe, Stage *stage,
                     const DrawKind &want)
{
    if (!waitForBetting(cycle, 25)) {
        std::printf("  %s: betting did not open\n", want.name);
        return;
    }
    if (want.stake > 0 && !buyOnResult(terminal, game, ToldResult, want.stake))
        std::printf("  %s: the ticket on the result was refused\n", want.name);
    postControl(port, "result",
                QStringLiteral(R"({"game":"%1","result":%2,"bonus":%3})")
                    .arg(gameIdCode(game))
                    .arg(ToldResult)
                    .arg(want.bonus)
                    .toUtf8());
    const qint64 xPid = BenchStats::xServerPid();
    qint64 cpu0 = 0;
    qint64 xCpu0 = 0;
    qint64 start = 0;
    qint64 shown = 0;
    qint64 end = 0;
    qint64 cpu = 0;
    qint64 xCpu = 0;
    CpuMark shownCpu;
    QString kind;
    QSet<QGraphicsItem *> seen; // what could be seen during the display, to name the repaints after it
    QObject pending; // the context of the calls timed here, which capture this call's locals
    const QString shotName = QStringLiteral("%1-%2").arg(
        gameIdCode(game), QString::fromLatin1(want.name).section(QLatin1Char(' '), 0, 1).replace(QLatin1Char(' '), QLatin1Char('-')));
    QMetaObject::Connection spin = QObject::connect(&cycle, &DrawCycle::spinStarted, [&](const DrawResult &result) {
        probe.paints.clear();
        tickProbe->record(stage->scene());
        probe.wheelAngle = wheelAngles(stage);
        CALLGRIND_ZERO_STATS;
        // Mid-spin: the wheel at whatever angle it has then, blurred by its motion as the user sees it.
        QTimer::singleShot(200, &pending, [&] { screenshot(qPrintable(shotName + QStringLiteral("-spin")), 0); });
        cpu0 = BenchStats::cpuNs();
        xCpu0 = BenchStats::processCpuNs(xPid);
        start = BenchStats::monotonicNs();
        kind = result.hasBonus() ? (result.hasWin() ? QStringLiteral("bonus win") : QStringLiteral("bonus, no win"))
                                 : (result.hasWin() ? QStringLiteral("win") : QStringLiteral("no win"));
        kind += QStringLiteral(" (bonus %1, win %2)").arg(result.bonus).arg(result.winAmount.toText());
    });
    QMetaObject::Connection phases = QObject::connect(&cycle, &DrawCycle::phaseChanged, [&](DrawPhase phase) {
        if (phase == DrawPhase::RESULT_SHOWN && start && !shown) {
            shown = BenchStats::monotonicNs();
            shownCpu = CpuMark::now(xPid);
            CALLGRIND_DUMP_STATS_AT(qPrintable(shotName + QStringLiteral(" spin")));
            QTimer::singleShot(1500, &pending, [&] {
                screenshot(qPrintable(shotName));
            });
            for (int ms : {500, 1500, 3000})
                QTimer::singleShot(ms, &pending, [&] { seen.unite(visibleItems(stage)); });
        } else if (phase == DrawPhase::BETTING_OPEN && start && !end) {
            cpu = BenchStats::cpuNs() - cpu0;
            xCpu = xCpu0 < 0 ? -1 : BenchStats::processCpuNs(xPid) - xCpu0;
            end = BenchStats::monotonicNs();
            CALLGRIND_DUMP_STATS_AT(qPrintable(shotName + QStringLiteral(" display")));
        }
    });
    waitFor([&] { return end != 0; }, 150000, 100);
    QObject::disconnect(spin);
    QObject::disconnect(phases);
    tickProbe->stop();
    probe.wheelAngle = {};
    if (!end) {
        std::printf("  %s: the draw's end did not come\n", want.name);
        return;
    }
    qint64 paintNs = 0;
    QList<Paint> display;
    for (const Paint &p : std::as_const(probe.paints)) {
        if (p.startNs > end)
            break;
        paintNs += p.endNs - p.startNs;
        if (p.startNs >= shown)
            display << p;
    }
    std::printf("  CPU over a draw's end, %s, as %s: terminal %.0f ms + X server %.0f ms in %.1f s (wheel's start "
                "to betting open; the result shown %.1f s after the start); %lld paints taking %.0f ms\n",
                want.name, qPrintable(kind), cpu / 1e6, qMax<qint64>(xCpu, 0) / 1e6, (end - start) / 1e9,
                (shown - start) / 1e9, static_cast<long long>(probe.paints.size()), paintNs / 1e6);
    const QList<double> newAngles = intervalsMs(probe.paints, start, shown, true);
    int spinOver = 0;
    for (double ms : newAngles)
        spinOver += ms > 1.5 * FramePeriodMs ? 1 : 0;
    std::printf("    spin: %lld frames with a new wheel angle, %d over 1.5 x the period, CPU per frame %.2f ms "
                "(terminal + X server)\n",
                static_cast<long long>(newAngles.size() + 1), spinOver,
                double(shownCpu.self - cpu0 + (shownCpu.x < 0 || xCpu0 < 0 ? 0 : shownCpu.x - xCpu0)) / 1e6
                    / (newAngles.size() + 1));
    // The paints were cleared at the spin's start.
    QList<Paint> spinning;
    for (const Paint &p : std::as_const(probe.paints)) {
        if (p.startNs < shown)
            spinning << p;
    }
    std::printf("    paints: %lld during the spin, %lld during the display\n", static_cast<long long>(spinning.size()),
                static_cast<long long>(probe.paints.size() - spinning.size()));
    printAnimationFrames("spin", tickProbe->ticks, probe.paints, start, shown);
    // Where in the spin its late frames fall, and what repainted during it: a late frame beside a repaint of
    // something else than the wheel names what took its time.
    // The spin's first paint is its first frame with a new angle; each interval ends at the next one.
    QStringList late;
    double atMs = spinning.isEmpty() ? 0 : (spinning.first().startNs - start) / 1e6;
    for (double ms : newAngles) {
        atMs += ms;
        if (ms > 1.5 * FramePeriodMs)
            late << QStringLiteral("%1 ms at %2 s").arg(ms, 0, 'f', 1).arg(atMs / 1e3, 0, 'f', 2);
    }
    if (!late.isEmpty())
        std::printf("    the spin's late frames: %s\n", qPrintable(late.join(QStringLiteral(", "))));
    std::printf("    the spin's repaints (%.1f s):\n", (shown - start) / 1e9);
    printRepaints(spinning, stage, (shown - start) / 1e9);
    printAnimationFrames("result display", tickProbe->ticks, probe.paints, shown, end);
    std::printf("    the result display's repaints (%.1f s):\n", (end - shown) / 1e9);
    printRepaints(display, stage, (end - shown) / 1e9, &seen);
    std::fflush(stdout);
}

// Opens the information page with the info button and shows each of its tabs in turn, letting each one's
// request come back and its frame be painted, then closes the page.
bool viewEveryInfoTab(GameScreen &game)
{
    if (!game.openInfoPage())
        return false;
    // The page goes with the visit's items: a run slowed down (a profiler, a CPU quota) may see the visit end
    // between two tabs.
    const QPointer<InfoPage> page = game.infoPage();
    if (!page || !page->isVisible())
        return false;
    for (InfoTab tab : {InfoTab::Result, InfoTab::GameHistory, InfoTab::Unclaimed, InfoTab::Report, InfoTab::Rules}) {
        if (!page)
            return false;
        page->showTab(tab);
        waitFor([&] { return !page || !page->isLoading(); }, 5000, 5);
        idleFor(600); // the report's reply does not show the loading sign; it is back well within this
        screenshot(qPrintable(QStringLiteral("%1-info-tab-%2").arg(gameIdCode(game.gameId())).arg(int(tab))));
    }
    if (page)
        page->closePage();
    return page != nullptr;
}

// A history reply of a full page: from its arrival to the end of the first frame that shows its rows, over
// HistorySamples presses of VIEW HISTORY on the open page.
// The history figure's floor: a plain window of the same size, on the same X server, painting the same number of
// rows of plain text in the rows' face (thirteen cells a row), flushed to the screen; median of HistorySamples
// synchronous repaints.
class PlainRowsWindow : public QWidget
{
public:
    PlainRowsWindow() { resize(int(Theme::StageWidth), int(Theme::StageHeight)); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xff0b1120));
        p.setPen(QColor(0xffeef2fa));
        p.setFont(Theme::font(12));
        const qreal rowHeight = 12.0;
        const qreal cellWidth = (width() - 40) / 13.0;
        for (int r = 0; r < HistoryPageRows; ++r) {
            for (int c = 0; c < 13; ++c) {
                const QRectF cell(20 + c * cellWidth, 40 + r * rowHeight, cellWidth - 4, rowHeight);
                p.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                           QStringLiteral("%1 %2").arg(48213 + r).arg(c));
            }
        }
    }
};

double plainRowsFloorMs()
{
    PlainRowsWindow window;
    window.show();
    idleFor(500);
    QList<double> ms;
    for (int i = 0; i < HistorySamples; ++i) {
        const qint64 start = BenchStats::monotonicNs();
        window.repaint();
        ms << (BenchStats::monotonicNs() - start) / 1e6;
        idleFor(50);
    }
    window.hide();
    idleFor(300);
    return BenchStats::median(ms);
}

void measureHistoryReply(GameScreen &game, Probe &probe)
{
    InfoPage *page = game.ensureInfoPage();
    if (!page) {
        std::printf("reply to screen, %d history rows: the information page did not open\n", HistoryPageRows);
        return;
    }
    HistoryPanel *history = page->historyPanel();
    qint64 deliveredNs = 0;
    const QMetaObject::Connection delivered = QObject::connect(history, &HistoryPanel::loadingFinished, history, [&] {
        deliveredNs = BenchStats::monotonicNs();
    });
    probe.historyRows = [history] { return history->rows().size(); };
    QList<double> totalMs, handlingMs, waitMs, paintMs;
    // Some games open their page on another tab (the sixteen-card game on the unclaimed tickets).
    if (game.board().isBettingOpen() && page->open())
        page->showTab(InfoTab::GameHistory);
    waitFor([&] { return !page->isLoading(); }, 5000, 5);
    idleFor(300);
    for (int i = 0; i < HistorySamples && page->isVisible(); ++i) {
        probe.paints.clear();
        probe.arrivals.clear();
        deliveredNs = 0;
        history->viewPressed();
        const auto shown = [&]() -> const Paint * {
            for (const Paint &p : std::as_const(probe.paints)) {
                if (deliveredNs && p.startNs >= deliveredNs && p.historyRows > 0)
                    return &p;
            }
            return nullptr;
        };
        if (!waitFor([&] { return shown() != nullptr; }, 5000, 2))
            break;
        qint64 arrivalNs = 0;
        for (const auto &[at, endpoint] : std::as_const(probe.arrivals)) {
            if (endpoint == QLatin1String("gamesummary") && at <= deliveredNs)
                arrivalNs = at;
        }
        const Paint *frame = shown();
        if (!arrivalNs || frame->historyRows != HistoryPageRows) {
            std::printf("reply to screen, history: the frame showed %lld rows%s\n",
                        static_cast<long long>(frame->historyRows), arrivalNs ? "" : ", no reply was seen");
            break;
        }
        totalMs << (frame->endNs - arrivalNs) / 1e6;
        handlingMs << (deliveredNs - arrivalNs) / 1e6;
        waitMs << (frame->startNs - deliveredNs) / 1e6;
        paintMs << (frame->endNs - frame->startNs) / 1e6;
        idleFor(200);
    }
    QObject::disconnect(delivered);
    probe.historyRows = {};
    page->closePage();
    if (totalMs.isEmpty()) {
        std::printf("reply to screen, %d history rows: no full page was shown (were the tickets bought?)\n",
                    HistoryPageRows);
        return;
    }
    std::printf("reply to screen: history reply of %d rows to the end of the frame showing them, median of %lld "
                "%.2f ms (goal < 20 ms; max %.2f ms): reply read and delivered %.2f ms, rows built and waiting for "
                "the paint %.2f ms, painting %.2f ms\n",
                HistoryPageRows, static_cast<long long>(totalMs.size()), BenchStats::median(totalMs),
                BenchStats::quantile(totalMs, 1), BenchStats::median(handlingMs), BenchStats::median(waitMs),
                BenchStats::median(paintMs));
    const double floorMs = plainRowsFloorMs();
    std::printf("  floor: a plain window painting %d rows of plain text, median of %d: %.2f ms; the history reply "
                "is %.1f x it\n",
                HistoryPageRows, HistorySamples, floorMs, BenchStats::median(totalMs) / floorMs);
    std::fflush(stdout);
}

// The memory sequence: every game entered in turn, a full history page of tickets bought in it, every tab of its
// information page shown, the game closed; then the lobby for a second. `all` false keeps to the games of
// BENCH_GAMES (this process's own sample only; the memory figure's processes visit every game).
bool visitEveryGame(TerminalApp &terminal, Stage *stage, bool all)
{
    for (const BenchGame &game : Games) {
        if (!all && !selected(game))
            continue;
        GameScreen *screen = gameScreen(game);
        if (!screen || !enterGame(terminal, game) || !waitForBetting(screen->cycle(), 20)) {
            std::fprintf(stderr, "could not enter the %s game\n", game.name);
            return false;
        }
        if (!seedTickets(terminal, screen->gameId(), SeededTickets))
            std::fprintf(stderr, "not every ticket of the %s history was bought\n", game.name);
        if (qEnvironmentVariableIsSet("BENCH_SCREENSHOTS")) {
            // The loops held on their step, so that two runs show the same pixels there.
            idleFor(1500);
            const QList<Timer *> held = holdLoops(stage);
            screenshot(game.key);
            resumeLoops(held);
        }
        if (!viewEveryInfoTab(*screen)) {
            std::fprintf(stderr, "the %s information page did not open\n", game.name);
            return false;
        }
        idleFor(1000);
        screen->close();
        idleFor(1000);
    }
    return true;
}

// Each kind of draw's end of the game in turn (a draw each), then the screen closed.
bool measureDrawKinds(const BenchGame &game, TerminalApp &terminal, GameScreen &screen, quint16 port, Probe &probe,
                      Stage *stage)
{
    std::printf("draw's end by kind of draw (%s):\n", game.celebrations);
    for (const DrawKind &kind : game.kinds)
        measureDrawKind(terminal, screen.gameId(), screen.cycle(), port, probe, stage, kind);
    screen.close();
    idleFor(500);
    std::fflush(stdout);
    return true;
}

// One game's screen: the history reply, idle as it stands and held still, the spin and its result reply, and
// (unless BENCH_ONE_DRAW) the draw's end by kind.
bool measureGame(const BenchGame &game, TerminalApp &terminal, Stage *stage, Probe &probe, quint16 port)
{
    GameScreen *found = gameScreen(game);
    if (!found)
        return false;
    GameScreen &screen = *found;
    DrawCycle &cycle = screen.cycle();
    std::printf("== %s screen\n", game.name);
    std::fflush(stdout);

    // --- History reply to screen, on the information page ------------------------------------------------------
    if (!enterGame(terminal, game) || !waitForBetting(cycle, 15)) {
        std::fprintf(stderr, "could not enter the %s game\n", game.name);
        return false;
    }
    if (qEnvironmentVariableIsSet("BENCH_DRAWS_ONLY"))
        return measureDrawKinds(game, terminal, screen, port, probe, stage);
    if (!qEnvironmentVariableIsSet("BENCH_IDLE_ONLY"))
        measureHistoryReply(screen, probe);

    // --- Idle: 30 quiet seconds of the countdown, twice ---------------------------------------------------------
    auto quietAhead = [&] {
        return cycle.phase() == DrawPhase::BETTING_OPEN && cycle.secondsLeft() >= 2 * IdleSeconds + 13;
    };
    if (!waitFor(quietAhead, 130000, 200)) {
        std::fprintf(stderr, "no quiet stretch of the countdown came\n");
        return false;
    }
    idleFor(1500); // let the entry's own animations settle
    measureIdle("as the screen stands", probe, stage);
    // The same with every loop of the screen held still: what the countdown alone costs.
    const QList<Timer *> held = holdLoops(stage);
    measureIdle("every loop held still", probe, stage);
    screenshot(qPrintable(QStringLiteral("%1-idle").arg(QLatin1String(game.key)))); // the loops on their step
    resumeLoops(held);
    if (qEnvironmentVariableIsSet("BENCH_IDLE_ONLY")) {
        screen.close();
        idleFor(500);
        return true;
    }

    // --- Spin and result display; the result reply lands while the countdown waits at zero --------------------
    qint64 spinStartNs = 0;
    qint64 shownNs = 0;
    qint64 reopenNs = 0;
    bool sawSpin = false;
    const qint64 xPid = BenchStats::xServerPid();
    CpuMark spinCpu0, shownCpu;
    QString drawKind = QStringLiteral("unknown");
    // Both watch this game's draw only for as long as it is measured (they capture its locals).
    const QMetaObject::Connection spinWatch = QObject::connect(&cycle, &DrawCycle::spinStarted, &cycle, [&](const DrawResult &result) {
        spinStartNs = BenchStats::monotonicNs();
        spinCpu0 = CpuMark::now(xPid);
        drawKind = result.hasBonus() ? (result.hasWin() ? QStringLiteral("bonus win") : QStringLiteral("bonus, no win"))
                                     : (result.hasWin() ? QStringLiteral("win") : QStringLiteral("no win"));
    });
    const QMetaObject::Connection phaseWatch = QObject::connect(&cycle, &DrawCycle::phaseChanged, &cycle, [&](DrawPhase phase) {
        const qint64 now = BenchStats::monotonicNs();
        if (phase == DrawPhase::SPINNING)
            sawSpin = true;
        else if (phase == DrawPhase::RESULT_SHOWN && sawSpin && !shownNs) {
            shownNs = now;
            shownCpu = CpuMark::now(xPid);
            QTimer::singleShot(1500, &cycle, [game] { screenshot(qPrintable(QStringLiteral("%1-result").arg(QLatin1String(game.key)))); });
        } else if (phase == DrawPhase::BETTING_OPEN && shownNs && !reopenNs)
            reopenNs = now;
    });
    if (!waitFor([&] { return cycle.secondsLeft() <= 8 && cycle.secondsLeft() > 5; }, 130000, 100)) {
        std::fprintf(stderr, "the draw did not come\n");
        return false;
    }
    // The draw's result request is answered 7 s late, after the countdown has reached zero: its arrival then
    // starts the wheel at once, which is what the reply-to-screen figure times.
    postControl(port, "script", R"({"endpoint":"drawbet","replies":[{"delay":7000}]})");
    if (qEnvironmentVariableIsSet("BENCH_SCREENSHOTS"))
        postControl(port, "result",
                    QStringLiteral(R"({"game":"%1","result":4,"bonus":2})").arg(gameIdCode(screen.gameId())).toUtf8());
    probe.paints.clear();
    probe.arrivals.clear();
    probe.wheelAngle = wheelAngles(stage);
    tickProbe->record(stage->scene());
    const qint64 cpuSpin0 = BenchStats::cpuNs();
    const auto unwatch = qScopeGuard([&] {
        QObject::disconnect(spinWatch);
        QObject::disconnect(phaseWatch);
        probe.wheelAngle = {};
        tickProbe->stop();
    });
    if (!waitFor([&] { return reopenNs != 0; }, 60000, 100)) {
        std::fprintf(stderr, "the spin and its result display did not end\n");
        return false;
    }
    const qint64 cpuSpin = BenchStats::cpuNs() - cpuSpin0;
    QObject::disconnect(spinWatch);
    QObject::disconnect(phaseWatch);
    probe.wheelAngle = {};
    tickProbe->stop();
    std::printf("spin (display frame period %.2f ms; the wheel steps every 16 ms):\n", FramePeriodMs);
    printIntervals("wheel spin, every frame", intervalsMs(probe.paints, spinStartNs, shownNs));
    const QList<double> newAngles = intervalsMs(probe.paints, spinStartNs, shownNs, true);
    printIntervals("wheel spin, frames with a new wheel angle", newAngles);
    if (!newAngles.isEmpty() && shownNs)
        std::printf("  CPU per spin frame (a new wheel angle), terminal + X server: %.2f ms (%.2f + %.2f) over %lld "
                    "frames (goal < 3 ms)\n",
                    double(shownCpu.self - spinCpu0.self + shownCpu.xSince(spinCpu0)) / 1e6 / (newAngles.size() + 1),
                    double(shownCpu.self - spinCpu0.self) / 1e6 / (newAngles.size() + 1),
                    double(shownCpu.xSince(spinCpu0)) / 1e6 / (newAngles.size() + 1),
                    static_cast<long long>(newAngles.size() + 1));
    printAnimationFrames("wheel spin", tickProbe->ticks, probe.paints, spinStartNs, shownNs);
    printIntervals("result display", intervalsMs(probe.paints, shownNs, reopenNs));
    printAnimationFrames("result display", tickProbe->ticks, probe.paints, shownNs, reopenNs);
    {
        // Where the longest wait of the display falls, to tell a one-off stall from the animations' own rates.
        qint64 last = -1, gapFrom = 0, gapTo = 0;
        for (const Paint &p : probe.paints) {
            if (p.startNs < shownNs || p.startNs > reopenNs)
                continue;
            if (last >= 0 && p.startNs - last > gapTo - gapFrom) {
                gapFrom = last;
                gapTo = p.startNs;
            }
            last = p.startNs;
        }
        if (gapTo > gapFrom)
            std::printf("  result display, longest interval: %.2f ms, from %.0f ms after the result was shown\n",
                        (gapTo - gapFrom) / 1e6, (gapFrom - shownNs) / 1e6);
    }
    QList<double> spinPaintMs;
    for (const Paint &p : probe.paints) {
        if (p.startNs >= spinStartNs && p.startNs <= shownNs)
            spinPaintMs << (p.endNs - p.startNs) / 1e6;
    }
    std::printf("  painting a spin frame: p50 %.2f ms, max %.2f ms\n", BenchStats::median(spinPaintMs),
                BenchStats::quantile(spinPaintMs, 1));
    std::printf("  CPU over the draw's end, spin and display (%s): %.0f ms in %.1f s\n", qPrintable(drawKind),
                cpuSpin / 1e6, (reopenNs - spinStartNs) / 1e9);

    // Reply to screen: the last drawbet reply before the spin began, to the end of the first paint after it.
    qint64 arrivalNs = 0;
    for (const auto &[at, endpoint] : probe.arrivals) {
        if (endpoint == QLatin1String("drawbet") && at <= spinStartNs)
            arrivalNs = at;
    }
    qint64 frameStartNs = 0;
    qint64 shownFrameNs = 0;
    for (const Paint &p : probe.paints) {
        if (p.startNs >= spinStartNs) {
            frameStartNs = p.startNs;
            shownFrameNs = p.endNs;
            break;
        }
    }
    if (arrivalNs && shownFrameNs)
        std::printf("reply to screen: draw result reply to the end of the first frame of the spin %.2f ms "
                    "(goal < 2 ms; one sample per draw): handling to the spin's start %.2f ms, waiting for the "
                    "paint %.2f ms, painting %.2f ms\n",
                    (shownFrameNs - arrivalNs) / 1e6, (spinStartNs - arrivalNs) / 1e6,
                    (frameStartNs - spinStartNs) / 1e6, (shownFrameNs - frameStartNs) / 1e6);
    else
        std::printf("reply to screen: no draw result reply was seen before the spin\n");

    // --- The draw's end by kind: no win, win, bonus win (two more minutes each) -----------------------------------
    if (!qEnvironmentVariableIsSet("BENCH_ONE_DRAW"))
        return measureDrawKinds(game, terminal, screen, port, probe, stage);
    screen.close();
    idleFor(500);
    std::fflush(stdout);
    return true;
}

// The floor of a frame: a bare Qt window of the stage's size on the same X server, in this process (and so under the
// same quota), with one item animated at the rate of the terminal's: a picture of the wheel ring's size turned
// with smooth sampling from one at twice its grain on every 16 ms tick (a spin frame), or a box of the chip glow's
// size copied anew 24 times a second (an idle loop). What the frames of either cost is Qt's and X's machinery and
// one item's pixels, nothing of the terminal's.
class FloorItem : public QGraphicsItem
{
public:
    FloorItem(int side, bool turned)
        : m_side(side)
        , m_turned(turned)
        , m_picture(turned ? 2 * side : side, turned ? 2 * side : side)
    {
        m_picture.fill(Qt::transparent);
        QPainter p(&m_picture);
        p.setRenderHint(QPainter::Antialiasing);
        QConicalGradient colours(m_picture.rect().center(), 0);
        for (int i = 0; i <= 16; ++i)
            colours.setColorAt(i / 16.0, i % 2 ? QColor(0xff1b3a8c) : QColor(0xffc0392b));
        p.setBrush(colours);
        p.setPen(QPen(QColor(0xffd4a017), 3));
        p.drawEllipse(QRectF(m_picture.rect()).adjusted(2, 2, -2, -2));
    }
    QRectF boundingRect() const override { return QRectF(-m_side / 2.0, -m_side / 2.0, m_side, m_side); }
    void step()
    {
        m_angle += 7.3;
        update();
    }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (!m_turned) {
            p->drawPixmap(boundingRect().topLeft(), m_picture);
            return;
        }
        p->save();
        p->rotate(m_angle);
        p->scale(0.5, 0.5);
        p->drawPixmap(QPointF(-m_side, -m_side), m_picture);
        p->restore();
    }

private:
    int m_side;
    bool m_turned;
    QPixmap m_picture;
    qreal m_angle = 0;
};

// `smooth`: the box is copied with smooth sampling, as the stage copied pictures before it sampled them plainly.
void measureFloor(const char *what, int side, bool turned, int periodMs, int seconds, bool smooth = true)
{
    QGraphicsScene scene(0, 0, Theme::StageWidth, Theme::StageHeight);
    QGraphicsView view(&scene);
    view.setWindowFlag(Qt::FramelessWindowHint);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    view.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    view.setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    view.setBackgroundBrush(QColor(Theme::Background));
    view.resize(int(Theme::StageWidth), int(Theme::StageHeight));
    auto *item = new FloorItem(side, turned);
    item->setPos(400, 300);
    scene.addItem(item);
    view.show();
    idleFor(800);
    Probe probe(view.viewport(), nullptr);
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &view, [item] { item->step(); });
    const qint64 xPid = BenchStats::xServerPid();
    const CpuMark from = CpuMark::now(xPid);
    const qint64 wall0 = BenchStats::monotonicNs();
    const CpuSplit split0 = CpuSplit::now();
    CALLGRIND_ZERO_STATS;
    tick.start(periodMs);
    idleFor(seconds * 1000);
    tick.stop();
    CALLGRIND_DUMP_STATS_AT(what);
    const CpuSplit split1 = CpuSplit::now();
    const CpuMark to = CpuMark::now(xPid);
    const double wallS = (BenchStats::monotonicNs() - wall0) / 1e9;
    const qsizetype frames = probe.paints.size();
    int over = 0;
    QList<double> gaps;
    for (qsizetype i = 1; i < frames; ++i) {
        gaps << (probe.paints[i].startNs - probe.paints[i - 1].startNs) / 1e6;
        over += gaps.last() > 1.5 * periodMs ? 1 : 0;
    }
    const double selfMs = (to.self - from.self) / 1e6;
    const double xMs = to.xSince(from) / 1e6;
    std::printf("floor, %s: %lld frames in %.1f s, CPU per frame %.2f ms (%.2f + X server %.2f), %.3f %% of one "
                "core; interval p50 %.2f ms, p99 %.2f ms, %d over 1.5 x the period\n",
                what, static_cast<long long>(frames), wallS, frames ? (selfMs + xMs) / frames : 0.0,
                frames ? selfMs / frames : 0.0, frames ? xMs / frames : 0.0, 100.0 * (selfMs + xMs) / 1000 / wallS,
                BenchStats::median(gaps), BenchStats::quantile(gaps, 0.99), over);
    split1.print(split0);
    std::fflush(stdout);
    view.hide();
    idleFor(300);
}

} // namespace

constexpr int MemoryStarts = 5;
const char *const MemoryOnly = "--memory-only";

// The memory sequence in MemoryStarts fresh processes, one after the other, with sound on as a user has it:
// one process's heap settles on one of a few levels, so a single sample can fall on any of them.
void measureMemoryOverStarts(const QString &self)
{
    QList<double> mib;
    for (int i = 0; i < MemoryStarts; ++i) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("TRELWICK_AUDIO"));
        env.remove(QStringLiteral("BENCH_GAMES"));
        child.setProcessEnvironment(env);
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(self, {QString::fromLatin1(MemoryOnly)});
        child.waitForFinished(180000);
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("memory-difference-kib "))
                mib << line.mid(22).toDouble() / MiB;
        }
    }
    if (mib.isEmpty()) {
        std::printf("memory over %d starts: no start reported its memory\n", MemoryStarts);
        return;
    }
    QStringList each;
    for (double m : mib)
        each << QString::number(m, 'f', 1);
    std::printf("memory over %lld starts (sound on): peak RSS after every information tab less the empty Qt "
                "window's, median %.1f MiB (goal <= 40 MiB) [each: %s]\n",
                static_cast<long long>(mib.size()), BenchStats::median(mib), qPrintable(each.join(u", ")));
    std::fflush(stdout);
}

int main(int argc, char *argv[])
{
    const bool memoryOnly = argc > 1 && qstrcmp(argv[1], MemoryOnly) == 0;
    QTemporaryDir config;
    qputenv("TRELWICK_CONFIG_DIR", config.path().toLocal8Bit());
    if (!memoryOnly)
        qputenv("TRELWICK_AUDIO", "off");
    // BENCH_TIME_SPEED runs the terminal's and the stand-in server's clocks faster, for a profile of the draws'
    // ends (BENCH_DRAWS_ONLY) under callgrind; the figures are taken at 1.
    qputenv("TRELWICK_TIME_SPEED", qEnvironmentVariableIsSet("BENCH_TIME_SPEED") ? qgetenv("BENCH_TIME_SPEED") : "1");
    QApplication app(argc, argv);
    if (!memoryOnly && !qEnvironmentVariableIsSet("BENCH_ONE_MEMORY"))
        measureMemoryOverStarts(QCoreApplication::applicationFilePath());
    if (!memoryOnly && qEnvironmentVariableIsSet("BENCH_MEMORY_ONLY"))
        return 0;
    QApplication::setQuitOnLastWindowClosed(false);
    ProcessMemory::configure();
    // As the terminal's main() does; BENCH_POOL_THREADS=n measures another size of Qt's painting thread pool.
    QThreadPool::globalInstance()->setMaxThreadCount(
        qEnvironmentVariableIsSet("BENCH_POOL_THREADS") ? qMax(1, qEnvironmentVariableIntValue("BENCH_POOL_THREADS")) : 1);

    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(QStringLiteral(GAMESERVER_PROGRAM),
                 {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--control")});
    quint16 port = 0;
    while ((port == 0 || controlToken.isEmpty()) && (server.canReadLine() || server.waitForReadyRead(10000))) {
        const QByteArray line = server.readLine().trimmed();
        if (line.startsWith("listening on "))
            port = quint16(line.mid(line.lastIndexOf(':') + 1).toUInt());
        if (line.startsWith("control token "))
            controlToken = line.mid(int(sizeof "control token ") - 1);
    }
    if (port == 0 || controlToken.isEmpty()) {
        std::fprintf(stderr, "the stand-in server did not start\n");
        return 1;
    }
    // Under bench/run's CPU quota the stand-in server stands for the shop's server, not the box: it leaves the
    // quota's group for the one bench/run names.
    leaveQuotaGroup(server.processId(), "the stand-in server");

    TerminalApp terminal(TerminalConfig::resolve(
        {QStringLiteral("TerminalBench"), QStringLiteral("--server"), QStringLiteral("127.0.0.1:%1").arg(port)}));
    TerminalGames games(terminal);
    terminalGames = &games;
    TickProbe ticks;
    tickProbe = &ticks;
    terminal.start();
    Stage *stage = terminal.stage();
    stage->show();
    Probe probe(stage->viewport(), &terminal.server());
    auto finish = [&](int code) {
        server.kill();
        server.waitForFinished();
        return code;
    };

    // --- Memory: sign in, every game and its information tabs, back to the lobby -------------------------------
    if (!signIn(terminal)) {
        std::fprintf(stderr, "could not sign in\n");
        return finish(1);
    }
    if (!visitEveryGame(terminal, stage, memoryOnly))
        return finish(1);
    const qint64 peakKiB = BenchStats::statusKiB("VmHWM");
    const qint64 floorKiB = floorPeakRssKiB();
    if (memoryOnly) {
        std::printf("memory-difference-kib %lld\n", static_cast<long long>(peakKiB - floorKiB));
        return finish(0);
    }
    std::printf("memory, this process (sound off): peak RSS after sign-in, %s and every information tab "
                "(%d tickets in each history), lobby %.1f MiB; empty Qt window %.1f MiB; difference %.1f MiB\n",
                qEnvironmentVariableIsEmpty("BENCH_GAMES") ? "every game" : "the games of BENCH_GAMES", SeededTickets, peakKiB / MiB, floorKiB / MiB, (peakKiB - floorKiB) / MiB);
    std::fflush(stdout);

    {
        // Each measurement's floor in the same process (and profile): the spin's unless only idle is measured,
        // the idle screen's unless only the draws are.
        const bool drawsOnly = qEnvironmentVariableIsSet("BENCH_DRAWS_ONLY");
        const bool idleOnly = qEnvironmentVariableIsSet("BENCH_IDLE_ONLY");
        stage->hide();
        if (drawsOnly || !idleOnly)
            measureFloor("an empty window turning one picture of a ring's size (384 px) every 16 ms", 384, true, 16, 4);
        if (!drawsOnly) {
            measureFloor("an empty window repainting one box of the chip glow's size (106 px) every 41 ms", 106, false,
                         41, 10);
            measureFloor("the same, the box copied with plain sampling", 106, false, 41, 10, false);
        }
        stage->show();
        idleFor(500);
    }
    for (const BenchGame &game : Games) {
        if (selected(game) && !measureGame(game, terminal, stage, probe, port))
            return finish(1);
    }
    std::printf("memory after the whole run: peak RSS %.1f MiB\n", BenchStats::statusKiB("VmHWM") / MiB);
    return finish(0);
}
