/*
 * Exercises BetBoard on two small layouts, one with cards and groups and a minimum, the other with
 * ten plain digits. A test builds a layout, gives the board a credit, opens betting, places chips,
 * and then compares the amounts, the balance and the signals caught by QSignalSpy. Spies are
 * mostly created after the setup, so that they count only what the tested call emits. Cells are
 * addressed by one index, cards first and groups after them, and chips by their place in the
 * layout's chip list.
 */
#include "games/core/BetBoard.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

// The shared board rules on layouts other than the twelve-card one: what a game's layout changes (minimum,
// ticket maximum, the placed text) and what no input may break.
class BetBoardTest : public QObject
{
    Q_OBJECT

    // Two rows of two cards with a group over each row, cards with a minimum of 2, no ticket maximum.
    static BoardLayout layout()
    {
        // The four cards become cells 0 to 3, so the groups that follow are cells 4 and 5. The
        // tests use those numbers directly.
        BoardLayout l;
        for (int i = 0; i < 4; ++i)
            l.cards.append({QStringLiteral("card_%1").arg(i), 2, 5000});
        l.groups.append({QStringLiteral("row_0"), BoardLayout::Group::Kind::Suite, 5000, {0, 1}});
        l.groups.append({QStringLiteral("row_1"), BoardLayout::Group::Kind::Suite, 5000, {2, 3}});
        l.chips = {Chip{1}, Chip{2}, Chip{500}};
        // An index into the chips, not an amount: 1 selects the chip of 2. A test that selects no
        // chip therefore places 2 at a time, which just meets the card minimum.
        l.defaultChip = 1;
        l.placedText = QStringLiteral("PLACE YOUR CHIPS!");
        return l;
    }

    static void openWith(BetBoard &board, qint64 credit)
    {
        // The credit is set first and betting opened second. Until betting is open, the board
        // refuses chips from the user.
        board.reset(Money::fromPoints(credit));
        board.setBettingOpen(true);
    }

    // Ten digits of at most 5000, no minimum, no ticket maximum, silent refusals: a one-digit game's board.
    static BoardLayout digits(BoardLayout::DoubleRule rule)
    {
        BoardLayout l;
        for (int i = 0; i < 10; ++i)
            l.cards.append({QStringLiteral("digit_%1").arg(i), 0, 5000});
        l.chips = {Chip{2}, Chip{100}, Chip{1000}};
        // Index 0, so a plain placeChip on this board stakes 2.
        l.defaultChip = 0;
        // Refusals still emit placementRefused; it is only the message text that is left out.
        l.refusalTexts = false;
        l.doubleRule = rule;
        return l;
    }

    // The cards' amounts in index order, so that a whole board can be compared with one list.
    static QList<qint64> values(const BetBoard &board)
    {
        QList<qint64> out;
        for (int i = 0; i < board.cardCount(); ++i)
            out.append(board.value(i));
        return out;
    }

private Q_SLOTS:
    // Every clear redraws every cell, staked or not (a redraw is what takes a drawn card's winner mark away), and
    // each card is redrawn after its group is empty.
    void everyClearRedrawsEveryCell_data()
    {
        QTest::addColumn<int>("clear");
        QTest::newRow("without refund") << 0;
        QTest::newRow("with refund") << 1;
        QTest::newRow("with refund, an empty board") << 2;
    }
    void everyClearRedrawsEveryCell()
    {
        QFETCH(int, clear);
        BetBoard board(layout());
        openWith(board, 100);
        if (clear != 2)
            QVERIFY(board.placeOnGroup(4)); // row_0 over cards 0 and 1; cards 2 and 3 and row_1 stay empty
        // Created after the placement, so the redraws caused by the group chip are not mistaken
        // for those of the clear.
        QSignalSpy redrawn(&board, &BetBoard::cellChanged);
        QList<bool> markedWhenRedrawn;
        // A spy stores only the signal's arguments. This handler runs during the emit and reads
        // the mark as it is at that moment, which shows whether the group was emptied before its
        // cards were redrawn.
        connect(&board, &BetBoard::cellChanged, this, [&](int cell) {
            if (board.isCard(cell))
                markedWhenRedrawn.append(board.isMarked(cell));
        });
        if (clear == 0)
            board.clearAllWithoutRefund();
        else
            board.refundAll();
        // A set, because neither the order of the redraws nor a repeated one matters here.
        QSet<int> cells;
        for (const QList<QVariant> &args : redrawn)
            cells.insert(args.at(0).toInt());
        // Cells 0 to 3 are the cards, 4 and 5 the groups; row_1 and its cards never held a chip
        // and must be redrawn as well.
        QCOMPARE(cells, (QSet<int>{0, 1, 2, 3, 4, 5}));
        QVERIFY(!markedWhenRedrawn.contains(true));
    }

