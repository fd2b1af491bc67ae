#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/ChipGlowItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/CoinShowerItem.h"
#include "games/ui/CountdownItem.h"
#include "games/ui/FrameTicker.h"
#include "games/ui/HistoryStripItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WheelRingItem.h"
#include "games/ui/WinGlowItem.h"
#include "games/ui/WinPopupItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/ItemLookup.h"
#include "ui/kit/Stage.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
QImage render(QGraphicsScene &scene, const QRectF &rect)
{
    QImage image(rect.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    scene.render(&p, QRectF(QPointF(0, 0), rect.size()), rect);
    return image;
}

// A picture of `size` on `fill`, painted by `paint` with antialiasing and smooth sampling.
QImage paintedOn(QSize size, QColor fill, const std::function<void(QPainter &)> &paint,
                 QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(size, format);
    image.fill(fill);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paint(p);
    return image;
}

// The whole scene drawn into a picture of `size` on `fill`.
QImage sceneOn(QGraphicsScene &scene, QSize size, QColor fill,
               QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    return paintedOn(size, fill, [&](QPainter &p) {
        scene.render(&p, QRectF(QPointF(0, 0), QSizeF(size)), scene.sceneRect());
    }, format);
}

// How far two pictures of the same size are apart: the largest difference of a colour channel at one pixel, the
// pixels whose largest channel difference is over `above`, and the sum of each pixel's largest difference.
struct Apart
{
    int most = 0;
    int over = 0;
    qint64 total = 0;
};

Apart apart(const QImage &a, const QImage &b, int above)
{
    Apart d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            d.most = std::max(d.most, most);
            d.over += most > above ? 1 : 0;
            d.total += most;
        }
    }
    return d;
}

bool isGreen(QRgb c)
{
    return qGreen(c) > 120 && qGreen(c) > 2 * qRed(c) && qGreen(c) > 2 * qBlue(c);
}

// A wheel whose only green segment is `marked`; the others are dark blue. No faces are drawn on the segments.
WheelItem::Options markedWheel(int segments, int marked, qreal radius)
{
    WheelItem::Options o;
    o.radius = radius;
    for (int i = 0; i < segments; ++i)
        o.outerFaces << WheelFace::label(QString(), QColor(i == marked ? 0xff00e000 : 0xff101a60));
    return o;
}
} // namespace

class GameItemsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { TimeSource::instance().setManual(true); }
    void cleanup() { TimeSource::instance().setManual(false); }

    void clicksThroughTheScaledStageReachCellAndChip()
    {
        Stage stage;
        stage.resize(960, 540); // three quarters of the design size: every click is mapped through the scale
        auto *cell = new BetCellItem(QRectF(100, 100, 90, 120), BetCellItem::Face::card(12, CardSuit::Heart));
        auto *chip = new ChipItem(QRectF(400, 500, 70, 70), 10);
        auto *glow = new ChipGlowItem(70);
        stage.stageScene()->addItem(cell);
        stage.stageScene()->addItem(chip);
        stage.stageScene()->addItem(glow);
        glow->setZValue(5);
        glow->placeOn(chip); // the glow lies over the chip and must let its clicks through
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));

        QSignalSpy cellClicks(cell, &ButtonItem::clicked);
        QSignalSpy cellRights(cell, &ButtonItem::rightPressed);
        QSignalSpy chipClicks(chip, &ButtonItem::clicked);
        const auto at = [&](QPointF scenePoint) { return stage.mapFromScene(scenePoint); };

        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, at(QPointF(145, 160)));
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, at(QPointF(435, 535)));
        QCOMPARE(cellClicks.count(), 1);
        QCOMPARE(chipClicks.count(), 1);
        QCOMPARE(cellRights.count(), 0);

        // A right press takes back, it is not a click.
        QTest::mouseClick(stage.viewport(), Qt::RightButton, {}, at(QPointF(110, 210)));
        QCOMPARE(cellRights.count(), 1);
        QCOMPARE(cellClicks.count(), 1);

        // Next to the cell is not the cell.
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, at(QPointF(200, 160)));
        QCOMPARE(cellClicks.count(), 1);

        // Betting closed: the cell does not respond, whatever the button.
        cell->setEnabled(false);
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, at(QPointF(145, 160)));
        QTest::mouseClick(stage.viewport(), Qt::RightButton, {}, at(QPointF(145, 160)));
        QCOMPARE(cellClicks.count(), 1);
        QCOMPARE(cellRights.count(), 1);
    }

    void betCellShowsItsAmountOnlyInTheBetLook()
    {
        QGraphicsScene scene(0, 0, 100, 130);
        auto *cell = new BetCellItem(QRectF(0, 0, 100, 130), BetCellItem::Face::card(11, CardSuit::Spade));
        scene.addItem(cell);
        TextItem *value = findItem<TextItem>(cell, QStringLiteral("value_txt"));
        QVERIFY(value);
        const QImage empty = render(scene, scene.sceneRect());

        cell->showBet(QStringLiteral("250"));
        QCOMPARE(cell->frame(), 2);
        QCOMPARE(value->text(), QStringLiteral("250"));
        QVERIFY(render(scene, scene.sceneRect()) != empty);

        cell->showEmpty();
        QCOMPARE(cell->frame(), 1);
        QCOMPARE(value->text(), QString());
        QCOMPARE(render(scene, scene.sceneRect()), empty);
    }

    // The cell copies a picture of its look: after any run of changes it shows what a cell made in that state
    // shows, and it keeps the picture while its look holds.
    void betCellPictureFollowsItsLook()
    {
        struct Step
        {
            const char *what;
            std::function<void(BetCellItem *)> apply;
        };
        const QList<Step> steps = {
            {"bet", [](BetCellItem *c) { c->showBet(QStringLiteral("250")); }},
            {"another amount", [](BetCellItem *c) { c->showBet(QStringLiteral("1,000")); }},
            {"winner", [](BetCellItem *c) { c->setFrame(3); }},
            {"betting closed", [](BetCellItem *c) { c->setEnabled(false); }},
            {"emptied", [](BetCellItem *c) { c->showEmpty(); }},
            {"betting open", [](BetCellItem *c) { c->setEnabled(true); }},
        };
        for (const BetCellItem::Face &face : {BetCellItem::Face::card(12, CardSuit::Heart),
                                              BetCellItem::Face::suitOf(CardSuit::Club),
                                              BetCellItem::Face::rankOf(13)}) {
            QGraphicsScene scene(0, 0, 100, 130);
            auto *cell = new BetCellItem(QRectF(0, 0, 100, 130), face);
            scene.addItem(cell);
            render(scene, scene.sceneRect());
            QList<Step> done;
            for (const Step &step : steps) {
                step.apply(cell);
                done << step;
                QGraphicsScene freshScene(0, 0, 100, 130);
                auto *fresh = new BetCellItem(QRectF(0, 0, 100, 130), face);
                freshScene.addItem(fresh);
                for (const Step &d : std::as_const(done))
                    d.apply(fresh);
                const QImage shown = render(scene, scene.sceneRect());
                QVERIFY2(shown == render(freshScene, freshScene.sceneRect()), step.what);
                const qint64 picture = cell->picture().cacheKey();
                QVERIFY(!cell->picture().isNull());
                QCOMPARE(render(scene, scene.sceneRect()), shown);
                QCOMPARE(cell->picture().cacheKey(), picture);
            }
        }
    }

    void wheelRotationTurnsTheSegmentsUnderTheFixedPointer()
    {
        constexpr qreal R = 150;
        QGraphicsScene scene(-200, -200, 400, 400);
        auto *wheel = new WheelItem(markedWheel(12, 3, R));
        scene.addItem(wheel);
        const QRectF rect = scene.sceneRect();
        // Sample points half way out on the segment band: under the pointer (top) and at 3 o'clock.
        const QPoint top(200, int(200 - R * 0.62));
        const QPoint right(int(200 + R * 0.62), 200);

        wheel->setWheelRotation(0);
        QImage image = render(scene, rect);
        QVERIFY(!isGreen(image.pixel(top)));

        // The rest angle of segment 3 brings it under the pointer.
        wheel->setWheelRotation(wheel->restAngle(3));
        QCOMPARE(wheel->restAngle(3), -90.0);
        image = render(scene, rect);
        QVERIFY(isGreen(image.pixel(top)));
        QVERIFY(!isGreen(image.pixel(right)));

        // A quarter turn further (clockwise) carries it to 3 o'clock; the pointer stays where it is.
        const QImage atRest = image;
        wheel->setWheelRotation(wheel->restAngle(3) + 90);
        image = render(scene, rect);
        QVERIFY(!isGreen(image.pixel(top)));
        QVERIFY(isGreen(image.pixel(right)));

        // Spins count past a turn: 810 degrees past the rest draws what the rest plus 90 draws. The ring turns
        // with smooth sampling whatever the painter's own, and its copy at rest comes out within 2 of 255 of
        // the first, turned paint at that angle.
        const auto sameTurn = [](const QImage &a, const QImage &b) { return apart(a, b, 2).most <= 2; };
        wheel->setWheelRotation(wheel->restAngle(3) + 810);
        QCOMPARE(wheel->wheelRotation(), -90.0 + 810);
        QVERIFY(sameTurn(render(scene, rect), image));
        QVERIFY(sameTurn(render(scene, rect), image));
        wheel->setWheelRotation(wheel->restAngle(3) + 720);
        QVERIFY(sameTurn(render(scene, rect), atRest));
        QVERIFY(sameTurn(render(scene, rect), atRest));

        // Nonsense is refused rather than drawn.
        wheel->setWheelRotation(std::nan(""));
        QCOMPARE(wheel->wheelRotation(), -90.0 + 720);

        // The ring is drawn once: a turn copies its picture rotated, and the item's box does not turn with it.
        const qint64 picture = wheel->outerRing()->picture().cacheKey();
        QVERIFY(!wheel->outerRing()->picture().isNull());
        const QRectF box = wheel->outerRing()->sceneBoundingRect();
        wheel->setWheelRotation(wheel->restAngle(3) + 45);
        render(scene, rect);
        QCOMPARE(wheel->outerRing()->picture().cacheKey(), picture);
        QCOMPARE(wheel->outerRing()->sceneBoundingRect(), box);
        QCOMPARE(wheel->outerRing()->angle(), std::fmod(wheel->restAngle(3) + 45, 360.0));
    }

    // A ring at rest under something that moves keeps its turned copy on the device's pixels: from the second
    // paint at one angle on, a repaint copies that and shows what turning the picture shows, wherever the wheel
    // stands on the pixels; a new angle is turned again.
    void ringAtRestShowsWhatTurningShows_data()
    {
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("13.7 degrees") << 13.7 << QPointF(200, 200);
        QTest::newRow("-120 degrees, between pixels") << -120.0 << QPointF(200.4, 199.7);
        QTest::newRow("300.5 degrees, between pixels") << 300.5 << QPointF(199.3, 200.5);
    }

    void ringAtRestShowsWhatTurningShows()
    {
        QFETCH(qreal, angle);
        QFETCH(QPointF, centre);
        QGraphicsScene scene(0, 0, 400, 400);
        auto *wheel = new WheelItem(markedWheel(12, 2, 150));
        wheel->setPos(centre);
        scene.addItem(wheel);
        const QRectF rect = scene.sceneRect();
        // As the stage paints: turned with smooth sampling.
        const auto render = [&scene](const QRectF &rect) {
            QImage image(rect.size().toSize(), QImage::Format_ARGB32);
            image.fill(Qt::black);
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            scene.render(&p, QRectF(QPointF(0, 0), rect.size()), rect);
            return image;
        };
        // The copy samples the picture from its own first pixel, the direct paint from the region's: Qt's steps
        // through the picture round apart now and then, a few levels at some pixels along the gold separators.
        const auto differs = [](const QImage &a, const QImage &b) {
            const Apart d = apart(a, b, 2);
            return std::pair(d.most, d.over);
        };
        const auto same = [&](const QImage &a, const QImage &b) {
            const auto [most, over] = differs(a, b);
            return most <= 12 && over <= a.width() * a.height() / 100;
        };
        wheel->setWheelRotation(angle);
        const QImage turned = render(rect); // the first paint at this angle turns the picture
        for (int i = 0; i < 2; ++i)
            QVERIFY2(same(render(rect), turned), qPrintable(QStringLiteral("%1 at most, %2 pixels over 2").arg(differs(render(rect), turned).first).arg(differs(render(rect), turned).second)));
        wheel->setWheelRotation(angle + 30);
        const QImage further = render(rect);
        QVERIFY(differs(further, turned).first > 100);
        QVERIFY(same(render(rect), further));
        wheel->setWheelRotation(angle);
        QVERIFY(same(render(rect), turned));
    }

    // A spin frame turns only the ring's band (the corners of the picture's square and its hole are transparent):
    // what it shows is what turning the whole picture shows, on any scale and between pixels, for a ring round a
    // hole (the sixteen-card outer ring) and one round the hub.
    void spinFrameShowsWhatTurningTheWholePictureShows_data()
    {
        QTest::addColumn<qreal>("outer");
        QTest::addColumn<qreal>("inner");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<qreal>("grain");
        QTest::newRow("round a hole") << 192.0 << 126.7 << 1.0 << QPointF(200, 200) << 2.0;
        QTest::newRow("round the hub, between pixels") << 125.7 << 57.6 << 1.0 << QPointF(200.4, 199.7) << 2.0;
        QTest::newRow("stage enlarged") << 192.0 << 126.7 << 1.5 << QPointF(199.3, 200.5) << 2.0;
        QTest::newRow("stage shrunk") << 150.0 << 45.0 << 0.8 << QPointF(200, 200.5) << 2.0;
        QTest::newRow("picture at the design's grain") << 150.0 << 90.0 << 1.0 << QPointF(200.5, 200) << 1.0;
    }

    void spinFrameShowsWhatTurningTheWholePictureShows()
    {
        QFETCH(qreal, outer);
        QFETCH(qreal, inner);
        QFETCH(qreal, scale);
        QFETCH(QPointF, centre);
        QFETCH(qreal, grain);
        QList<WheelFace> faces;
        for (int i = 0; i < 16; ++i)
            faces << WheelFace::card(1 + i % 13, CardSuit(i % 4), QColor(i % 2 ? 0xff14161d : 0xff14508f));
        QGraphicsScene scene(0, 0, 400, 400);
        auto *ring = new WheelRingItem(outer, inner, faces);
        ring->setCacheScale(grain);
        ring->setPos(centre);
        scene.addItem(ring);
        const QSize size = (QSizeF(400, 400) * scale).toSize();
        const auto onBlack = [&](const std::function<void(QPainter &)> &paint) {
            return paintedOn(size, Qt::black, paint);
        };
        const auto frame = [&] { return sceneOn(scene, size, Qt::black); };
        // The whole picture turned, as every frame did before.
        const auto wholePicture = [&](qreal angle) {
            return onBlack([&](QPainter &p) {
                const qreal b = (outer + 1) * grain;
                p.scale(qreal(size.width()) / 400, qreal(size.height()) / 400);
                p.translate(centre);
                p.rotate(angle);
                p.scale(1 / grain, 1 / grain);
                p.drawPixmap(QRectF(-b, -b, 2 * b, 2 * b).toAlignedRect().topLeft(), ring->picture());
            });
        };
        for (qreal angle : {-7.3, 33.1, 190.4}) {
            ring->setAngle(angle);
            const QImage shown = frame(); // each frame a new angle: a spin's
            QVERIFY(!ring->picture().isNull());
            // The clipped frame starts Qt's steps through the picture at another pixel now and then: a few levels
            // apart along the edges and the gold lines. A band cut too tight would be whole colours apart.
            const Apart d = apart(shown, wholePicture(angle), 2);
            QVERIFY2(d.most <= 16 && d.over <= shown.width() * shown.height() / 200,
                     qPrintable(QStringLiteral("%1 at most, %2 pixels over 2").arg(d.most).arg(d.over)));
        }
    }

    // The wheel's shadow is left out where the rings and the hub cover every pixel: the wheel shows what it shows
    // with the whole shadow under it (rings a shade short of opaque keep the whole shadow, and differ by that
    // shade), at rest and turning, on any scale and between pixels, with one ring or two.
    void shadowLeftOutUnderTheRingsChangesNoPixel_data()
    {
        QTest::addColumn<bool>("twoRings");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("two rings") << true << 1.0 << QPointF(200, 200);
        QTest::newRow("two rings, between pixels, enlarged") << true << 1.5 << QPointF(200.4, 199.7);
        QTest::newRow("one ring, shrunk") << false << 0.8 << QPointF(199.5, 200.5);
    }

    void shadowLeftOutUnderTheRingsChangesNoPixel()
    {
        QFETCH(bool, twoRings);
        QFETCH(qreal, scale);
        QFETCH(QPointF, centre);
        const auto wheelOf = [&](int alpha) {
            WheelItem::Options o = markedWheel(16, 3, 170);
            o.outerBand = twoRings ? 0.34 : 0.7;
            for (WheelFace &face : o.outerFaces)
                face.fill.setAlpha(alpha);
            for (int i = 0; twoRings && i < 16; ++i)
                o.innerFaces << WheelFace::label(QString::number(i), QColor(i % 2 ? 0xff5a1020 : 0xff9c1c34));
            for (WheelFace &face : o.innerFaces)
                face.fill.setAlpha(alpha);
            return o;
        };
        QGraphicsScene opaque(0, 0, 400, 400), shade(0, 0, 400, 400);
        auto *covering = new WheelItem(wheelOf(255));
        auto *showing = new WheelItem(wheelOf(254));
        for (auto [scene, wheel] : {std::pair(&opaque, covering), std::pair(&shade, showing)}) {
            wheel->setPos(centre);
            scene->addItem(wheel);
        }
        const QSize size = (QSizeF(400, 400) * scale).toSize();
        const auto onWhite = [&](QGraphicsScene &scene) { return sceneOn(scene, size, Qt::white); };
        for (qreal angle : {0.0, 21.7, 21.7, -140.2}) {
            for (WheelItem *wheel : {covering, showing}) {
                wheel->setWheelRotation(angle);
                wheel->setInnerRotation(-angle / 2);
            }
            // Where a hole were cut in the wrong place the white would show instead of the shadow's grey.
            const Apart d = apart(onWhite(opaque), onWhite(shade), 2);
            QVERIFY2(d.over == 0, qPrintable(QStringLiteral("%1 at most, %2 pixels over 2").arg(d.most).arg(d.over)));
        }
    }

    void innerRingTurnsOnItsOwn()
    {
        constexpr qreal R = 150;
        WheelItem::Options o = markedWheel(10, -1, R);
        o.outerBand = 0.3;
        for (int i = 0; i < 10; ++i)
            o.innerFaces << WheelFace::label(QString(), QColor(i == 0 ? 0xff00e000 : 0xff101a60));
        QGraphicsScene scene(-200, -200, 400, 400);
        auto *wheel = new WheelItem(o);
        scene.addItem(wheel);
        QVERIFY(wheel->innerRing());
        const QRectF rect = scene.sceneRect();
        // Half way out on the inner band: (hub 0.3 R .. 0.7 R).
        const QPoint top(200, int(200 - R * 0.5));
        const QPoint bottom(200, int(200 + R * 0.5));

        QVERIFY(isGreen(render(scene, rect).pixel(top)));
        wheel->setWheelRotation(180); // the outer ring only
        QVERIFY(isGreen(render(scene, rect).pixel(top)));
        wheel->setInnerRotation(-180);
        const QImage turned = render(scene, rect);
        QVERIFY(!isGreen(turned.pixel(top)));
        QVERIFY(isGreen(turned.pixel(bottom)));
    }

    void historyStripSlots()
    {
        HistoryStripItem strip(HistoryStripItem::Options{});
        QCOMPARE(strip.slotCount(), 6);
        QCOMPARE(findItem<TextItem>(&strip, QStringLiteral("historyResult_5")), strip.nameText(5));
        QCOMPARE(findItem<TextItem>(&strip, QStringLiteral("historyTime_0")), strip.timeText(0));
        QCOMPARE(findItem<ClipItem>(&strip, QStringLiteral("suite_3")), strip.suitIcon(3));
        QCOMPARE(findItem<ClipItem>(&strip, QStringLiteral("bonus_2")), strip.bonusIcon(2));

        strip.setSlot(1, QStringLiteral("QH"), QColor(0xffff0000), QStringLiteral("10:38 PM"), QStringLiteral("heart"), 3);
        QVERIFY(strip.isSlotVisible(1));
        QCOMPARE(strip.nameText(1)->text(), QStringLiteral("QH"));
        QCOMPARE(strip.nameText(1)->color(), QColor(0xffff0000));
        QCOMPARE(strip.timeText(1)->text(), QStringLiteral("10:38 PM"));
        QCOMPARE(strip.suitIcon(1)->currentLabel(), QStringLiteral("heart"));
        QVERIFY(strip.suitIcon(1)->isVisible());
        QCOMPARE(strip.bonusIcon(1)->frame(), 3);

        // Every suit has its labelled frame.
        for (const QString &suit : {QStringLiteral("spade"), QStringLiteral("heart"), QStringLiteral("club"),
                                    QStringLiteral("diamond")}) {
            strip.setSlot(0, QStringLiteral("x"), Qt::black, QString(), suit, 1);
            QCOMPARE(strip.suitIcon(0)->currentLabel(), suit);
        }
        // A suit the strip does not know shows no icon rather than a wrong one.
        strip.setSlot(0, QStringLiteral("x"), Qt::black, QString(), QStringLiteral("joker"), 1);
        QVERIFY(!strip.suitIcon(0)->isVisible());

        strip.clearSlot(1);
        QVERIFY(!strip.isSlotVisible(1));
        QVERIFY(!strip.nameText(1)->isVisible());
        QCOMPARE(strip.nameText(1)->text(), QString());
        QCOMPARE(strip.suitIcon(1)->frame(), 1);
        QCOMPARE(strip.bonusIcon(1)->frame(), 1);

        // Slot numbers come from server arrays: the ones past the strip are ignored.
        strip.setSlot(6, QStringLiteral("KD"), Qt::red, QString(), QStringLiteral("diamond"), 1);
        strip.setSlot(-1, QStringLiteral("KD"), Qt::red, QString(), QStringLiteral("diamond"), 1);
        strip.clearSlot(99);
        QCOMPARE(strip.nameText(6), nullptr);
    }

    // A slot shows whatever time text a server sends without running past its own plate, and the bonus badge
    // covers none of its texts. A clock shows on one line and the server's date and clock whole on two, in the
    // twelve-card slots and the smaller sixteen-card ones; only a single word too long for any line is cut.
    void historyStripSlotsFitAnyTimeText_data()
    {
        QTest::addColumn<QSizeF>("slot");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("lines"); // empty: cut, ending in an ellipsis
        const struct
        {
            const char *game;
            QSizeF slot;
        } games[] = {{"twelve-card", QSizeF(113, 38)}, {"sixteen-card", QSizeF(117, 36)}};
        for (const auto &game : games) {
            QTest::addRow("%s: the clock", game.game)
                << game.slot << QStringLiteral("10:38 PM") << QStringList{QStringLiteral("10:38 PM")};
            QTest::addRow("%s: date and clock", game.game)
                << game.slot << QStringLiteral("2027-01-04 02:04:33 PM")
                << QStringList{QStringLiteral("2027-01-04"), QStringLiteral("02:04:33 PM")};
            QTest::addRow("%s: one long word", game.game)
                << game.slot << QStringLiteral("2027-01-01T12:30:00.000+05:30") << QStringList();
        }
    }
    void historyStripSlotsFitAnyTimeText()
    {
        QFETCH(QSizeF, slot);
        QFETCH(QString, time);
        QFETCH(QStringList, lines);
        HistoryStripItem::Options options;
        options.columns = 2;
        options.slotSize = slot;
        QGraphicsScene scene;
        auto *strip = new HistoryStripItem(options);
        scene.addItem(strip);
        strip->setSlot(0, QStringLiteral("QH"), QColor(0xffff0000), time, QStringLiteral("heart"), 3);
        const QRectF plate(QPointF(0, 0), options.slotSize);
        const QRectF badge = strip->bonusIcon(0)->mapRectToParent(strip->bonusIcon(0)->boundingRect());
        QVERIFY2(badge.height() >= 20, "a badge this small cannot be read");
        for (TextItem *text : {strip->nameText(0), strip->timeText(0)}) {
            const QRectF box = text->mapRectToParent(text->boundingRect());
            QVERIFY(plate.contains(box));
            QVERIFY2(!box.intersects(badge), qPrintable(text->objectName()));
        }
        const TextItem::Layout shown = strip->timeText(0)->layout();
        QCOMPARE(shown.whole, !lines.isEmpty());
        if (shown.whole)
            QCOMPARE(shown.lines, lines);
        QVERIFY(shown.font.pixelSize() >= 9);

        // Drawn alone, the time leaves every pixel outside its box untouched.
        TextItem *timeText = strip->timeText(0);
        QGraphicsScene alone;
        auto *copy = new TextItem(timeText->boundingRect());
        copy->setFont(timeText->font());
        copy->setColor(Qt::black);
        copy->setShrinkToFit(true);
        copy->setText(time);
        alone.addItem(copy);
        const QRectF box = copy->boundingRect();
        const QRectF around = box.adjusted(-30, -20, 60, 20);
        QImage image(around.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            alone.render(&painter, QRectF(QPointF(0, 0), around.size()), around);
        }
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPointF at = around.topLeft() + QPointF(x + 0.5, y + 0.5);
                if (!box.adjusted(-1, -1, 1, 1).contains(at))
                    QVERIFY2(qAlpha(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            }
        }
    }

    void countdownDigits_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warning");
        QTest::newRow("first tick of a draw") << 119 << QStringLiteral("119") << false;
        QTest::newRow("last second in the normal colour") << 10 << QStringLiteral("10") << false;
        QTest::newRow("warning from nine") << 9 << QStringLiteral("09") << true;
        QTest::newRow("the draw") << 0 << QStringLiteral("00") << true;
        QTest::newRow("a late tick stays at zero") << -3 << QStringLiteral("00") << true;
    }

    void countdownDigits()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QFETCH(bool, warning);
        CountdownItem countdown(QRectF(0, 0, 140, 140));
        countdown.setSeconds(seconds);
        QCOMPARE(countdown.text(), text);
        QCOMPARE(countdown.color(), warning ? QColor(0xfffa2a05) : QColor(0xff00ff00));

        countdown.setColors(QColor(0xff2ac0d8), QColor(0xffff0000));
        countdown.setSeconds(seconds);
        QCOMPARE(countdown.color(), warning ? QColor(0xffff0000) : QColor(0xff2ac0d8));
    }

    void frameTickerRunsOnTheTerminalClock()
    {
        FrameTicker ticker;
        QSignalSpy frames(&ticker, &FrameTicker::frame);
        ticker.start();
        ticker.start(); // a second start must not double the spin's speed
        TimeSource::instance().advance(10 * FrameTicker::FrameMs);
        QCOMPARE(frames.count(), 10);
        ticker.stop();
        TimeSource::instance().advance(10 * FrameTicker::FrameMs);
        QCOMPARE(frames.count(), 10);
    }

    // A shown win window is the top of whatever it covers: a cell under it takes no click or right-button press
    // and does not light up, and takes them again once the window is down. Next to it the board works as ever.
    void theWinWindowKeepsClicksFromTheCellsItHides()
    {
        Stage stage;
        stage.resize(960, 540);
        auto *hidden = new BetCellItem(QRectF(300, 200, 90, 120), BetCellItem::Face::card(13, CardSuit::Diamond));
        auto *beside = new BetCellItem(QRectF(800, 200, 90, 120), BetCellItem::Face::card(13, CardSuit::Spade));
        auto *popup = new WinPopupItem(QSizeF(420, 230));
        for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{hidden, beside, popup})
            stage.stageScene()->addItem(item);
        popup->setPos(345, 260);
        popup->setZValue(60);
        popup->setWin(QStringLiteral("30"));
        popup->popUp();
        TimeSource::instance().advance(1000);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));

        QSignalSpy hiddenClicks(hidden, &ButtonItem::clicked);
        QSignalSpy hiddenPresses(hidden, &ButtonItem::pressed);
        QSignalSpy hiddenRights(hidden, &ButtonItem::rightPressed);
        QSignalSpy besideClicks(beside, &ButtonItem::clicked);
        const QPoint over = stage.mapFromScene(hidden->mapToScene(hidden->box().center()));
        QTest::mouseMove(stage.viewport(), over);
        QVERIFY(!hidden->isHovered());
        QCOMPARE(stage.viewport()->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, over);
        QTest::mouseClick(stage.viewport(), Qt::RightButton, {}, over);
        QCOMPARE(hiddenClicks.count(), 0);
        QCOMPARE(hiddenPresses.count(), 0);
        QCOMPARE(hiddenRights.count(), 0);
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {},
                          stage.mapFromScene(beside->mapToScene(beside->box().center())));
        QCOMPARE(besideClicks.count(), 1);

        popup->dismiss();
        QTest::mouseMove(stage.viewport(), over);
        QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, over);
        QCOMPARE(hiddenClicks.count(), 1);
    }

    void winPopupGrowsInAndDismissesClean()
    {
        WinPopupItem popup(QSizeF(400, 220));
        QVERIFY(!popup.isVisible());
        popup.setWin(QStringLiteral("40"));
        popup.setBonus(3);
        popup.popUp();
        QVERIFY(popup.isVisible());
        QVERIFY(popup.scale() < 1);
        TimeSource::instance().advance(1000);
        QCOMPARE(popup.scale(), 1.0);
        QCOMPARE(findItem<TextItem>(&popup, QStringLiteral("win_txt"))->text(), QStringLiteral("40"));
        QCOMPARE(popup.bonusBadge()->frame(), 3);

        // Dismissed mid-way, it stays down: the grow-in must not bring it back.
        popup.popUp();
        popup.dismiss();
        TimeSource::instance().advance(1000);
        QVERIFY(!popup.isVisible());
        QCOMPARE(popup.scale(), 1.0);
        QCOMPARE(popup.winText()->text(), QString());
        QCOMPARE(popup.bonusBadge()->frame(), 1);
    }

    // The glow copies a picture of each frame, drawn on a thread of the painting pool: on a screen of either
    // density it shows what painting the frame straight from its gradients shows, and it follows the frame.
    void winGlowPictureShowsItsFrame_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("ratio 1") << 1.0 << QPointF(130, 120);
        QTest::newRow("ratio 1, between pixels") << 1.0 << QPointF(130.4, 119.7);
        QTest::newRow("ratio 2") << 2.0 << QPointF(130, 120);
    }

    void winGlowPictureShowsItsFrame()
    {
        QFETCH(qreal, ratio);
        QFETCH(QPointF, centre);
        const qreal radius = 110;
        QGraphicsScene scene(0, 0, 260, 240);
        auto *glow = new WinGlowItem(radius);
        glow->setPos(centre);
        scene.addItem(glow);
        const auto image = [ratio] {
            QImage image(QSize(260, 240) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(QColor(0xff0b1120));
            return image;
        };
        QImage previous;
        for (int frame : {1, 2, 31, WinGlowItem::FrameCount}) {
            glow->gotoFrame(frame);
            QImage shown = image();
            {
                QPainter p(&shown);
                p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                scene.render(&p, scene.sceneRect(), scene.sceneRect());
            }
            QImage direct = image();
            {
                QPainter p(&direct);
                p.setRenderHint(QPainter::Antialiasing);
                p.translate(centre);
                WinGlowItem::paintFrame(&p, radius, frame);
            }
            // Blending the picture in one step rounds differently from blending halo and rays in turn.
            QVERIFY2(apart(shown, direct, 2).most <= 2, qPrintable(QString::number(frame)));
            QVERIFY(shown != previous);
            previous = shown;
        }
    }

    // The pop-up copies a picture of its window: drawn again for each step of its grow-in and for a new headline.
    void winPopupPictureFollowsScaleAndHeadline()
    {
        const auto shown = [](qreal scale, const QString &headline) {
            QGraphicsScene scene(-250, -150, 500, 300);
            auto *popup = new WinPopupItem(QSizeF(400, 220));
            scene.addItem(popup);
            popup->show();
            popup->setScale(scale);
            popup->setHeadline(headline);
            return render(scene, scene.sceneRect());
        };
        QGraphicsScene scene(-250, -150, 500, 300);
        auto *popup = new WinPopupItem(QSizeF(400, 220));
        scene.addItem(popup);
        popup->popUp();
        const QImage small = render(scene, scene.sceneRect());
        QCOMPARE(small, shown(popup->scale(), QStringLiteral("YOU WIN")));
        TimeSource::instance().advance(1000);
        QCOMPARE(render(scene, scene.sceneRect()), shown(1, QStringLiteral("YOU WIN")));
        popup->setHeadline(QStringLiteral("BONUS"));
        const QImage bonus = render(scene, scene.sceneRect());
        QCOMPARE(bonus, shown(1, QStringLiteral("BONUS")));
        QVERIFY(bonus != shown(1, QStringLiteral("YOU WIN")));
    }

    // A step of the grow-in shows the full-size picture scaled to the step: what drawing the window at that
    // size shows, give or take the resampling of its edges and letters (a quarter turn of the direct paint alone
    // puts some 1 100 of its 150 000 pixels apart, the letters' edges hinted the other way).
    void winPopupGrowStepShowsTheWindowAtItsSize_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("first step") << 0.6;
        QTest::newRow("mid-way") << 0.83;
        QTest::newRow("overshoot") << 1.07;
        QTest::newRow("landed") << 1.0;
    }

    void winPopupGrowStepShowsTheWindowAtItsSize()
    {
        QFETCH(qreal, scale);
        QGraphicsScene scene(-250, -150, 500, 300);
        auto *popup = new WinPopupItem(QSizeF(400, 220));
        scene.addItem(popup);
        popup->popUp();
        popup->winText()->setText(QString()); // the window's own picture only
        popup->bonusBadge()->hide();
        popup->setScale(scale);
        const QImage shown = render(scene, scene.sceneRect());
        // Painted a quarter turn round, the window is drawn straight, not through its picture; turned back, each
        // pixel lands where it was.
        QImage turned(300, 500, QImage::Format_ARGB32);
        turned.fill(Qt::black);
        {
            QPainter p(&turned);
            p.translate(300, 0);
            p.rotate(90);
            scene.render(&p, QRectF(0, 0, 500, 300), scene.sceneRect());
        }
        const QImage direct = turned.transformed(QTransform().rotate(-90));
        QCOMPARE(direct.size(), shown.size());
        const int pixels = shown.width() * shown.height();
        const Apart d = apart(shown, direct, 48);
        const qreal mean = qreal(d.total) / pixels;
        QVERIFY2(mean < 2 && d.over < pixels / 100,
                 qPrintable(QStringLiteral("mean %1, %2 pixels over 48").arg(mean).arg(d.over)));
        // Far from the window at another size: the comparison sees the scale.
        popup->setScale(scale * 0.9);
        const int other = apart(render(scene, scene.sceneRect()), direct, 48).over;
        QVERIFY2(other > pixels / 20, qPrintable(QString::number(other)));
    }

    void coinShowerIsEmptyAtRestAndAfterItsRun()
    {
        QGraphicsScene scene(0, 0, 400, 300);
        auto *shower = new CoinShowerItem(QRectF(0, 0, 400, 300));
        scene.addItem(shower);
        const QImage blank = render(scene, scene.sceneRect());
        QSignalSpy finished(shower, &ClipItem::finished);

        shower->playShower();
        TimeSource::instance().advance(1000);
        QVERIFY(render(scene, scene.sceneRect()) != blank);

        // Left shown after its run, it shows nothing: no coin hangs in the air.
        TimeSource::instance().advance(10000);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(shower->frame(), CoinShowerItem::FrameCount);
        QCOMPARE(render(scene, scene.sceneRect()), blank);
    }

    void coinShowerFacesShowWhatDrawingShows_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("early") << 900 << 1.0;
        QTest::newRow("full") << 1500 << 1.0;
        QTest::newRow("late") << 1800 << 1.0;
        QTest::newRow("scaled view") << 1500 << 1.5;
    }

    // Each coin's face is a picture squeezed to the coin's turn; painted a quarter turn round, the coins are drawn
    // directly, gradient, rings and all, and turned back each pixel lands where it was.
    void coinShowerFacesShowWhatDrawingShows()
    {
        QFETCH(int, ms);
        QFETCH(qreal, scale);
        // The screens' size: coins of 10 to 19 pixels.
        const QSize size(int(1280 * scale), int(720 * scale));
        QGraphicsScene scene(0, 0, 1280, 720);
        auto *shower = new CoinShowerItem(QRectF(0, 0, 1280, 720));
        scene.addItem(shower);
        shower->playShower();
        TimeSource::instance().advance(ms);
        const auto shown = [&] { return sceneOn(scene, size, Qt::black, QImage::Format_ARGB32); };
        const auto direct = [&] {
            QImage turned(size.height(), size.width(), QImage::Format_ARGB32);
            turned.fill(Qt::black);
            QPainter p(&turned);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            p.translate(size.height(), 0);
            p.rotate(90);
            scene.render(&p, QRectF(QPointF(0, 0), QSizeF(size)), scene.sceneRect());
            p.end();
            return turned.transformed(QTransform().rotate(-90));
        };
        const QImage picture = shown();
        const QImage drawn = direct();
        QCOMPARE(drawn.size(), picture.size());
        int gold = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                gold += qRed(drawn.pixel(x, y)) > 0 ? 1 : 0;
        }
        QVERIFY2(gold > 4000, qPrintable(QString::number(gold)));
        const Apart d = apart(picture, drawn, 48);
        const qreal mean = qreal(d.total) / gold;
        // Drawn directly both ways (the quarter turn alone), the coins are 0.1 apart on average and no pixel over 48.
        QVERIFY2(mean < 4 && d.over < gold / 200,
                 qPrintable(QStringLiteral("mean %1 over %2 coin pixels, %3 pixels over 48").arg(mean).arg(gold).arg(d.over)));
        // A frame later every coin has fallen and turned: the comparison sees it.
        TimeSource::instance().advance(34);
        const int later = apart(shown(), drawn, 48).over;
        QVERIFY2(later > gold / 10, qPrintable(QString::number(later)));
    }

    void bonusBeyondTheFramesIsClamped()
    {
        BonusBadgeItem badge(QRectF(0, 0, 40, 40));
        badge.gotoFrame(0);
        QCOMPARE(badge.multiplier(), 1);
        badge.gotoFrame(5000);
        QCOMPARE(badge.multiplier(), BonusBadgeItem::MaxMultiplier);
    }
};

QTEST_MAIN(GameItemsTest)
#include "GameItemsTest.moc"
