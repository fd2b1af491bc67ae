#include "games/doubleCh/DoubleChTable.h"
#include "games/doubleCh/DoubleChWheel.h"
#include "games/doubleCh/ui/DoubleChCellItem.h"
#include "games/doubleCh/ui/DoubleChCenterItem.h"
#include "games/doubleCh/ui/DoubleChHistoryItem.h"
#include "games/doubleCh/ui/DoubleChScreenItem.h"
#include "games/doubleCh/ui/DoubleChStatusBarItem.h"
#include "games/doubleCh/ui/DoubleChTimerBarItem.h"
#include "games/ui/BonusBadgeItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WheelRingItem.h"
#include "ui/kit/ButtonItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/ItemLookup.h"
#include "ui/kit/TextItem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>

class DoubleChScreenItemTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyControlCarriesItsName()
    {
        DoubleChScreenItem screen;
        const QStringList names = {
            "player_txt", "unique_id_txt", "double_drawText", "double_drawTime", "double_info_txt", "status_bar_mc",
            "timer_slide", "min_txt", "timerBarMc", "barContainerMc", "greenMc", "yellowMc", "redMc",
            "double_total_bet_txt", "double_total_win_txt", "double_balance_txt", "doubleZel_music_btn",
            "double_print_enable_btn", "double_print_enable_txt", "double_autoclaim_enable_btn",
            "double_autoclaim_enable_txt", "double_buy_btn", "double_claim_btn", "double_claim_txt",
            "double_claimTextBg", "double_closeGame", "double_closeGame_small", "Btn_Minimize", "double_info_btn",
            "double_info_page", "double_wheel1", "double_wheel2", "outerArrow", "wheel_1_txt", "innerArrow",
            "wheel_2_txt", "doubleCenter", "Bonus_Anim", "doublewin_popup", "tovak12_youWinText",
            "win_glow_rotation_mc", "coin_animation", "wheel_number_history", "double_tooltip", "tool_no",
            "tool_play", "tool_win", "double_clear_btn", "double_double_btn", "double_tripple_btn",
            "double_previous_btn", "double_window", "double_fun_coin_1", "double_fun_coin_1000", "doublRand_5",
            "doublRand_75", "Asingle_0", "Bsingle_9", "point_0", "point_99", "double_row_0", "double_column_9",
            "bonus_hst_0", "Asingle_hst_9", "Bsingle_hst_4", "double_hst_9"};
        for (const QString &name : names)
            QVERIFY2(findItem(&screen, name), qPrintable(name));
        QCOMPARE(screen.chips().size(), 9);
        QCOMPARE(screen.randomPicks().size(), 7);
    }

    void cellsStandInTheOrderOfThePurchaseLists()
    {
        DoubleChScreenItem screen;
        const QList<DoubleChCellItem *> cells = screen.boardCells();
        QCOMPARE(cells.size(), DoubleChTable::CellCount);
        for (int cell = 0; cell < cells.size(); ++cell) {
            QCOMPARE(cells[cell]->objectName(), DoubleChTable::cellName(cell));
            QCOMPARE(cells[cell]->numberText()->text(), DoubleChTable::cellText(cell));
        }
        // Andar digits (units) stand under their columns, bahar digits (tens) beside their rows, and every number
        // at the crossing of its row and column.
        for (int digit = 0; digit < 10; ++digit) {
            QCOMPARE(screen.andarCells()[digit]->box().center().x(), screen.columnHeaders()[digit]->box().center().x());
            QCOMPARE(screen.baharCells()[digit]->box().center().y(), screen.rowHeaders()[digit]->box().center().y());
        }
        const QRectF n45 = screen.doubleCells()[45]->box();
        QCOMPARE(n45.center().x(), screen.columnHeaders()[5]->box().center().x());
        QCOMPARE(n45.center().y(), screen.rowHeaders()[4]->box().center().y());
    }

    void theWheelsCarryTheDigitsWhereTheTablesExpectThem()
    {
        DoubleChScreenItem screen;
        const QList<WheelFace> &outer = screen.double_wheel->outerRing()->faces();
        const QList<WheelFace> &inner = screen.double_wheel->innerRing()->faces();
        QCOMPARE(outer.size(), 10);
        for (int digit = 0; digit < 10; ++digit) {
            const int segment = DoubleChWheel::segmentOf(digit);
            QCOMPARE(outer[segment].text, QString::number(digit));
            QCOMPARE(inner[segment].text, QString::number(digit));
        }
    }

    void aCellShowsItsFramesAndForwardsPresses()
    {
        QGraphicsScene scene(0, 0, 1280, 720);
        auto *screen = new DoubleChScreenItem;
        scene.addItem(screen);
        QGraphicsView view(&scene);
        view.setFixedSize(1280, 720);
        view.setSceneRect(0, 0, 1280, 720);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        DoubleChCellItem *cell = screen->doubleCells()[42];
        cell->showBet(QStringLiteral("20"));
        QCOMPARE(cell->frame(), 2);
        QCOMPARE(cell->value(), QStringLiteral("20"));
        cell->showWinner();
        QCOMPARE(cell->frame(), 3);
        cell->showEmpty();
        QCOMPARE(cell->frame(), 1);
        QCOMPARE(cell->value(), QString());

        // A press on the number text reaches the cell.
        QSignalSpy pressed(cell, &ButtonItem::pressed);
        QSignalSpy right(cell, &ButtonItem::rightPressed);
        const QPoint at = view.mapFromScene(cell->mapToScene(cell->numberText()->boundingRect().center()));
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(pressed.count(), 1);
        cell->showBet(QStringLiteral("20"));
        const QPoint onAmount = view.mapFromScene(cell->mapToScene(cell->valueText()->boundingRect().center()));
        QTest::mousePress(view.viewport(), Qt::RightButton, {}, onAmount);
        QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, onAmount);
        QCOMPARE(right.count(), 1);
    }

    void theCountdownBarAndTheCentre()
    {
        DoubleChScreenItem screen;
        DoubleChTimerBarItem *bar = screen.timer_slide;
        QCOMPARE(bar->frame(), 120);
        QVERIFY(bar->isLayerVisible(DoubleChTimerBarItem::Layer::Red));
        bar->gotoFrame(-119); // the long period's first seconds stand on frame 1
        QCOMPARE(bar->frame(), 1);
        bar->showLayer(DoubleChTimerBarItem::Layer::Yellow);
        QVERIFY(bar->isLayerVisible(DoubleChTimerBarItem::Layer::Yellow));
        QVERIFY(!bar->isLayerVisible(DoubleChTimerBarItem::Layer::Red));
        QVERIFY(!bar->isLayerVisible(DoubleChTimerBarItem::Layer::Green));

        DoubleChCenterItem *centre = screen.doubleCenter;
        QCOMPARE(centre->frame(), 1);
        centre->showResult(QStringLiteral("07"), 1);
        QCOMPARE(centre->frame(), 2);
        QCOMPARE(centre->resultText()->text(), QStringLiteral("07"));
        centre->showResult(QStringLiteral("45"), 3);
        QCOMPARE(centre->frame(), 3);
        QCOMPARE(centre->bonusWindow()->frame(), 3);
        QVERIFY(centre->bonusWindow()->isVisible());
        // The badge stands inside the disc, clear of the inner wheel's digits around it, and under the number.
        const QRectF disc = centre->sceneBoundingRect();
        const QRectF badge = centre->bonusWindow()->sceneBoundingRect();
        for (const QPointF &corner : {badge.topLeft(), badge.topRight(), badge.bottomLeft(), badge.bottomRight()})
            QVERIFY(QLineF(disc.center(), corner).length() <= disc.width() / 2 + 0.5);
        QVERIFY(!badge.intersects(centre->resultText()->sceneBoundingRect()));

        screen.status_bar_mc->showMessage(QStringLiteral("No more bets."));
        QCOMPARE(screen.status_bar_mc->frame(), 2);
        screen.status_bar_mc->empty();
        QCOMPARE(screen.status_bar_mc->frame(), 1);
        QCOMPARE(screen.status_bar_mc->text()->text(), QString());

        screen.wheel_number_history->setSlot(12, QStringLiteral("K"), {}, {}, {}); // off the strip: ignored
        screen.wheel_number_history->setSlot(0, QStringLiteral("2K"), QStringLiteral("5"), QStringLiteral("4"),
                                             QStringLiteral("45"));
        QCOMPARE(screen.wheel_number_history->numberText(0)->text(), QStringLiteral("45"));
        QCOMPARE(screen.wheel_number_history->bonusText(0)->text(), QStringLiteral("2K"));
        QVERIFY(!screen.wheel_number_history->numberText(10));
    }
};

QTEST_MAIN(DoubleChScreenItemTest)
#include "DoubleChScreenItemTest.moc"
