/*
 * Builds a sixteen-card screen item by itself, with no server, session or running draw, and holds
 * what it draws against the numbering in Card16Table and Card16Wheel. The card number is the
 * thread through the tests: it indexes the board cells, picks a wheel segment and gives the labels
 * of the result clips. Each test slot makes its own screen on the stack, so the slots share no
 * state and can run alone or in any order.
 */
#include "games/card16/ui/Card16ScreenItem.h"
#include "games/card16/Card16Table.h"
#include "games/card16/Card16Wheel.h"
#include "games/card16/ui/ChipStackItem.h"
#include "games/ui/BetCellItem.h"
#include "games/ui/ChipItem.h"
#include "games/ui/HistoryStripItem.h"
#include "games/ui/LayerItem.h"
#include "games/ui/WheelItem.h"
#include "games/ui/WheelRingItem.h"
#include "ui/kit/ClipItem.h"
#include "ui/kit/TextItem.h"

#include <QGraphicsScene>
#include <QSet>
#include <QTest>

// Qt Test finds the private slots through the meta-object and runs each as one test. A failed
// check returns from its slot at once, so the checks after it are not reached.
class Card16ScreenItemTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The index in boardCells() is the position on the board: the single cards come first, from 0
    // to CardCount - 1, and the group cells follow them.
    void theCellsStandInWireOrderWithTheirNames()
    {
        Card16ScreenItem screen;
        const QList<BetCellItem *> cells = screen.boardCells();
        QCOMPARE(cells.size(), Card16Table::CardCount + Card16Table::GroupCount);
        for (int i = 0; i < cells.size(); ++i) {
            QCOMPARE(cells[i]->objectName(), Card16Table::cellName(i));
            ChipStackItem *stack = Card16ScreenItem::stackOf(cells[i]);
            // Ends the test for a cell without a stack before the pointer is used below.
            QVERIFY(stack);
            QCOMPARE(stack->frame(), 1);
            // The stack and the amount stay inside their cell and apart from each other.
            const QRectF stackBox = stack->mapRectToParent(stack->boundingRect());
            // The stack's rectangle has been mapped to its parent's coordinates; in its own
            // coordinates it could not be compared with the cell's box.
            QVERIFY(cells[i]->box().contains(stackBox));
            QVERIFY(!stackBox.intersects(cells[i]->valueText()->boundingRect()));
        }
        // Stops at CardCount because the group cells behind the cards stand for a whole rank or
        // suit, not for one card.
        for (int card = 0; card < Card16Table::CardCount; ++card) {
            QCOMPARE(cells[card]->face().kind, BetCellItem::Kind::Card);
            QCOMPARE(cells[card]->face().rank, Card16Table::rankOf(card));
        }
        // No two cells overlap.
        for (int i = 0; i < cells.size(); ++i) {
            // Starting at i + 1 takes each pair once and keeps a cell from being compared with
            // itself. QRectF::intersects() wants a shared area, so cells that touch along an edge
            // pass.
            for (int j = i + 1; j < cells.size(); ++j)
                QVERIFY2(!cells[i]->box().intersects(cells[j]->box()),
                         qPrintable(cells[i]->objectName() + QLatin1Char(' ') + cells[j]->objectName()));
        }
    }

    void bothRingsShowTheCardOfTheirRotation()
    {
        Card16ScreenItem screen;
        const QList<WheelFace> &outer = screen.wheelout_mc->faces();
        const QList<WheelFace> &inner = screen.wheelin_mc->faces();
        QCOMPARE(outer.size(), 16);
        QCOMPARE(inner.size(), 16);
        for (int card = 0; card < Card16Table::CardCount; ++card) {
            // Card and segment are separate numberings, so the card is translated first. The
            // result is dereferenced, which needs an answer for each of the cards.
            const int segment = *Card16Wheel::segmentOf(card);
            // The segment under the pointer at the card's rest angle.
            QCOMPARE(screen.card16_wheel->restAngle(segment), -segment * Card16Wheel::Step);
            // Both angles are normalised because two angles a whole turn apart, such as -90 and
            // 270, are the same position of the ring.
            QCOMPARE(Card16Wheel::normalised(-segment * Card16Wheel::Step),
                     Card16Wheel::normalised(*Card16Wheel::restAngle(card)));
            QCOMPARE(outer[segment].rank, Card16Table::rankOf(card));
            QCOMPARE(CardFace::suitLabel(outer[segment].suit), Card16Table::suitLabel(card));
            // Both rings are read at the same segment, so one rotation brings the same suit to the
            // pointer on each. The rank is checked on the outer ring alone.
            QCOMPARE(CardFace::suitLabel(inner[segment].suit), Card16Table::suitLabel(card));
        }
    }

    void theResultClipsGoToTheirLabels()
    {
        Card16ScreenItem screen;
        // The labels must lie in rank order on the clip: rank 11 on frame 1, up to rank 14 on
        // frame 4.
        for (int rank = 11; rank <= 14; ++rank) {
            screen.street_win->gotoLabel(Card16Table::rankLabel(rank));
            QCOMPARE(screen.street_win->frame(), rank - 10);
        }
        // Cards 0 to 3 share a rank and run through the four suits. The label is read back instead
        // of a frame number, which leaves the order of the suits in this clip open.
        for (int card = 0; card < 4; ++card) {
            screen.suite_win->gotoLabel(Card16Table::suitLabel(card));
            QCOMPARE(screen.suite_win->currentLabel(), Card16Table::suitLabel(card));
        }
        QVERIFY(!screen.street_win->isVisible());
        QVERIFY(!screen.card16_info_page->isVisible());
        QCOMPARE(screen.mc_tween->frameCount(), 16);
    }

    // LAST RESULTS: every slot shows the time the server sends whole (its date and clock on two lines), and the
    // ten slots stay inside the column, clear of the tray under it.
    void everyLastResultsSlotShowsItsWholeTime()
    {
        Card16ScreenItem screen;
        HistoryStripItem *strip = screen.card16_historyStrip;
        const QString time = QStringLiteral("2027-01-04 02:04:33 PM");
        for (int i = 0; i < strip->slotCount(); ++i) {
            strip->setSlot(i, QStringLiteral("K"), Qt::black, time, QStringLiteral("diamond"), 2);
            const TextItem::Layout shown = strip->timeText(i)->layout();
            QVERIFY2(shown.whole, qPrintable(QString::number(i)));
            // The parentheses keep the commas of the braced list from splitting the macro's
            // arguments.
            QCOMPARE(shown.lines, (QStringList{QStringLiteral("2027-01-04"), QStringLiteral("02:04:33 PM")}));
            const QRectF plate = strip->timeText(i)->parentItem()->sceneBoundingRect();
            QVERIFY(plate.bottom() < 600);
            QVERIFY(plate.right() < 1266);
        }
    }

    void theControlsCarryTheirNames()
    {
        Card16ScreenItem screen;
        const QStringList names = {"player_txt",
                                   "unique_id_txt",
                                   "card16_DrawTime",
                                   "tovak_balance_txt",
                                   "totalBet_txt",
                                   "win_txt",
                                   "card16_info_txt",
                                   "timer_mc_16",
                                   "card16_info_btn",
                                   "card16_info_page",
                                   "card16_bet_btn",
                                   "card16_double_btn",
                                   "card16_clear_btn",
                                   "card16_previous_btn",
                                   "card16_claim_txt",
                                   "card16_claim_btn",
                                   "card16_claimTextBg",
                                   "card16_autoclaim_enable_btn",
                                   "tovak16_autoclaim_enable_txt",
                                   "card16_music_btn",
                                   "card16_MinimizeBtn",
                                   "card16_btn_Close",
                                   "card16_btn_Close_small",
                                   "wheelout_mc",
                                   "wheelin_mc",
                                   "street_win",
                                   "suite_win",
                                   "winTweens",
                                   "mc_tween",
                                   "card16_bonusAnim",
                                   "Bonus_Anim",
                                   "highlight_mc",
                                   "card16_wheelBlinks",
                                   "glow_rotation_mc",
                                   "wincoin",
                                   "card16_win_popup"};
        QSet<QString> found;
        // childItems() gives direct children alone, so the tree is worked off as a queue: each
        // item taken from the front puts its own children at the back, until none is left.
        const QList<QGraphicsItem *> items = [&] {
            QList<QGraphicsItem *> all;
            QList<QGraphicsItem *> todo = screen.childItems();
            while (!todo.isEmpty()) {
                QGraphicsItem *item = todo.takeFirst();
                all << item;
                todo << item->childItems();
            }
            return all;
        }();
        for (QGraphicsItem *item : items) {
            // toGraphicsObject() is null for plain items, which have no object name.
            if (QGraphicsObject *object = item->toGraphicsObject())
                found.insert(object->objectName());
        }
        // A set answers whether a name occurs, not how often; the failure message is the missing
        // name.
        for (const QString &name : names)
            QVERIFY2(found.contains(name), qPrintable(name));
        for (int i = 0; i < Card16Table::HistorySlots; ++i) {
            QVERIFY(screen.card16_historyStrip->nameText(i));
            QVERIFY(!screen.card16_historyStrip->isSlotVisible(i));
        }
        // Written out as a number, so a change of HistorySlots, which the loop above would follow,
        // is caught here.
        QCOMPARE(screen.card16_historyStrip->slotCount(), 10);
        QCOMPARE(screen.chips().size(), 7);
        QCOMPARE(screen.chip_1->value(), 2);
    }
};

// QTEST_MAIN supplies main() with the application object and runs the slots. The moc file is
// included because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(Card16ScreenItemTest)
#include "Card16ScreenItemTest.moc"
