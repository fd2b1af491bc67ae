#include "ui/kit/AnimationClock.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/ItemLookup.h"
#include "ui/kit/MessageStripItem.h"
#include "ui/kit/ScreenItem.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextItem.h"
#include "ui/kit/Theme.h"
#include "utils/time/TimeSource.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
QImage render(QGraphicsScene &scene, const QRectF &rect)
{
    QImage image(rect.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    scene.render(&p, QRectF(QPointF(0, 0), rect.size()), rect);
    return image;
}

int darkPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}
// A screen of the stage's whole size that draws nothing of its own but, when asked, the stage's backdrop.
class BackdropScreen : public ScreenItem
{
public:
    explicit BackdropScreen(bool keepsBackdrop) : m_keepsBackdrop(keepsBackdrop) {}
    QRectF boundingRect() const override { return QRectF(0, 0, Theme::StageWidth, Theme::StageHeight); }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (m_keepsBackdrop)
            paintBackdrop(p);
    }

private:
    bool m_keepsBackdrop;
};

// The frame, and where the design lies in it.
std::pair<QImage, QRect> stageFrame(bool screenKeepsBackdrop, const QSize &window)
{
    Stage stage;
    stage.resize(window);
    auto *screen = new BackdropScreen(screenKeepsBackdrop);
    stage.stageScene()->addItem(screen);
    // A loop standing on the screen: the frame is grabbed after it stepped, so the stage repainted a small region.
    auto *loop = new ClipItem(QRectF(600, 300, 40, 40), 2, [](QPainter *p, const QRectF &r, int frame) {
        p->fillRect(r, frame == 1 ? Qt::red : Qt::green);
    }, screen);
    stage.show();
    if (!QTest::qWaitForWindowExposed(&stage))
        return {};
    loop->gotoFrame(2);
    QCoreApplication::processEvents();
    return {stage.grab().toImage().convertToFormat(QImage::Format_RGB32),
            stage.mapFromScene(stage.sceneRect()).boundingRect()};
}

// The most any colour channel of a pixel differs between two frames of one size.
int mostApart(const QImage &a, const QImage &b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return most;
}
} // namespace

class ControlKitTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { TimeSource::instance().setManual(true); }
    void cleanup() { TimeSource::instance().setManual(false); }

    void clicksReachButtonsThroughTheScaledStage()
    {
        Stage stage;
        stage.resize(640, 360); // half the design size: the scene is scaled down
        auto *button = new ButtonItem(QRectF(100, 100, 200, 60), QStringLiteral("BET"));
        stage.stageScene()->addItem(button);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));

        QSignalSpy clicks(button, &ButtonItem::clicked);
        QSignalSpy rights(button, &ButtonItem::rightPressed);
        const QPoint at = stage.mapFromScene(QPointF(200, 130));
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(stage.viewport(), Qt::RightButton, {}, at);
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, stage.mapFromScene(QPointF(350, 130)));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(rights.count(), 1);

        // A button that does not respond gets no click, whatever its look.
        button->setEnabled(false);
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(clicks.count(), 1);
    }

    // A page closed by a press on its own control hides that control under the pointer: shown again, the control
    // does not keep its hovered look.
    void aButtonHiddenUnderThePointerForgetsItsHover()
    {
        Stage stage;
        stage.resize(1280, 720);
        auto *page = new ButtonItem(QRectF(0, 0, 600, 400), QString());
        auto *close = new ButtonItem(QRectF(100, 100, 80, 40), QStringLiteral("X"), page);
        stage.stageScene()->addItem(page);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        QTest::mouseMove(stage.viewport(), stage.mapFromScene(QPointF(140, 120)));
        QTRY_VERIFY(close->isHovered());
        page->hide();
        QVERIFY(!close->isHovered());
        QTest::mouseMove(stage.viewport(), stage.mapFromScene(QPointF(900, 600)));
        page->show();
        QVERIFY(!close->isHovered());
    }

    // A press holds the mouse, and the scene sends no hover while it does: the button itself reports the pointer
    // leaving its shape and coming back, once each, and a release outside is no click.
    void aPressedButtonReportsThePointerLeavingAndComingBack()
    {
        Stage stage;
        stage.resize(1280, 720);
        auto *button = new ButtonItem(QRectF(100, 100, 80, 40), QStringLiteral("7"));
        auto *other = new ButtonItem(QRectF(300, 100, 80, 40), QStringLiteral("8"));
        stage.stageScene()->addItem(button);
        stage.stageScene()->addItem(other);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        QSignalSpy hover(button, &ButtonItem::hoverChanged);
        QSignalSpy otherHover(other, &ButtonItem::hoverChanged);
        QSignalSpy clicks(button, &ButtonItem::clicked);
        QWidget *vp = stage.viewport();
        const QPoint inside = stage.mapFromScene(QPointF(140, 120));
        const QPoint onOther = stage.mapFromScene(QPointF(340, 120));
        QTest::mouseMove(vp, inside);
        QTRY_VERIFY(button->isHovered());
        hover.clear();

        QTest::mousePress(vp, Qt::LeftButton, {}, inside);
        QTest::mouseMove(vp, stage.mapFromScene(QPointF(150, 125)));
        QVERIFY(hover.isEmpty()); // moving within the shape is no leaving
        QTest::mouseMove(vp, onOther);
        QTRY_COMPARE(hover.count(), 1);
        QCOMPARE(hover.at(0).at(0).toBool(), false);
        QVERIFY(!button->isHovered());
        QVERIFY(otherHover.isEmpty()); // the press still holds the mouse
        QTest::mouseMove(vp, inside);
        QTRY_COMPARE(hover.count(), 2);
        QCOMPARE(hover.at(1).at(0).toBool(), true);
        QVERIFY(button->isHovered());
        QTest::mouseMove(vp, onOther);
        QTRY_COMPARE(hover.count(), 3);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, onOther);
        QTest::mouseMove(vp, stage.mapFromScene(QPointF(345, 122)));
        QTRY_VERIFY(other->isHovered());
        QCOMPARE(hover.count(), 3); // the leaving was told once
        QVERIFY(!button->isHovered());
        QCOMPARE(clicks.count(), 0);
    }

    // A control that stops responding under the pointer and is left while it does not respond comes back unlit;
    // the pointer's next visit lights it again.
    void aButtonLeftWhileDisabledForgetsItsHover()
    {
        Stage stage;
        stage.resize(1280, 720);
        auto *button = new ButtonItem(QRectF(100, 100, 80, 40), QStringLiteral("5"));
        stage.stageScene()->addItem(button);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        QSignalSpy hover(button, &ButtonItem::hoverChanged);
        QWidget *vp = stage.viewport();
        const QPoint inside = stage.mapFromScene(QPointF(140, 120));
        QTest::mouseMove(vp, stage.mapFromScene(QPointF(20, 20)));
        QTest::mouseMove(vp, inside);
        QTRY_VERIFY(button->isHovered());
        button->setEnabled(false);
        QTest::mouseMove(vp, stage.mapFromScene(QPointF(700, 500)));
        QTest::mouseMove(vp, stage.mapFromScene(QPointF(710, 505)));
        button->setEnabled(true);
        QVERIFY(!button->isHovered());
        QCOMPARE(hover.last().at(0).toBool(), false);
        QTest::mouseMove(vp, inside);
        QTRY_VERIFY(button->isHovered());
    }

    void buttonFramesChangeTheLook()
    {
        QGraphicsScene scene(0, 0, 200, 60);
        auto *button = new ButtonItem(QRectF(0, 0, 200, 60), QString());
        scene.addItem(button);
        button->setFrame(1);
        const QImage grey = render(scene, scene.sceneRect());
        button->setFrame(2);
        const QImage active = render(scene, scene.sceneRect());
        QVERIFY(grey != active);
        QCOMPARE(button->frame(), 2);
    }

    void serverTextIsShownLiterally()
    {
        // Markup must be drawn as the characters it is made of: the literal text is far wider than "x".
        QGraphicsScene scene(0, 0, 600, 40);
        auto *text = new TextItem(QRectF(0, 0, 600, 40));
        text->setColor(Qt::black);
        scene.addItem(text);
        text->setText(QStringLiteral("x"));
        const int plain = darkPixels(render(scene, scene.sceneRect()));
        text->setText(QStringLiteral("<b>x</b><img src=\"a.png\">"));
        const int markup = darkPixels(render(scene, scene.sceneRect()));
        QVERIFY2(markup > plain * 8, qPrintable(QStringLiteral("%1 vs %2").arg(markup).arg(plain)));
        QCOMPARE(text->text(), QStringLiteral("<b>x</b><img src=\"a.png\">"));
    }

    void clipGoesToNumberedAndLabelledFrames()
    {
        ClipItem clip(QRectF(0, 0, 10, 10), 4, {});
        clip.setLabel(2, QStringLiteral("heart"));
        clip.setLabel(4, QStringLiteral("diamond"));
        clip.gotoLabel(QStringLiteral("diamond"));
        QCOMPARE(clip.frame(), 4);
        clip.gotoLabel(QStringLiteral("no such label"));
        QCOMPARE(clip.frame(), 4);
        clip.gotoFrame(99); // out of range is clamped, never drawn as garbage
        QCOMPARE(clip.frame(), 4);
        clip.gotoFrame(1);

        QSignalSpy finished(&clip, &ClipItem::finished);
        clip.play(10, false);
        TimeSource::instance().advance(250);
        QCOMPARE(clip.frame(), 3);
        TimeSource::instance().advance(1000);
        QCOMPARE(clip.frame(), 4);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!clip.isPlaying());
    }

    void stageShowsTheDesignWholeAndUnresampled()
    {
        // At the design's own size the scale is exactly 1, so cached items are copied, not resampled; larger or
        // smaller windows keep the aspect and centre the design.
        const QSizeF design(Theme::StageWidth, Theme::StageHeight);
        for (const QSize window : {design.toSize(), QSize(1920, 1080), QSize(1000, 700)}) {
            Stage stage;
            stage.resize(window);
            stage.show();
            QVERIFY(QTest::qWaitForWindowExposed(&stage));
            const qreal scale = qMin(window.width() / design.width(), window.height() / design.height());
            QCOMPARE(stage.transform().m11(), scale);
            QCOMPARE(stage.transform().m22(), scale);
            const QRectF shown = stage.mapFromScene(stage.sceneRect()).boundingRect();
            QVERIFY2(qAbs(shown.center().x() - window.width() / 2.0) <= 1, qPrintable(QString::number(shown.center().x())));
            QVERIFY2(qAbs(shown.center().y() - window.height() / 2.0) <= 1, qPrintable(QString::number(shown.center().y())));
        }
    }

    void cachedClipFramesMatchTheirPainterAtEveryScale()
    {
        // Frame n fills the n-th quarter of the box: a stale cached frame or one drawn at the wrong scale shows.
        const ClipItem::Painter quarters = [](QPainter *p, const QRectF &box, int frame) {
            p->fillRect(QRectF(box.left() + (frame - 1) * box.width() / 4, box.top(), box.width() / 4, box.height()),
                        Qt::black);
        };
        for (const qreal scale : {1.0, 2.5}) {
            QGraphicsScene plainScene, cachedScene;
            auto *plain = new ClipItem(QRectF(0, 0, 40, 20), 4, quarters);
            auto *cached = new ClipItem(QRectF(0, 0, 40, 20), 4, quarters);
            cached->setFramesCached(true);
            plainScene.addItem(plain);
            cachedScene.addItem(cached);
            for (const int frame : {1, 3, 2, 3}) {
                plain->gotoFrame(frame);
                cached->gotoFrame(frame);
                const QSize size(int(40 * scale), int(20 * scale));
                QImage a(size, QImage::Format_ARGB32), b(size, QImage::Format_ARGB32);
                a.fill(Qt::white);
                b.fill(Qt::white);
                {
                    QPainter pa(&a), pb(&b);
                    plainScene.render(&pa, QRectF(QPointF(), size), QRectF(0, 0, 40, 20));
                    cachedScene.render(&pb, QRectF(QPointF(), size), QRectF(0, 0, 40, 20));
                }
                QCOMPARE(darkPixels(b), darkPixels(a));
                const int x = int(((frame - 1) * 10 + 5) * scale);
                QVERIFY2(qGray(b.pixel(x, size.height() / 2)) < 128, qPrintable(QString::number(frame)));
            }
        }
    }

    void cachedClipFramesAreDrawnAtTheDevicePixelRatio()
    {
        // Half a unit wide: one pixel of a screen of twice the density. A frame cached at one pixel per unit
        // would show it as two grey pixels, enlarged.
        const ClipItem::Painter hairline = [](QPainter *p, const QRectF &box, int) {
            p->fillRect(QRectF(box.left() + 10, box.top() + 5, 0.5, 10), Qt::black);
        };
        QGraphicsScene plainScene, cachedScene;
        plainScene.addItem(new ClipItem(QRectF(0, 0, 40, 20), 1, hairline));
        auto *cached = new ClipItem(QRectF(0, 0, 40, 20), 1, hairline);
        cached->setFramesCached(true);
        cachedScene.addItem(cached);
        auto draw = [](QGraphicsScene &scene) {
            QImage image(80, 40, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(Qt::white);
            QPainter p(&image);
            scene.render(&p, QRectF(0, 0, 40, 20), QRectF(0, 0, 40, 20));
            return image;
        };
        const QImage plain = draw(plainScene);
        const QImage fromCache = draw(cachedScene);
        QCOMPARE(qGray(plain.pixel(20, 20)), 0);
        QCOMPARE(qGray(plain.pixel(21, 20)), 255);
        QCOMPARE(fromCache, plain);
    }

    void preparedClipFramesAreTheOnesTheStageCopies()
    {
        // A clip prepared while hidden is shown and played without drawing any frame again: the place its frames
        // were drawn for ahead is the one the stage paints it at, also at a fraction of a pixel and scaled.
        for (const QSize window : {QSize(int(Theme::StageWidth), int(Theme::StageHeight)), QSize(1000, 700)}) {
            Stage stage;
            stage.resize(window);
            stage.show();
            QVERIFY(QTest::qWaitForWindowExposed(&stage));
            int drawn = 0;
            auto *clip = new ClipItem(QRectF(-20.25, -10.5, 40, 20), 5, [&drawn](QPainter *p, const QRectF &box, int frame) {
                ++drawn;
                p->fillRect(QRectF(box.left() + (frame - 1) * box.width() / 5, box.top(), box.width() / 5, box.height()),
                            Qt::black);
            });
            clip->setPos(300.4, 200.7);
            clip->setFramesCached(true);
            clip->hide();
            stage.stageScene()->addItem(clip);
            stage.viewport()->repaint();
            clip->prepareFrames();
            QCOMPARE(drawn, 5);
            clip->show();
            for (const int frame : {1, 2, 3, 4, 5, 1}) {
                clip->gotoFrame(frame);
                stage.viewport()->repaint();
            }
            QCOMPARE(drawn, 5);
            // Not cached: nothing is drawn ahead.
            clip->setFramesCached(false);
            drawn = 0;
            clip->prepareFrames();
            QCOMPARE(drawn, 0);
        }
    }

    void messageStripRollsAndStops()
    {
        QGraphicsScene scene;
        auto *strip = new MessageStripItem(QRectF(0, 0, 300, 30));
        scene.addItem(strip);
        strip->setText(QStringLiteral("Welcome"));
        strip->start();
        auto *text = findItem(strip, QStringLiteral("admin_msg_txt"));
        QVERIFY(text);
        const qreal x0 = text->x();
        TimeSource::instance().advance(1000);
        QVERIFY(text->x() < x0);
        strip->setText(QString());
        QVERIFY(!strip->isRolling());
    }

    void loopsOfAScreenStepOnOneClock()
    {
        // Loops started apart, at rates that divide the beat, and a rolling strip: every step of each falls on a
        // tick of the same clock, so the stage repaints once a tick for all of them.
        QGraphicsScene scene;
        auto *root = new ClipItem(QRectF(0, 0, 10, 10), 1, {});
        scene.addItem(root);
        auto paintNothing = [](QPainter *, const QRectF &, int) {};
        auto *glow = new ClipItem(QRectF(0, 0, 10, 10), 36, paintNothing, root);
        auto *pulse = new ClipItem(QRectF(0, 0, 10, 10), 24, paintNothing, root);
        auto *lights = new ClipItem(QRectF(0, 0, 10, 10), 2, paintNothing, root);
        auto *strip = new MessageStripItem(QRectF(0, 0, 300, 30), root);
        strip->setText(QStringLiteral("Welcome"));
        auto *text = findItem(strip, QStringLiteral("admin_msg_txt"));
        QVERIFY(text);

        QMap<QString, QList<qint64>> steps;
        auto record = [&steps](const QString &name) { steps[name] << TimeSource::instance().elapsedMs(); };
        for (auto [clip, name] : {std::pair{glow, "glow"}, {pulse, "pulse"}, {lights, "lights"}})
            connect(clip, &ClipItem::frameChanged, this, [record, n = QString::fromLatin1(name)] { record(n); });
        connect(text, &QGraphicsObject::xChanged, this, [record] { record(QStringLiteral("strip")); });

        glow->play(24, true);
        TimeSource::instance().advance(17);
        pulse->play(24, true);
        TimeSource::instance().advance(9);
        lights->play(4, true);
        strip->start();
        steps.remove(QStringLiteral("strip")); // its start puts the text at the right edge
        const qreal startX = text->x();
        TimeSource::instance().advance(1000);

        const QList<qint64> ticks = steps.value(QStringLiteral("glow"));
        QVERIFY2(ticks.size() >= 23 && ticks.size() <= 25, qPrintable(QString::number(ticks.size())));
        for (const QString &name : {QStringLiteral("pulse"), QStringLiteral("lights"), QStringLiteral("strip")}) {
            QVERIFY2(!steps.value(name).isEmpty(), qPrintable(name));
            for (qint64 at : steps.value(name))
                QVERIFY2(ticks.contains(at), qPrintable(name + QStringLiteral(" stepped off the beat at ") +
                                                        QString::number(at)));
        }
        // Each keeps its own pace: four frames a second, and the strip's 50 pixels.
        QVERIFY2(steps.value(QStringLiteral("lights")).size() >= 3 && steps.value(QStringLiteral("lights")).size() <= 5,
                 qPrintable(QString::number(steps.value(QStringLiteral("lights")).size())));
        QVERIFY2(qAbs(startX - text->x() - 50.0) <= 3.0, qPrintable(QString::number(startX - text->x())));

        // A loop started on a tick's heels waits for the next: its first frame is not gone at once.
        const qint64 before = steps.value(QStringLiteral("glow")).size();
        while (steps.value(QStringLiteral("glow")).size() == before)
            TimeSource::instance().advance(1);
        auto *late = new ClipItem(QRectF(0, 0, 10, 10), 4, paintNothing, root);
        late->play(24, false);
        TimeSource::instance().advance(AnimationClock::TickMs / 2 - 1);
        QCOMPARE(late->frame(), 1);

        // Once no loop listens, the clock stops: nothing wakes the terminal for a screen that stands still.
        auto *clock = root->findChild<AnimationClock *>();
        QVERIFY(clock);
        QVERIFY(clock->isActive());
        glow->stop();
        pulse->stop();
        lights->stop();
        strip->stop();
        QVERIFY(!strip->isRolling());
        TimeSource::instance().advance(1000);
        QCOMPARE(late->frame(), 4);
        QVERIFY(!late->isPlaying());
        QVERIFY(!clock->isActive());
        // A loop that ends with its item leaves the clock too.
        glow->play(24, true);
        delete glow;
        QVERIFY(!clock->isActive());
    }

    void aScreenThatKeepsTheBackdropLooksTheSame_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("the design's size") << QSize(1280, 720);
        QTest::newRow("letterboxed, scaled down") << QSize(700, 500);
    }
    void aScreenThatKeepsTheBackdropLooksTheSame()
    {
        // The stage draws no backdrop under a screen that holds it in its own picture: the frame must be the
        // same as the stage's own backdrop, letterbox included, after a small repaint as after the first.
        // Where the design's edge falls inside a pixel, that pixel blends the letterbox with the screen's picture
        // and the stage's backdrop both: it may differ by a little, and only it.
        QFETCH(QSize, window);
        const auto [plain, design] = stageFrame(false, window);
        const QImage kept = stageFrame(true, window).first;
        QVERIFY(!plain.isNull());
        QCOMPARE(kept.size(), plain.size());
        const QRect inner = design.adjusted(2, 2, -2, -2);
        const QRect outer = design.adjusted(-2, -2, 2, 2);
        int differ = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (outer.contains(x, y) && !inner.contains(x, y) && window != QSize(1280, 720))
                    continue;
                const QRgb a = plain.pixel(x, y);
                const QRgb b = kept.pixel(x, y);
                differ += qAbs(qRed(a) - qRed(b)) > 1 || qAbs(qGreen(a) - qGreen(b)) > 1 || qAbs(qBlue(a) - qBlue(b)) > 1;
            }
        }
        QCOMPARE(differ, 0);
    }

    void textsAreCutToWhatTheyCanShow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("kept");
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
        QTest::newRow("short enough") << "abc" << 3 << "abc";
        QTest::newRow("too long: an ellipsis in the last place") << "abcdef" << 4 << QString::fromUtf8("abc\u2026");
        QTest::newRow("never half a character")
            << (QStringLiteral("ab") + smile + QStringLiteral("cd")) << 4 << QString::fromUtf8("ab\u2026");
    }
    void textsAreCutToWhatTheyCanShow()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, kept);
        QCOMPARE(TextItem::cut(text, limit), kept);
    }

    void picturesLookAsWithSmoothSampling_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("the design's size") << QSize(1280, 720);
        QTest::newRow("scaled down") << QSize(1000, 700);
    }
    void picturesLookAsWithSmoothSampling()
    {
        // The stage copies pictures with plain sampling; what a picture shifted by a fraction of a pixel or scaled
        // shows must be what smooth sampling, the stage's sampling before, showed: a cached clip's frame, a
        // screen's cached picture, a text drawn from its picture at a fraction of a pixel, a rolling strip.
        QFETCH(QSize, window);
        Stage stage;
        stage.resize(window);
        auto *screen = new BackdropScreen(true);
        stage.stageScene()->addItem(screen);
        auto *clip = new ClipItem(QRectF(0, 0, 90, 60), 2, [](QPainter *p, const QRectF &r, int frame) {
            p->setPen(QPen(frame == 1 ? Qt::yellow : Qt::cyan, 3));
            p->drawEllipse(r.adjusted(4, 4, -4, -4));
        }, screen);
        clip->setPos(200.4, 120.7);
        clip->setFramesCached(true);
        auto *text = new TextItem(QRectF(0, 0, 300, 40), screen);
        text->setPos(420.37, 300.61);
        text->setColor(Qt::white);
        text->setFont(Theme::font(22, QFont::Bold));
        text->setCachedPicture(true);
        text->setText(QStringLiteral("Place your bets"));
        auto *strip = new MessageStripItem(QRectF(100, 500, 900, 40), screen);
        strip->setText(QStringLiteral("Good luck at the table tonight"));
        strip->start();
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        TimeSource::instance().advance(5 * AnimationClock::TickMs); // the strip's text stands at a fraction
        clip->gotoFrame(2);
        QCoreApplication::processEvents();
        const QImage plain = stage.grab().toImage().convertToFormat(QImage::Format_RGB32);
        stage.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QImage smooth = stage.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(plain.size(), smooth.size());
        QVERIFY(darkPixels(plain) < plain.width() * plain.height());
        const int most = mostApart(plain, smooth);
        QVERIFY2(most <= 1, qPrintable(QString::number(most)));
    }

    void loopsFarApartRepaintAsTheWholeFrame()
    {
        // Two loops at opposite corners repaint a region of two rectangles, which the stage paints one rectangle at
        // a time: what the window then shows must be what a repaint of the whole frame shows.
        Stage stage;
        auto *screen = new BackdropScreen(true);
        stage.stageScene()->addItem(screen);
        const ClipItem::Painter ring = [](QPainter *p, const QRectF &r, int frame) {
            p->setPen(QPen(frame == 1 ? QColor(0xffffd84a) : QColor(0xff4ad8ff), 4));
            p->drawEllipse(r.adjusted(6, 6, -6, -6));
        };
        auto *glow = new ClipItem(QRectF(0, 0, 100, 100), 2, ring, screen);
        glow->setPos(150.3, 520.6);
        glow->setFramesCached(true);
        auto *pulse = new ClipItem(QRectF(0, 0, 110, 170), 2, ring, screen);
        pulse->setPos(1000, 80);
        auto *label = new TextItem(QRectF(0, 0, 200, 40), screen);
        label->setPos(1020, 150);
        label->setColor(Qt::white);
        label->setText(QStringLiteral("Last result"));
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        QCoreApplication::processEvents();
        struct RegionSeen : QObject
        {
            int mostRects = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    mostRects = std::max(mostRects, int(static_cast<QPaintEvent *>(event)->region().rectCount()));
                return false;
            }
        } seen;
        stage.viewport()->installEventFilter(&seen);
        glow->gotoFrame(2);
        pulse->gotoFrame(2);
        QCoreApplication::processEvents();
        stage.viewport()->removeEventFilter(&seen);
        QVERIFY2(seen.mostRects >= 2, qPrintable(QString::number(seen.mostRects)));
        const QImage shown = stage.screen()->grabWindow(stage.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage whole = stage.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), whole.size());
        QCOMPARE(mostApart(shown, whole), 0);
    }

    void aMegabyteOfServerTextIsCutBeforeItIsDrawn()
    {
        const QString huge = QString(1 << 20, QLatin1Char('W'));
        QGraphicsScene scene(0, 0, 600, 40);
        auto *line = new TextItem(QRectF(0, 0, 600, 40));
        line->setShrinkToFit(true);
        line->setColor(Qt::black);
        scene.addItem(line);
        line->setText(huge);
        QCOMPARE(line->text().size(), TextItem::MaxCharacters);
        QVERIFY(line->text().endsWith(QChar(0x2026)));
        QVERIFY(darkPixels(render(scene, scene.sceneRect())) > 0);

        // A rolling strip keeps one line of it, and rolls a picture no wider than that line.
        auto *strip = new MessageStripItem(QRectF(0, 0, 600, 30));
        scene.addItem(strip);
        strip->setText(huge);
        QCOMPARE(strip->text().size(), TextItem::MaxLineCharacters);
        auto *text = findItem(strip, QStringLiteral("admin_msg_txt"));
        QVERIFY(text);
        QVERIFY2(text->boundingRect().width() < 30 * TextItem::MaxLineCharacters,
                 qPrintable(QString::number(text->boundingRect().width())));
        strip->start();
        const qreal x0 = text->x();
        TimeSource::instance().advance(1000);
        QVERIFY(text->x() < x0);
    }
};

QTEST_MAIN(ControlKitTest)
#include "ControlKitTest.moc"
