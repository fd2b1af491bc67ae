// The floor with the sign-in screen's Qt work in it: one 1280 x 720 QGraphicsView showing the screen's two text
// entries (the terminal's own TextEntryItem, a styled QLineEdit in the scene) and, on the GUI thread, the three
// texts the screen draws there, each in its size and weight, with nothing else of the terminal. Fontconfig's
// configuration loads beside QApplication as the terminal loads it. It reports its first paint as the terminal
// does (first-frame <monotonic ns>) and quits; set beside the terminal, it tells Qt's cost of those controls
// and texts from the terminal's own.
#include "BenchStats.h"
#include "ui/kit/TextEntryItem.h"
#include "ui/kit/Theme.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <thread>

namespace {

class SignInView : public QGraphicsView
{
public:
    explicit SignInView(QGraphicsScene *scene) : QGraphicsView(scene)
    {
        setWindowFlag(Qt::FramelessWindowHint);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The stage's own hints: pictures copied with plain sampling.
        setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        resize(int(Theme::StageWidth), int(Theme::StageHeight));
    }

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override
    {
        painter->fillRect(rect, QColor(Theme::Background));
        struct Text
        {
            QRectF box;
            int pixelSize;
            int weight;
            const char *text;
        };
        static const Text texts[] = {
            {{700, 178, 460, 40}, 30, QFont::Bold, "Sign in"},
            {{778, 392, 200, 36}, 17, QFont::Normal, "Remember me"},
            {{740, 446, 380, 60}, 24, QFont::Bold, "LOGIN"},
        };
        painter->setPen(QColor(Theme::Text));
        for (const Text &text : texts) {
            painter->setFont(Theme::font(text.pixelSize, text.weight));
            painter->drawText(text.box, Qt::AlignCenter, QString::fromLatin1(text.text));
        }
    }

    void paintEvent(QPaintEvent *event) override
    {
        QGraphicsView::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        std::printf("first-frame %lld\n", static_cast<long long>(BenchStats::monotonicNs()));
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    std::thread fontConfig([] { FcInit(); });
    QApplication app(argc, argv);
    fontConfig.join();
    QGraphicsScene scene(0, 0, Theme::StageWidth, Theme::StageHeight);
    auto *userName = new TextEntryItem(QRectF(740, 250, 380, 54), QStringLiteral("User name"));
    auto *password = new TextEntryItem(QRectF(740, 322, 380, 54), QStringLiteral("Password"));
    password->setPasswordMode(true);
    scene.addItem(userName);
    scene.addItem(password);
    userName->focusEntry();
    SignInView view(&scene);
    view.show();
    return QApplication::exec();
}
