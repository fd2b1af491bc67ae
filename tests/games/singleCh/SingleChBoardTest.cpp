/*
 * Checks the bet board on its own, without a screen: chips placed, doubled, taken back, cleared,
 * restored and picked at random, and the rules that refuse them. Each test builds its own Fixture,
 * which resets the board to a credit, opens betting and records the sounds and top-up requests the
 * board signals. The tests act on the board and compare stakes, balance and these records.
 * Preparing a board makes sounds too, so they are cleared before the step whose sounds are
 * checked.
 */
#include "games/singleCh/SingleChBoard.h"
#include "games/singleCh/SingleChTable.h"

#include <QSignalSpy>
#include <QTest>

using Sound = SingleChBoard::Sound;
using Controls = SingleChBoard::Controls;

namespace {

// Chip indexes by value.
int chipOf(qint64 value)
{
    // Gives the first chip of that value, or -1 if the layout has none, so the tests need not know
    // the order of the chips.
    const QList<Chip> &chips = SingleChTable::layout().chips;
    for (int i = 0; i < chips.size(); ++i) {
        if (chips[i].value == value)
            return i;
    }
    return -1;
}

// A board open for bets with a given credit, and what it asked the screen for.
struct Fixture
{
    // The signals are connected last, so nothing emitted by the reset or the opening is recorded.
    explicit Fixture(qint64 credit)
    {
        board.reset(Money::fromPoints(credit));
        board.setBettingOpen(true);
        QObject::connect(&board, &SingleChBoard::sound, &board, [this](Sound s) { sounds << s; });
        QObject::connect(&board, &SingleChBoard::topUpNeeded, &board, [this] { ++topUps; });
    }
    // Puts an amount on a digit chip by chip, largest first, and forgets the sounds it made.
    void stake(int digit, qint64 amount)
    {
        // 4999 becomes 4 x 1000, 500, 4 x 100, 50, 4 x 10, 5 and 2 x 2. The list ends in 1, so
        // each positive amount comes out exact; 0 places nothing.
        for (qint64 value : {1000, 500, 100, 50, 10, 5, 2, 1}) {
            while (amount >= value) {
                board.chooseChip(chipOf(value));
                // A refused chip fails here, but the return inside QVERIFY leaves only stake();
                // the calling test goes on, already marked as failed.
                QVERIFY(board.placeOnDigit(digit));
                amount -= value;
            }
        }
        // The tests expect 2 per digit from placeOdd() and pickRandom() after a stake, so the
        // selection goes back to the chip a reset gives. topUps is not set back.
        board.chooseChip(chipOf(2));
        sounds.clear();
    }
    QList<qint64> values() const { return board.betList().amounts(); }
    qint64 balance() const { return board.balance().wholePoints(); }

    SingleChBoard board;
    QList<Sound> sounds;
    int topUps = 0;
};

// Ten stakes in digit order, 0 where none is named: digits({{1, 2}, {3, 2}}) is 0, 2, 0, 2 and six
// zeros.
QList<qint64> digits(std::initializer_list<std::pair<int, qint64>> stakes)
{
    QList<qint64> v(10, 0);
    for (auto [digit, amount] : stakes)
        v[digit] = amount;
    return v;
}

} // namespace

class SingleChBoardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theChipOfTwoIsSelectedOnEntry()
    {
        Fixture f(100);
        QCOMPARE(f.board.chipValue(), 2);
        QVERIFY(f.board.chooseChip(chipOf(1000)));
        QCOMPARE(f.board.chipValue(), 1000);
        QCOMPARE(f.sounds, QList<Sound>{Sound::BetSelect});
        f.board.reset(Money::fromPoints(100));
        QCOMPARE(f.board.chipValue(), 2);
    }

    // Digit 6 already holds a stake and one more chip is tried. A digit takes at most 5000, and
    // only a short balance asks for a top-up.
    void aChipOnADigit_data()
    {
        QTest::addColumn<qint64>("credit");
        QTest::addColumn<qint64>("already");
        QTest::addColumn<qint64>("chip");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<int>("topUps");
        QTest::addColumn<QList<Sound>>("sounds");
        QTest::newRow("placed") << 100LL << 0LL << 2LL << 2LL << 98LL << 0 << QList<Sound>{Sound::CoinSelect};
        QTest::newRow("the whole balance") << 2LL << 0LL << 2LL << 2LL << 0LL << 0 << QList<Sound>{Sound::CoinSelect};
        QTest::newRow("balance short: the pop-up") << 1LL << 0LL << 2LL << 0LL << 1LL << 1 << QList<Sound>{};
        QTest::newRow("up to the limit") << 10000LL << 4998LL << 2LL << 5000LL << 5000LL << 0
                                         << QList<Sound>{Sound::CoinSelect};
        QTest::newRow("one below the limit refuses 2 silently")
            << 10000LL << 4999LL << 2LL << 4999LL << 5001LL << 0 << QList<Sound>{};
        // 5000 - 4999 leaves 1 and the digit is one below its limit, so both rules refuse; the one
        // top-up request shows that the balance is checked first.
        QTest::newRow("short balance is told before the limit")
            << 5000LL << 4999LL << 2LL << 4999LL << 1LL << 1 << QList<Sound>{};
    }
    void aChipOnADigit()
    {
        QFETCH(qint64, credit);
        QFETCH(qint64, already);
        QFETCH(qint64, chip);
        QFETCH(qint64, value);
        QFETCH(qint64, balance);
        QFETCH(int, topUps);
        QFETCH(QList<Sound>, sounds);
        Fixture f(credit);
        f.stake(6, already);
        f.board.chooseChip(chipOf(chip));
        f.sounds.clear();
        f.board.placeOnDigit(6);
        QCOMPARE(f.board.value(6), value);
        QCOMPARE(f.balance(), balance);
        QCOMPARE(f.board.totalBet(), value);
        QCOMPARE(f.topUps, topUps);
        QCOMPARE(f.sounds, sounds);
    }

    // The chip of 2 goes on five digits in rising order. One BetSelect sounds for the whole
    // action, even if nothing was placed, and digits the balance can't pay are passed over without
    // a top-up request.
    void oddAndEvenAreQuiet_data()
    {
        QTest::addColumn<bool>("odd");
        QTest::addColumn<qint64>("credit");
        QTest::addColumn<QList<qint64>>("values");
        QTest::addColumn<qint64>("balance");
        QTest::newRow("odd, all paid") << true << 100LL << digits({{1, 2}, {3, 2}, {5, 2}, {7, 2}, {9, 2}}) << 90LL;
        QTest::newRow("even, all paid") << false << 100LL << digits({{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}}) << 90LL;
        QTest::newRow("odd with 5: the first two digits") << true << 5LL << digits({{1, 2}, {3, 2}}) << 1LL;
        QTest::newRow("even with 1: none, still the cue") << false << 1LL << QList<qint64>(10, 0) << 1LL;
    }
    void oddAndEvenAreQuiet()
    {
        QFETCH(bool, odd);
        QFETCH(qint64, credit);
        QFETCH(QList<qint64>, values);
        QFETCH(qint64, balance);
        Fixture f(credit);
        odd ? f.board.placeOdd() : f.board.placeEven();
        QCOMPARE(f.values(), values);
        QCOMPARE(f.balance(), balance);
        QCOMPARE(f.topUps, 0);
        QCOMPARE(f.sounds, QList<Sound>{Sound::BetSelect});
    }

    // Digit 3 would reach 5001 and is skipped, yet the digits after it still get their chip. A
    // credit of 20000 leaves the limit as the only reason.
    void oddSkipsADigitAtItsLimit()
    {
        Fixture f(20000);
        f.stake(3, 4999);
        f.board.placeOdd();
        QCOMPARE(f.values(), digits({{1, 2}, {3, 4999}, {5, 2}, {7, 2}, {9, 2}}));
    }

    // Two rules apply: the balance must hold the whole total staked, and then each digit of at
    // most 2500 is doubled while larger ones stay as they are.
    void doubleNeedsTheWholeTotal_data()
    {
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<qint64>("credit");
        QTest::addColumn<QList<qint64>>("after");
        QTest::addColumn<int>("topUps");
        QTest::addColumn<QList<Sound>>("sounds");
        QTest::newRow("every digit doubled")
            << digits({{0, 10}, {9, 2}}) << 100LL << digits({{0, 20}, {9, 4}}) << 0 << QList<Sound>{Sound::BetSelect};
        QTest::newRow("exactly 2500 doubles to the limit")
            << digits({{4, 2500}}) << 5000LL << digits({{4, 5000}}) << 0 << QList<Sound>{Sound::BetSelect};
        // 2700 are staked and 2700 are left, just enough. 2600 would become 5200, over the limit
        // of 5000, so only the 100 is doubled.
        QTest::newRow("above 2500 is left alone")
            << digits({{1, 100}, {2, 2600}}) << 5400LL << digits({{1, 200}, {2, 2600}}) << 0
            << QList<Sound>{Sound::BetSelect};
        // The doubling would cost 100, yet the balance must hold the whole total of 2700.
        QTest::newRow("the whole total, although less is doubled")
            << digits({{1, 100}, {2, 2600}}) << 5399LL << digits({{1, 100}, {2, 2600}}) << 1 << QList<Sound>{};
        QTest::newRow("an empty board does nothing")
            << QList<qint64>(10, 0) << 100LL << QList<qint64>(10, 0) << 0 << QList<Sound>{};
    }
    void doubleNeedsTheWholeTotal()
    {
        QFETCH(QList<qint64>, before);
        QFETCH(qint64, credit);
        QFETCH(QList<qint64>, after);
        QFETCH(int, topUps);
        QFETCH(QList<Sound>, sounds);
        Fixture f(credit);
        for (int d = 0; d < 10; ++d)
            f.stake(d, before[d]);
        const qint64 balanceBefore = f.balance();
        f.board.doubleDigits();
        QCOMPARE(f.values(), after);
        qint64 total = 0;
        for (qint64 v : after)
            total += v;
        QCOMPARE(f.board.totalBet(), total);
        QCOMPARE(f.balance(), credit - total);
        QVERIFY(f.balance() <= balanceBefore);
        QCOMPARE(f.topUps, topUps);
        QCOMPARE(f.sounds, sounds);
    }

    // Chips come back in reverse order: the 10 returns first and leaves 5 staked and 95 in the
    // balance. The third call finds the digit empty and returns false.
    void aTakeBackReturnsTheLastChip()
    {
        Fixture f(100);
        f.board.chooseChip(chipOf(5));
        f.board.placeOnDigit(2);
        f.board.chooseChip(chipOf(10));
        f.board.placeOnDigit(2);
        f.sounds.clear();
        QVERIFY(f.board.takeBackFromDigit(2));
        QCOMPARE(f.board.value(2), 5);
        QCOMPARE(f.balance(), 95);
        QCOMPARE(f.sounds, QList<Sound>{Sound::Clear});
        QVERIFY(f.board.takeBackFromDigit(2));
        QVERIFY(!f.board.takeBackFromDigit(2));
        QCOMPARE(f.balance(), 100);
    }

    void clearGivesTheBoardBack()
    {
        Fixture f(100);
        f.board.placeOdd();
        f.sounds.clear();
        QVERIFY(f.board.clearDigits());
        QCOMPARE(f.values(), QList<qint64>(10, 0));
        QCOMPARE(f.balance(), 100);
        QCOMPARE(f.sounds, QList<Sound>{Sound::Clear});
        QVERIFY(!f.board.clearDigits()); // nothing to clear: no cue
        QCOMPARE(f.sounds.size(), 1);
    }

    // Once the ticket is accepted the 15 staked are spent and the board is empty. Restoring stakes
    // them anew: 85 - 15 = 70.
    void thePreviousBetComesBackOnAnEmptyBoard()
    {
        Fixture f(100);
        f.stake(1, 12);
        f.stake(7, 3);
        f.board.markSent();
        f.board.ticketAccepted(false);
        QCOMPARE(f.balance(), 85);
        QVERIFY(f.board.restorePrevious());
        QCOMPARE(f.values(), digits({{1, 12}, {7, 3}}));
        QCOMPARE(f.balance(), 70);
        QCOMPARE(f.sounds, QList<Sound>{Sound::BetSelect});
        // Not on a board that holds chips, nor beyond the balance.
        QVERIFY(!f.board.restorePrevious());
        // Clearing first leaves the balance as the only reason for the refusal: 14 is one short of
        // the 15 needed.
        f.board.clearDigits();
        f.board.setCredit(Money::fromPoints(14));
        QVERIFY(!f.board.restorePrevious());
    }

    void aRandomPickClearsThenPicksDistinctDigits_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("credit");
        QTest::addColumn<int>("placed");
        QTest::addColumn<int>("topUps");
        QTest::newRow("2") << 2 << 100LL << 2 << 0;
        QTest::newRow("4") << 4 << 100LL << 4 << 0;
        QTest::newRow("6") << 6 << 100LL << 6 << 0;
        QTest::newRow("8") << 8 << 100LL << 8 << 0;
        // The 1 on digit 0 goes back first, so 7 pays for 3 chips and leaves 1; each of the other
        // 5 picks asks for a top-up.
        QTest::newRow("8 with the balance for 3") << 8 << 7LL << 3 << 5;
    }
    void aRandomPickClearsThenPicksDistinctDigits()
    {
        QFETCH(int, count);
        QFETCH(qint64, credit);
        QFETCH(int, placed);
        QFETCH(int, topUps);
        Fixture f(credit);
        // A fixed source makes the picks repeatable. It gives the same number for the same bound,
        // so it is the board that has to keep the digits distinct.
        f.board.setRandomSource([](int bound) { return bound / 2; });
        f.stake(0, 1);
        QCOMPARE(f.board.pickRandom(count), placed);
        int staked = 0;
        for (qint64 v : f.values()) {
            // A digit picked twice would hold 4, so 0 or 2 everywhere proves the picks distinct
            // and the earlier chip of 1 gone.
            QVERIFY(v == 0 || v == 2);
            staked += v == 2;
        }
        QCOMPARE(staked, placed);
        QCOMPARE(f.balance(), credit - 2 * placed);
        QCOMPARE(f.topUps, topUps);
        // No clear cue for the clear before the picks; one cue per chip placed.
        QCOMPARE(f.sounds, QList<Sound>(placed, Sound::CoinSelect));
    }

    void nothingAnswersWhileBettingIsClosed()
    {
        Fixture f(100);
        // Doubling, clearing and taking back do nothing on an empty board anyway, so chips are
        // needed to show that closed betting stops them.
        f.stake(4, 10);
        f.board.setBettingOpen(false);
        QVERIFY(!f.board.placeOnDigit(1));
        QCOMPARE(f.board.placeOdd(), 0);
        QVERIFY(!f.board.doubleDigits());
        QVERIFY(!f.board.clearDigits());
        QVERIFY(!f.board.takeBackFromDigit(4));
        QCOMPARE(f.board.pickRandom(2), 0);
        QVERIFY(!f.board.chooseChip(0));
        QVERIFY(f.sounds.isEmpty());
        QCOMPARE(f.board.controls(false), Controls{});
    }

    void theControlsFollowTheBoard()
    {
        Fixture f(100);
        QCOMPARE(f.board.controls(false), (Controls{true, true, false, false, false, false}));
        f.board.placeOnDigit(3);
        QCOMPARE(f.board.controls(false), (Controls{true, true, true, true, false, true}));
        // With a chip down, passing true instead of false turns off just the sixth flag.
        QCOMPARE(f.board.controls(true), (Controls{true, true, true, true, false, false}));
        f.board.markSent();
        f.board.ticketAccepted(false);
        // The previous bet is offered on an empty board while the balance covers it.
        QCOMPARE(f.board.controls(false), (Controls{true, true, false, false, true, false}));
        // The previous bet was 2, so a credit of 1 no longer covers it and the fifth flag goes
        // off.
        f.board.setCredit(Money::fromPoints(1));
        QCOMPARE(f.board.controls(false), (Controls{true, true, false, false, false, false}));
    }
};

// No application object is made, since the board's signals reach the Fixture as direct calls
// without an event loop. The moc file has to be included because the Q_OBJECT class is declared in
// a source file.
QTEST_APPLESS_MAIN(SingleChBoardTest)
#include "SingleChBoardTest.moc"