    // The previous bet is the ticket that went out, whatever the board holds when its reply comes.
    void thePreviousBetIsWhatWentOut()
    {
        BetBoard board(layout());
        openWith(board, 100);
        // With the default chip of 2, card 1 ends up with 4 and card 2 with 2, a ticket of 6.
        QVERIFY(board.placeChip(1));
        QVERIFY(board.placeChip(1));
        QVERIFY(board.placeChip(2));
        // The stakes are noted at this point. The board is emptied next, as may happen before the
        // reply, and the note must survive that.
        board.markSent();
        board.clearAllWithoutRefund();
        board.rememberSentAsPrevious();
        QCOMPARE(board.previousTotal(), 6);
        QCOMPARE(board.cell(1).rebet, 4);
        QCOMPARE(board.cell(2).rebet, 2);
        // Nothing went out since: the board's own stakes.
        QVERIFY(board.placeChip(3));
        // The earlier note was used up by the first call, so this one takes what stands on the
        // board: 2 on card 3. Card 1's old 4 must be gone from the previous bet, not added to it.
        board.rememberSentAsPrevious();
        QCOMPARE(board.previousTotal(), 2);
        QCOMPARE(board.cell(1).rebet, 0);
    }

    void cardMinimum_data()
    {
        QTest::addColumn<qint64>("holds");
        QTest::addColumn<int>("chip");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("text");
        // The minimum is tested on the amount the card would hold, not on the chip: 0 + 1 is under
        // 2, while 2 + 1 in the next row is 3 and passes.
        QTest::newRow("chip 1 on an empty card is under the minimum") << 0LL << 0 << 0LL << "MINIMUM BET IS:2";
        QTest::newRow("chip 1 on a card holding 2 is taken") << 2LL << 0 << 3LL << "PLACE YOUR CHIPS!";
        QTest::newRow("chip 2 on an empty card is taken") << 0LL << 1 << 2LL << "PLACE YOUR CHIPS!";
    }
    void cardMinimum()
    {
        QFETCH(qint64, holds);
        QFETCH(int, chip);
        QFETCH(qint64, after);
        QFETCH(QString, text);
        BetBoard board(layout());
        openWith(board, 100);
        // One default chip of 2 makes up the starting amount, so the rows can only use 0 or 2
        // here.
        if (holds > 0)
            QVERIFY(board.placeChip(0));
        QSignalSpy messages(&board, &BetBoard::message);
        QVERIFY(board.selectChip(chip));
        board.placeChip(0);
        QCOMPARE(board.value(0), after);
        QCOMPARE(board.balance(), Money::fromPoints(100 - after));
        // Exactly one message, from the placement; selecting a chip must stay silent.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), text);
    }

