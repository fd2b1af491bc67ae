// The floor Qt itself sets: one empty 1280 x 720 widget window. It reports its first paint like the terminal
// (TRELWICK_FIRST_FRAME), and with --rss it waits half a second after that paint and prints its peak resident
// memory before quitting. With --text its first frame also draws one line of text in the terminal's face, which
// costs what any text costs the first time (the font database and one font file). The same source is also built
// linked against the terminal's other libraries (MinimalWindowLinked), to tell their loading apart.
#include "BenchStats.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class EmptyWindow : public QWidget
{
public:
    EmptyWindow(bool reportRss, bool text)
        : m_reportRss(reportRss)
        , m_text(text)
    {
        resize(1280, 720);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        if (m_text) {
            QPainter painter(this);
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(30);
            font.setBold(true);
            painter.setFont(font);
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Sign in"));
        }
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
    bool m_text;
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    EmptyWindow window(arguments.contains(QStringLiteral("--rss")), arguments.contains(QStringLiteral("--text")));
    window.show();
    return QApplication::exec();
}
