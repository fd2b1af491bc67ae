/*
 * Tests the single chance screen item alone in a graphics scene, with no terminal or server behind
 * it. The clock is switched to manual, so animations move only when a test advances it, and a
 * frame or position halfway through can be checked. Each test gets a new scene and screen, drives
 * one part through its own methods, and then looks at its frame, visibility, position or text.
 */
#include "games/singleCh/ui/SingleChScreenItem.h"
#include "games/singleCh/SingleChTable.h"
#include "games/singleCh/SingleChWheel.h"
#include "games/singleCh/ui/SingleChBannerItem.h"
#include "games/singleCh/ui/SingleChChipStackItem.h"
#include "games/singleCh/ui/SingleChHistoryItem.h"
#include "games/singleCh/ui/SingleChInsufficientItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/WheelItem.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextItem.h"
#include "utils/time/TimeSource.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

class SingleChScreenItemTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The time source is one object for the whole process, so setting it once covers every test.
    // Its time is not wound back between tests, which is why they only advance it by relative
    // steps.
    void initTestCase() { TimeSource::instance().setManual(true); }

    // Qt Test calls this before each test function and each data row, so no animation state
    // carries over from one to the next.
    void init()
    {
        m_scene = new QGraphicsScene(0, 0, 1280, 720);
        m_screen = new SingleChScreenItem;
        m_scene->addItem(m_screen);
    }
    void cleanup()
    {
        // The scene owns the screen added to it, so this deletes both. Deleting the screen
        // separately as well would free it twice.
        delete m_scene;
        m_scene = nullptr;
    }

    void everyControlCarriesItsName()
    {
        QSet<QString> names;
        // The list holds hidden items and nested children too, so parts that start out invisible
        // are found. Only graphics objects have an object name; plain items give null here and are
        // skipped. Since the names go into a set, the test proves that a name is present, not that
        // it is unique.
        for (QGraphicsItem *item : m_scene->items()) {
            if (QGraphicsObject *object = item->toGraphicsObject())
                names.insert(object->objectName());
        }
        const QStringList expected = {"s2w_time_txt",
                                      "s2w_timer_mask",
                                      "s2w_timer_masktop",
                                      "s2w_balance_txt",
                                      "s2wBalance_txt",
                                      "s2w_total_bet_txt",
                                      "s2w_totalwin_txt",
                                      "player_txt",
                                      "unique_id_txt",
                                      "nextDraw_time",
                                      "s2w_info_txt",
                                      "s2w_msg",
                                      "contents",
                                      "txt_id",
                                      "txt_msg",
                                      "s2w_coin_1",
                                      "s2w_coin_2",
                                      "s2w_coin_5",
                                      "s2w_coin_10",
                                      "s2w_coin_50",
                                      "s2w_coin_100",
                                      "s2w_coin_500",
                                      "s2w_coin_1000",
                                      "s2w_Rand_2",
                                      "s2w_Rand_4",
                                      "s2w_Rand_6",
                                      "s2w_Rand_8",
                                      "s2w_odd_btn",
                                      "s2w_even_btn",
                                      "s2w_double_btn",
                                      "s2w_clear_btn",
                                      "s2w_previous_btn",
                                      "s2w_bet_btn",
                                      "bet_disableBtn",
                                      "insufficient_balance",
                                      "insuf",
                                      "ok_btn",
                                      "s2w_wheel",
                                      "s2w_wheel_glow",
                                      "s2w_center_bonus_anim",
                                      "s2w_center_bonus_final",
                                      "bonus",
                                      "s2w_center_result",
                                      "result",
                                      "txt",
                                      "s2w_hist_pannel",
                                      "s2w_his_high",
                                      "s2w_win_popup",
                                      "s2w_you_win_coin_anim",
                                      "coin_animation",
                                      "s2w_claim_txt",
                                      "s2w_claim_btn",
                                      "s2wClaim_textBg",
                                      "s2w_print_enable_btn",
                                      "s2w_autoclaim_enable_btn",
                                      "s2w_music_btn",
                                      "s2w_info_btn",
                                      "s2w_info_page",
                                      "s2w_close_btn",
                                      "s2w_close_btn_small",
                                      "Btn_Minimize"};
        for (const QString &name : expected)
            QVERIFY2(names.contains(name), qPrintable(name));
        for (int i = 0; i < 10; ++i) {
            QVERIFY(names.contains(QStringLiteral("s2w_bet%1").arg(i)));
            QVERIFY(names.contains(QStringLiteral("s2w_high%1").arg(i)));
            QVERIFY(names.contains(QStringLiteral("history_box_%1").arg(i)));
            QCOMPARE(m_screen->positions()[i]->objectName(), SingleChTable::positionName(i));
            // There are ten positions but only eight chips, so for 8 and 9 the index falls back to
            // chip 0 to stay in range.
            QCOMPARE(m_screen->chips()[i < 8 ? i : 0]->objectName(), SingleChTable::chipName(i < 8 ? i : 0));
        }
    }

    // The artwork puts each digit where the angle table expects it.
    void theWheelCarriesEachDigitUnderThePointerAtItsAngle_data()
    {
        QTest::addColumn<int>("digit");
        for (int digit = 0; digit < 10; ++digit)
            QTest::newRow(qPrintable(QString::number(digit))) << digit;
    }
    void theWheelCarriesEachDigitUnderThePointerAtItsAngle()
    {
        QFETCH(int, digit);
        // A segment's index is its place on the wheel and need not equal its digit, hence the
        // lookup. The check for a negative result comes before the index is used on the list of
        // faces.
        const int segment = SingleChScreenItem::wheelSegment(digit);
        QVERIFY(segment >= 0);
        QCOMPARE(m_screen->s2w_wheel->options().outerFaces[segment].text, QString::number(digit));
        const double rest = m_screen->s2w_wheel->restAngle(segment);
        // The wheel's rest angle is normalized first, so that a difference of whole turns from the
        // table's angle does not count.
        QCOMPARE(SingleChWheel::normalized(rest), double(*SingleChWheel::angle(digit)));
    }

    void theBannerPlaysOnceAndHides()
    {
        SingleChBannerItem *banner = m_screen->s2w_msg;
        QVERIFY(!banner->isVisible());
        // The message picks the label and decides which text is visible: the id for an accepted
        // bet, the free text for a dynamic one. Playing then starts at frame 2, because frame 1 is
        // the hidden rest state.
        banner->showMessage(QStringLiteral("bet_accepted"));
        banner->txt_id()->setText(QStringLiteral("WITH ID: 4711"));
        banner->playFromStart();
        QVERIFY(banner->isVisible());
        QCOMPARE(banner->frame(), 2);
        QCOMPARE(banner->contents()->currentLabel(), QStringLiteral("bet_accepted"));
        QVERIFY(banner->txt_id()->isVisible());
        QVERIFY(!banner->txt_msg()->isVisible());

        // A second message while it runs replaces the first and starts the ribbon again.
        TimeSource::instance().advance(1000);
        // The ribbon must be well past its start here, or finding it at frame 2 again would not
        // prove a restart.
        QVERIFY(banner->frame() > 20);
        banner->showMessage(QStringLiteral("dynamic"));
        banner->playFromStart();
        QCOMPARE(banner->frame(), 2);
        QVERIFY(!banner->txt_id()->isVisible());
        QVERIFY(banner->txt_msg()->isVisible());

        // Three seconds outlast the whole run. The ribbon then goes back to frame 1 and hides
        // itself, ready for the next message.
        TimeSource::instance().advance(3000);
        QCOMPARE(banner->frame(), 1);
        QVERIFY(!banner->isVisible());
        QVERIFY(!banner->isPlaying());
    }

    void thePopUpHoldsUntilOkThenHides()
    {
        SingleChInsufficientItem *popUp = m_screen->insufficient_balance;
        QVERIFY(!popUp->isVisible());
        popUp->popUp();
        // Two seconds are more than the pop-up needs to open, so standing at the hold frame shows
        // that it waits there and does not close by itself.
        TimeSource::instance().advance(2000);
        QVERIFY(popUp->isVisible());
        QCOMPARE(popUp->frame(), SingleChInsufficientItem::HoldFrame);

        // OK is pressed through the view, as a user does.
        QGraphicsView view(m_scene);
        view.setFixedSize(1280, 720);
        view.setSceneRect(0, 0, 1280, 720);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy pressed(popUp->ok_btn(), &ButtonItem::pressed);
        // The button's centre goes from its own coordinates to the scene and then to view pixels.
        // The press is sent to the viewport because that is the widget which receives a graphics
        // view's mouse events. There is no release: the signal must come on the press.
        const QPointF ok = popUp->ok_btn()->mapToScene(popUp->ok_btn()->boundingRect().center());
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(ok));
        QCOMPARE(pressed.size(), 1);

        // Leaving starts at once from the out frame and hides the item on the last frame.
        popUp->playOut();
        QCOMPARE(popUp->frame(), SingleChInsufficientItem::OutFrame);
        TimeSource::instance().advance(1000);
        QCOMPARE(popUp->frame(), SingleChInsufficientItem::FrameCount);
        QVERIFY(!popUp->isVisible());

        // Hiding at once skips the way out and resets the pop-up to frame 1, even when it has only
        // just been opened.
        popUp->popUp();
        popUp->hideNow();
        QVERIFY(!popUp->isVisible());
        QCOMPARE(popUp->frame(), 1);
    }

    void aStackShowsItsChipsLargestAtTheBottom()
    {
        SingleChChipStackItem *stack = m_screen->stack(3);
        stack->setStack(SingleChTable::chipStack(713), 713);
        // The amount is split from the largest chip down: 713 is 500, then 100 twice, then 10, 2
        // and 1.
        QCOMPARE(stack->images(), (QList<int>{500, 100, 100, 10, 2, 1}));
        QCOMPARE(stack->amountText(), QStringLiteral("713"));
        QList<QGraphicsItem *> images = stack->childItems();
        // The six children are exactly the chip images, listed from the bottom up. Scene y grows
        // downwards, so each later chip must have a smaller y to sit higher on the pile.
        QCOMPARE(images.size(), 6);
        QCOMPARE(images.first()->toGraphicsObject()->objectName(), QStringLiteral("s2wzelCoin500"));
        QCOMPARE(images.last()->toGraphicsObject()->objectName(), QStringLiteral("s2wzelCoin1"));
        for (int i = 1; i < images.size(); ++i)
            QVERIFY(images[i]->y() < images[i - 1]->y());

        // An empty stack shows no amount at all, not a zero. Positions just outside 0 to 9 give
        // null, so a caller with an unchecked position has to test the result.
        stack->setStack({}, 0);
        QCOMPARE(stack->imageCount(), 0);
        QCOMPARE(stack->amountText(), QString());
        QVERIFY(!m_screen->stack(10));
        QVERIFY(!m_screen->stack(-1));
    }

    // LAST DRAWS: a box shows its draw's time whole as the server sends it (a date and a clock, on two lines),
    // inside the box and clear of the bonus mark; a clock alone stays on one line.
    void everyLastDrawsBoxShowsItsWholeTime_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QStringList>("lines");
        // The break falls between date and clock only. The space before PM must not split the
        // line, as the second row shows with a clock alone.
        QTest::newRow("date and clock") << QStringLiteral("2027-01-04 02:04:33 PM")
                                        << QStringList{QStringLiteral("2027-01-04"), QStringLiteral("02:04:33 PM")};
        QTest::newRow("the clock") << QStringLiteral("10:38 PM") << QStringList{QStringLiteral("10:38 PM")};
    }
    void everyLastDrawsBoxShowsItsWholeTime()
    {
        QFETCH(QString, time);
        QFETCH(QStringList, lines);
        SingleChHistoryItem strip;
        for (int i = 0; i < SingleChHistoryItem::BoxCount; ++i) {
            const SingleChHistoryItem::Box &box = strip.box(i);
            box.time_txt->setText(time);
            const TextItem::Layout shown = box.time_txt->layout();
            // The text must fit without being cut, and may not be made smaller than 9 pixels to
            // achieve that.
            QVERIFY(shown.whole);
            QCOMPARE(shown.lines, lines);
            QVERIFY(shown.font.pixelSize() >= 9);
            // Text and bonus mark are mapped to their parent's coordinates, since rectangles in
            // each item's own coordinates could not be compared.
            const QRectF text = box.time_txt->mapRectToParent(box.time_txt->boundingRect());
            QVERIFY(box.box->boundingRect().contains(text));
            QVERIFY(!text.intersects(box.bns->mapRectToParent(box.bns->boundingRect())));
        }
    }

    void theStripPansOnePitchAndGrowsItsLatestBox()
    {
        SingleChHistoryItem *strip = m_screen->s2w_hist_pannel;
        QCOMPARE(strip->x(), strip->initx);
        QCOMPARE(strip->panx - strip->initx, SingleChHistoryItem::Pitch);
        QSignalSpy panned(strip, &SingleChHistoryItem::panFinished);
        strip->panTo(strip->panx);
        // The pan is still under way after 200 ms and finished by 600 ms. The signal must come
        // once, on arrival, and not during the move.
        TimeSource::instance().advance(200);
        QVERIFY(strip->x() > strip->initx && strip->x() < strip->panx);
        QCOMPARE(panned.size(), 0);
        TimeSource::instance().advance(400);
        QCOMPARE(strip->x(), strip->panx);
        QCOMPARE(panned.size(), 1);

        // The strip is put back by hand, as it stays where the pan left it. Growing the latest box
        // from half to full size must not report another finished pan, so the count stays at 1.
        strip->setX(strip->initx);
        strip->growLatestFromHalf();
        QCOMPARE(strip->box(0).box->scale(), 0.5);
        TimeSource::instance().advance(600);
        QCOMPARE(strip->box(0).box->scale(), 1.0);
        QCOMPARE(panned.size(), 1);

        // A box's frame comes from a digit: anything else stays within the clip.
        strip->box(0).box->gotoFrame(42);
        QCOMPARE(strip->box(0).box->frame(), 10);
        QVERIFY(!strip->box(10).box);
    }

    void aHighlightLightsUpAndHoldsUntilSentToRest()
    {
        ClipItem *high = m_screen->s2w_high4;
        // Frame 11 is the unlit rest state. Playing from frame 1 stops at frame 10 and stays lit,
        // so the highlight goes out only when it is sent to frame 11 explicitly.
        QCOMPARE(high->frame(), 11);
        high->gotoFrame(1);
        high->play(30, false);
        TimeSource::instance().advance(1000);
        QCOMPARE(high->frame(), 10);
        QVERIFY(!high->isPlaying());
        high->gotoFrame(11);
        QCOMPARE(high->frame(), 11);
    }

private:
    // Owned by the test and deleted in cleanup. The screen below belongs to this scene.
    QGraphicsScene *m_scene = nullptr;
    SingleChScreenItem *m_screen = nullptr;
};

// The view and graphics items need a full application object, which this macro creates when the
// test is built with Qt Widgets. The moc file is included below because the class with Q_OBJECT is
// declared in a source file, not a header.
QTEST_MAIN(SingleChScreenItemTest)
#include "SingleChScreenItemTest.moc"