    void groupChipUnderTheCardMinimum()
    {
        // Each card refuses the chip for its minimum and says so; no card took it, so the group does not keep it
        // either: no amount on the group, no card marked, the balance as it was.
        BetBoard board(layout());
        openWith(board, 100);
        QSignalSpy refusals(&board, &BetBoard::placementRefused);
        QSignalSpy messages(&board, &BetBoard::message);
        // Chip index 0 is the chip of 1, below the card minimum of 2.
        board.selectChip(0);
        QVERIFY(!board.placeOnGroup(4));
        QCOMPARE(board.value(4), 0LL);
        QVERIFY(board.cell(4).bet_array.isEmpty());
        QCOMPARE(board.value(0), 0LL);
        QCOMPARE(board.value(1), 0LL);
        // One refusal for each card of the group. The signal's first argument is the cell and the
        // second the reason.
        QCOMPARE(refusals.size(), 2);
        QCOMPARE(refusals.at(0).at(1).value<BetBoard::Refusal>(), BetBoard::Refusal::CellMinimum);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(board.balance(), Money::fromPoints(100));
        QVERIFY(!board.isMarked(0));
        QVERIFY(!board.isMarked(2));
        // Nothing was recorded on the group, so there is nothing to take back.
        QVERIFY(!board.takeBack(4));

        // When one card takes it (the other refuses), the group keeps the whole chip, as it always has.
        board.selectChip(1);
        // Card 1 now holds 2, so the group's chip of 1 brings it to 3, while card 0 would hold
        // only 1 and refuses.
        QVERIFY(board.placeChip(1));
        board.selectChip(0);
        QVERIFY(board.placeOnGroup(4));
        QCOMPARE(board.value(4), 1LL);
        QCOMPARE(board.value(0), 0LL);
        QCOMPARE(board.value(1), 3LL);
        // The mark follows the group's stake, not the card's own amount: card 0 holds nothing and
        // is marked all the same.
        QVERIFY(board.isMarked(0));
    }

    void noTicketMaximumWithoutOne()
    {
        BetBoard board(layout());
        openWith(board, 100000);
        // Ten chips of 500 bring card 0 exactly to its maximum of 5000.
        board.selectChip(2);
        for (int i = 0; i < 10; ++i)
            QVERIFY(board.placeChip(0));
        QCOMPARE(board.totalBet(), 5000LL);
        // Doubling under this layout's rule goes past the card maximum that binds single chips:
        // 5000, then 10000, then 20000.
        QVERIFY(board.doubleBet());
        QVERIFY(board.doubleBet());
        QCOMPARE(board.value(0), 20000LL);
    }

    void closedBettingRefusesTheUser()
    {
        BetBoard board(layout());
        board.reset(Money::fromPoints(100));
        QVERIFY(!board.placeChip(0));
        QVERIFY(!board.placeOnGroup(4));
        QVERIFY(!board.selectChip(0));
        // The return value is the number of cards that got a chip, so a closed board gives 0.
        QCOMPARE(board.randomPick(2), 0);
        board.setBettingOpen(true);
        QVERIFY(board.placeChip(0));
        // The chip of 2 is placed before closing, so that take back, double and clear have
        // something to work on and are refused only for the closed betting.
        board.setBettingOpen(false);
        QVERIFY(!board.takeBack(0));
        QVERIFY(!board.doubleBet());
        QVERIFY(!board.clearAll());
        QCOMPARE(board.looks(), BetBoard::Looks{});
        // The cycle's own calls still work.
        board.clearAllWithoutRefund();
        // The stake of 2 no longer weighs on the balance once the board is empty, so the 100 from
        // the reset is back.
        QCOMPARE(board.balance(), Money::fromPoints(100));
    }

    void indexesFromOutsideAreChecked()
    {
        BetBoard board(layout());
        openWith(board, 100);
        // 6 is the first index after the four cards and two groups. The lowest int is included
        // because negating it overflows.
        for (int index : {-1, 6, 99, std::numeric_limits<int>::min()}) {
            QVERIFY(!board.placeChip(index));
            QVERIFY(!board.placeOnGroup(index));
            QVERIFY(!board.takeBack(index));
            QVERIFY(!board.selectChip(index));
            // Reading an amount outside the board gives 0, just as for an empty cell.
            QCOMPARE(board.value(index), 0LL);
            QVERIFY(!board.isMarked(index));
        }
        QVERIFY(!board.placeOnGroup(0)); // a card is not a group
        QCOMPARE(board.balance(), Money::fromPoints(100));
    }

    void groupNamingAMissingCardIsIgnored()
    {
        BoardLayout l = layout();
        l.groups[0].cards = {0, 7, -3, 1};
        // The layout reports itself invalid, yet a board can still be built from it: the
        // constructor drops 7 and -3 and keeps the cards that exist, in their order.
        QVERIFY(!l.isValid());
        BetBoard board(l);
        openWith(board, 100);
        QCOMPARE(board.cell(4).Positions, (QList<int>{0, 1}));
        QVERIFY(board.placeOnGroup(4));
        // Two remaining cards with a chip of 2 each make 4.
        QCOMPARE(board.totalBet(), 4LL);
    }

