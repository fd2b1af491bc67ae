// The floor Qt itself sets: one empty 1280 x 720 widget window. It reports its first paint like the terminal
// (TRELWICK_FIRST_FRAME), and with --rss it waits half a second after that paint and prints its peak resident
// memory before quitting.
#include "BenchStats.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class EmptyWindow : public QWidget
{
public:
    explicit EmptyWindow(bool reportRss)
        : m_reportRss(reportRss)
    {
        resize(1280, 720);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        std::printf("first-frame %lld\n", static_cast<long long>(BenchStats::monotonicNs()));
        std::fflush(stdout);
        if (!m_reportRss) {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return;
        }
        QTimer::singleShot(500, qApp, [] {
            std::printf("peak-rss-kib %lld\n", static_cast<long long>(BenchStats::statusKiB("VmHWM")));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

private:
    bool m_reportRss;
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EmptyWindow window(QCoreApplication::arguments().contains(QStringLiteral("--rss")));
    window.show();
    return QApplication::exec();
}
