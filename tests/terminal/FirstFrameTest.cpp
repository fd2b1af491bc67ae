#include "terminal/Session.h"
#include "terminal/Settings.h"
#include "terminal/TerminalApp.h"
#include "terminal/TerminalConfig.h"
#include "ui/kit/ScreenItem.h"
#include "ui/kit/Stage.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The sign-in screen's first frame is put together apart from every later one (its picture painted ahead on a
// worker, the screen drawn without its cache); a user must not see the difference.
class FirstFrameTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theFirstFrameShowsWhatEveryLaterFrameShows()
    {
        QTemporaryDir config;
        qputenv("TRELWICK_CONFIG_DIR", config.path().toUtf8());
        qputenv("TRELWICK_AUDIO", "off");
        // A steady caret: nothing else changes between the frames.
        QApplication::setCursorFlashTime(0);
        TerminalConfig settings;
        settings.server_ip = QStringLiteral("127.0.0.1:9");
        TerminalApp terminal(settings);
        Stage *stage = terminal.stage();
        const auto shown = [stage] { return stage->screen()->grabWindow(stage->winId()).toImage(); };
        QImage first;
        connect(stage, &Stage::firstFramePainted, this,
                [&] { QTimer::singleShot(0, this, [&] { first = shown(); }); });
        terminal.start();
        stage->show();
        QTRY_VERIFY(!first.isNull());
        // Every later frame of the screen comes from its cache.
        QTRY_COMPARE(terminal.currentScreenItem()->cacheMode(), QGraphicsItem::DeviceCoordinateCache);
        stage->viewport()->repaint();
        const QImage later = shown();
        QCOMPARE(first.size(), later.size());
        QVERIFY(first == later);
    }
};

QTEST_MAIN(FirstFrameTest)
#include "FirstFrameTest.moc"