    void randomSourceOutOfRangeStillPicksDistinctCards_data()
    {
        QTest::addColumn<int>("drawn");
        QTest::newRow("too large") << 1000;
        QTest::newRow("negative") << -7;
        QTest::newRow("most negative") << std::numeric_limits<int>::min();
    }
    void randomSourceOutOfRangeStillPicksDistinctCards()
    {
        QFETCH(int, drawn);
        BetBoard board(layout());
        openWith(board, 100);
        // The source ignores the limit it is given and returns the same number each time. The
        // board has to bring it into range and avoid cards already picked, or one card would take
        // several chips.
        board.setRandomSource([drawn](int) { return drawn; });
        QCOMPARE(board.randomPick(4), 4);
        for (int card = 0; card < 4; ++card)
            QCOMPARE(board.value(card), 2LL);
        // More picks than cards pick every card once.
        QCOMPARE(board.randomPick(9), 4);
        // Still 8 and not 16: the second pick cleared the first one's stakes before placing its
        // own.
        QCOMPARE(board.totalBet(), 8LL);
    }

    void oddDigitsWithBalanceForTwo()
    {
        BetBoard board(digits(BoardLayout::DoubleRule::WithinHalfMaximum));
        openWith(board, 5);
        QSignalSpy messages(&board, &BetBoard::message);
        QSignalSpy refusals(&board, &BetBoard::placementRefused);
        // A balance of 5 pays for two chips of 2, on digits 1 and 3; the 1 left over is too little
        // for 5, 7 and 9, which are each refused.
        QCOMPARE(board.placeOnEach({1, 3, 5, 7, 9}), 2);
        QCOMPARE(values(board), (QList<qint64>{0, 2, 0, 2, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(board.balance(), Money::fromPoints(1));
        QCOMPARE(refusals.size(), 3);
        QCOMPARE(messages.size(), 0); // this layout names no refusal
    }

    // clang-format off
    void doubleRules_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<QList<qint64>>("after");
        using R = BoardLayout::DoubleRule;
        // These amounts add up to 5200, the number the balance limits below are built on. Doubling
        // 2500 gives exactly the maximum of 5000, doubling 2600 would pass it.
        const QList<qint64> some{100, 0, 2500, 2600, 0, 0, 0, 0, 0, 0};
        // This rule asks for 2 x 5200 = 10400 although doubling adds only 5200, and it lets 2600
        // grow to 5200, over the maximum.
        QTest::newRow("whole board: twice the total, no maximum")
            << int(R::WholeBoard) << some << 10400LL << QList<qint64>{200, 0, 5000, 5200, 0, 0, 0, 0, 0, 0};
        QTest::newRow("whole board: less than twice the total")
            << int(R::WholeBoard) << some << 10399LL << some;
        QTest::newRow("within half the maximum: 2500 doubles, 2600 does not")
            << int(R::WithinHalfMaximum) << some << 5200LL << QList<qint64>{200, 0, 5000, 2600, 0, 0, 0, 0, 0, 0};
        // The two digits that may double need only 2600 together, but the rule compares the
        // balance with the whole 5200, so 5199 changes nothing.
        QTest::newRow("within half the maximum: the balance must cover the whole total")
            << int(R::WithinHalfMaximum) << some << 5199LL << some;
        // The first digit takes 100 and leaves 2499, one short of what the 2500 needs.
        QTest::newRow("each in turn: the early ones while the balance lasts")
            << int(R::EachCellInTurn) << some << 2599LL << QList<qint64>{200, 0, 2500, 2600, 0, 0, 0, 0, 0, 0};
        // Doubling 3000 would pass the maximum of 5000, so that digit is skipped, and the pass
        // goes on to the 100 behind it.
        QTest::newRow("each in turn: a later cheaper one still doubles")
            << int(R::EachCellInTurn) << QList<qint64>{0, 3000, 100, 0, 0, 0, 0, 0, 0, 0} << 3000LL
            << QList<qint64>{0, 3000, 200, 0, 0, 0, 0, 0, 0, 0};
    }
    // clang-format on
    void doubleRules()
    {
        QFETCH(int, rule);
        QFETCH(QList<qint64>, before);
        QFETCH(qint64, balance);
        QFETCH(QList<qint64>, after);
        // The rule travels as an int, since test columns need a type known to the meta-type
        // system, and is turned back into the enum here.
        BetBoard board(digits(BoardLayout::DoubleRule(rule)));
        // Ample credit while the stakes are built up; the balance under test is set afterwards.
        openWith(board, 100000);
        board.selectChip(1); // every amount here is made of chips of 100
        for (int i = 0; i < before.size(); ++i) {
            for (qint64 left = before[i]; left > 0; left -= 100)
                QVERIFY(board.placeChip(i));
        }
        QCOMPARE(values(board), before);
        // This sets what is free beside the stakes already placed. The check at the end therefore
        // takes off only the added amounts: 10400 less 5200 in the first row.
        board.setCredit(Money::fromPoints(balance));
        // The result is not checked, since some rows expect a refusal; the amounts tell the two
        // apart.
        board.doubleBet();
        QCOMPARE(values(board), after);
        qint64 added = 0;
        for (int i = 0; i < after.size(); ++i)
            added += after[i] - before[i];
        QCOMPARE(board.balance(), Money::fromPoints(balance - added));
    }

    void doubleRefusedForTheBalanceIsReported()
    {
        BetBoard board(digits(BoardLayout::DoubleRule::WithinHalfMaximum));
        openWith(board, 100);
        board.selectChip(1);
        board.placeChip(4);
        QSignalSpy refusals(&board, &BetBoard::placementRefused);
        // One point less than the 100 that doubling needs.
        board.setCredit(Money::fromPoints(99));
        QVERIFY(!board.doubleBet());
        QCOMPARE(refusals.size(), 1);
        // -1 stands for the board as a whole: the refusal belongs to no single cell.
        QCOMPARE(refusals.at(0).at(0).toInt(), -1);
        QCOMPARE(refusals.at(0).at(1).value<BetBoard::Refusal>(), BetBoard::Refusal::Balance);
    }

    void looksGateTheButtonsWhereTheGameSaysSo_data()
    {
        QTest::addColumn<bool>("gate");
        QTest::addColumn<bool>("acts");
        QTest::newRow("the buttons make only their own tests") << false << true;
        QTest::newRow("a grey button does not act") << true << false;
    }
    void looksGateTheButtonsWhereTheGameSaysSo()
    {
        QFETCH(bool, gate);
        QFETCH(bool, acts);
        BoardLayout l = layout();
        l.looksGateActions = gate;
        l.clearCue = BoardCue::Click;
        BetBoard board(l);
        // From 11 seconds down the looks stay as they were: grey, as they froze before any chip.
        board.setSecondsLeft(11);
        openWith(board, 100);
        board.placeChip(0);
        QCOMPARE(board.looks(), BetBoard::Looks{});
        // Ungated, the button's own conditions decide and the double goes through; gated, the
        // frozen grey look blocks it.
        QCOMPARE(board.doubleBet(), acts);
        // Created after the double, so the first cue it holds is the one from clearing.
        QSignalSpy cues(&board, &BetBoard::cue);
        QCOMPARE(board.clearAll(), acts);
        if (acts)
            QCOMPARE(cues.at(0).at(0).value<BoardCue>(), BoardCue::Click);
        else
            QCOMPARE(cues.size(), 0);
    }

    void tripleWantsTwiceTheAmountAndFitsTheMaximum_data()
    {
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<QList<qint64>>("after"); // digits 0 and 1 held 1000 and 2000
        // 6000 would pay for both additions, 2000 and 4000, so only the maximum holds digit 1
        // back.
        QTest::newRow("the balance for both") << 6000LL << QList<qint64>{3000, 2000};
        QTest::newRow("the balance for the first") << 2000LL << QList<qint64>{3000, 2000};
        QTest::newRow("short for the first, enough for none") << 1999LL << QList<qint64>{1000, 2000};
    }
    void tripleWantsTwiceTheAmountAndFitsTheMaximum()
    {
        // Digit 1's triple would pass its maximum of 5000, so it keeps its amount whatever the balance.
        QFETCH(qint64, balance);
        QFETCH(QList<qint64>, after);
        BetBoard board(digits(BoardLayout::DoubleRule::EachCellInTurn));
        // The three chips of 1000 placed below use up the extra 3000, leaving the row's balance
        // for the triple.
        openWith(board, balance + 3000);
        board.selectChip(2);
        board.placeChip(0);
        board.placeChip(1);
        board.placeChip(1);
        QSignalSpy cues(&board, &BetBoard::cue);
        // The call reports success and gives one cue even in the row where no amount changes.
        QVERIFY(board.tripleBet());
        QCOMPARE(cues.count(), 1);
        QCOMPARE(values(board).mid(0, 2), after);
        QCOMPARE(board.balance(), Money::fromPoints(balance - (after[0] - 1000)));
        // The added part is one entry.
        if (after[0] == 3000) {
            // Tripling adds 2000 as a single entry, so one take back returns to the 1000 from
            // before and not to 2000.
            QVERIFY(board.takeBack(0));
            QCOMPARE(board.value(0), 1000);
        }
    }

    void aRandomPickAmongSomeCardsLeavesTheOthers()
    {
        BetBoard board(digits(BoardLayout::DoubleRule::EachCellInTurn));
        openWith(board, 1000);
        board.placeChip(0);
        board.placeChip(5);
        // Always the first candidate left, which makes the pick predictable: 5, then 6, then 7.
        // The 42 in the list below is no card of this board.
        board.setRandomSource([](int) { return 0; });
        QSignalSpy cues(&board, &BetBoard::cue);
        QSignalSpy refunds(&board, &BetBoard::clearedWithRefund);
        // Among 5 to 9: the chip on 5 comes back silently, then 5, 6 and 7 get one each; 0 keeps its chip.
        QCOMPARE(board.randomPickAmong(3, {5, 6, 7, 8, 9, 42}), 3);
        QCOMPARE(values(board), (QList<qint64>{2, 0, 0, 0, 0, 2, 2, 2, 0, 0}));
        // Four digits hold 2 each. Had the old chip on 5 stayed, that digit would show 4 and the
        // total would be 10.
        QCOMPARE(board.totalBet(), 8);
        QCOMPARE(board.balance(), Money::fromPoints(992));
        // A refund limited to some cards does not announce itself with clearedWithRefund, unlike
        // clearing the board.
        QCOMPARE(refunds.count(), 0);
        // Placing plays the click cue per chip; nothing is said for the silent refund.
        QCOMPARE(cues.count(), 3);
    }

    void aLayoutMayPlaceWithoutTheClickCue()
    {
        BoardLayout quiet = digits(BoardLayout::DoubleRule::EachCellInTurn);
        quiet.cueOnPlacement = false;
        BetBoard board(quiet);
        openWith(board, 100);
        QSignalSpy cues(&board, &BetBoard::cue);
        QVERIFY(board.placeChip(3));
        QCOMPARE(cues.count(), 0);
        // Its other cues stay.
        QVERIFY(board.takeBack(3));
        // Taking the chip back is heard as before; the setting silences placement alone.
        QCOMPARE(cues.count(), 1);
    }

    void clearAndRandomPickReportTheRefund()
    {
        BetBoard board(layout());
        openWith(board, 100);
        QSignalSpy cleared(&board, &BetBoard::clearedWithRefund);
        board.randomPick(2); // an empty board is not cleared
        QCOMPARE(cleared.size(), 0);
        // The board now holds the first pick's chips, so they are refunded before new ones are
        // placed, and that is reported once.
        board.randomPick(2);
        QCOMPARE(cleared.size(), 1);
        board.clearAll();
        QCOMPARE(cleared.size(), 2);
        board.clearAllWithoutRefund();
        // Clearing without refund leaves the count at 2, so listeners can rely on the signal
        // meaning that stakes were given back.
        QCOMPARE(cleared.size(), 2);
    }
};

QTEST_GUILESS_MAIN(BetBoardTest)
#include "BetBoardTest.moc"
