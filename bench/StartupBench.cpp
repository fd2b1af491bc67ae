// Start-up: from starting the process to the first painted frame of the sign-in screen, against a minimal Qt
// Widgets program that shows one empty window. Both are started the same way, in turns, in one run; the figure
// is the median of each and their ratio (goal: the terminal at most 1.3 x the floor). Starts are spaced apart:
// a process started the moment the previous one exits shares the machine with that one's teardown (the X
// server freeing its window, the kernel its pages), which slows both programs alike and hides the difference.
//
// Usage: StartupBench [runs]   (under X, e.g. xvfb-run; bench/run sets everything up)
#include "BenchStats.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int DefaultRuns = 15;
constexpr int StartTimeoutMs = 20000;
constexpr int SpacingMs = 300;

void waitBetweenStarts()
{
    QThread::msleep(SpacingMs);
}

// Milliseconds from start to the reported first frame, or -1 if the program did not report one.
double timeToFirstFrame(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = BenchStats::monotonicNs();
    process.start();
    qint64 painted = -1;
    while (painted < 0 && process.waitForReadyRead(StartTimeoutMs)) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("first-frame "))
                painted = line.mid(12).toLongLong();
        }
    }
    if (!process.waitForFinished(StartTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    return painted < 0 ? -1 : double(painted - started) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : DefaultRuns;

    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TRELWICK_FIRST_FRAME"), QStringLiteral("quit"));
    env.insert(QStringLiteral("TRELWICK_CONFIG_DIR"), config.path());
    env.insert(QStringLiteral("TRELWICK_AUDIO"), QStringLiteral("off"));
    // Nothing listens there: the sign-in screen's message request fails after the first frame, not before it.
    env.insert(QStringLiteral("TRELWICK_SERVER"), QStringLiteral("127.0.0.1:9"));

    // The terminal, the floor, and three steps between them that tell apart what any such program pays: loading
    // the libraries the terminal links, drawing its first line of text, and Qt's part of the sign-in screen (its
    // two text entries in a scene and the texts its GUI thread draws, with nothing else of the terminal).
    struct Program
    {
        const char *name;
        QString path;
        QStringList arguments;
        QList<double> ms;
    };
    QList<Program> programs = {
        {"terminal", QStringLiteral(TERMINAL_PROGRAM), {}, {}},
        {"empty Qt window (floor)", QStringLiteral(MINIMAL_WINDOW_PROGRAM), {}, {}},
        {"empty window + the terminal's libraries", QStringLiteral(MINIMAL_WINDOW_LINKED_PROGRAM), {}, {}},
        {"empty window + libraries + one line of text", QStringLiteral(MINIMAL_WINDOW_LINKED_PROGRAM),
         {QStringLiteral("--text")}, {}},
        {"empty window + the sign-in screen's entries and texts", QStringLiteral(MINIMAL_SIGN_IN_PROGRAM), {}, {}},
    };
    // One unmeasured start of each warms the file cache and the X server.
    for (const Program &program : programs) {
        timeToFirstFrame(program.path, program.arguments, env);
        waitBetweenStarts();
    }
    for (int i = 0; i < runs; ++i) {
        for (Program &program : programs) {
            waitBetweenStarts();
            const double ms = timeToFirstFrame(program.path, program.arguments, env);
            if (ms < 0) {
                std::fprintf(stderr, "%s reported no first frame (is DISPLAY set?)\n", program.name);
                return 1;
            }
            program.ms << ms;
        }
    }
    const double t = BenchStats::median(programs[0].ms);
    const double f = BenchStats::median(programs[1].ms);
    std::printf("start-up to first frame, median of %d starts %d ms apart, in turns: terminal %.1f ms, empty Qt "
                "window %.1f ms, ratio %.2f (goal <= 1.30)\n",
                runs, SpacingMs, t, f, t / f);
    for (const Program &program : programs) {
        const double m = BenchStats::median(program.ms);
        std::printf("  %-54s median %6.1f ms (%.2f x the floor), min %6.1f, max %6.1f\n", program.name, m, m / f,
                    BenchStats::quantile(program.ms, 0), BenchStats::quantile(program.ms, 1));
    }
    return 0;
}
