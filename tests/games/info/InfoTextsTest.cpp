// The result texts of the four games' lists and the page's date texts.

#include "games/card12/Card12InfoPreset.h"
#include "games/card16/Card16InfoPreset.h"
#include "games/doubleCh/DoubleChInfoPreset.h"
#include "games/singleCh/SingleChInfoPreset.h"
#include "games/info/InfoTexts.h"
#include "games/info/HistoryPaging.h"

#include <QTest>

// Checks the text and paging rules as plain functions, without a page or a server. Each data
// function fills a table, and the test of the same name runs once per row. A result goes through
// both list formats side by side, since the results list and the history write the same draw
// differently.
class InfoTextsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void resultTexts_data();
    void resultTexts();
    void dayText();
    void pagingRule_data();
    void pagingRule();
};

// "card12" has no branch of its own and takes the last line, as does any name not listed.
static InfoPageConfig configOf(const QString &game)
{
    if (game == QLatin1String("card16"))
        return Card16InfoPreset::config();
    if (game == QLatin1String("double"))
        return DoubleChInfoPreset::config();
    if (game == QLatin1String("single"))
        return SingleChInfoPreset::config();
    return Card12InfoPreset::config();
}

// A bonus of 1.0 counts as none: the results list then shows the position alone, while the history
// adds " - N". Any other factor is written with an X in both lists.
void InfoTextsTest::resultTexts_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("result"); // -1: the empty text, no result yet
    QTest::addColumn<double>("bonus");
    QTest::addColumn<QString>("resultRow");
    QTest::addColumn<QString>("historyRow");
    QTest::newRow("card12: index 0 without bonus") << "card12" << 0 << 1.0 << "JS"
                                                   << "JS - N";
    QTest::newRow("card12: KD with 3X") << "card12" << 11 << 3.0 << "KD - 3X"
                                        << "KD - 3X";
    QTest::newRow("card12: KD alone") << "card12" << 11 << 1.0 << "KD"
                                      << "KD - N";
    QTest::newRow("card12: KH with 2X") << "card12" << 9 << 2.0 << "KH - 2X"
                                        << "KH - 2X";
    QTest::newRow("card12: no result yet") << "card12" << -1 << 1.0 << ""
                                           << "";
    // Indexes 12 and up exist only on the sixteen-card table; 15 is its last position.
    QTest::newRow("card16: AH without bonus") << "card16" << 12 << 1.0 << "AH"
                                              << "AH - N";
    QTest::newRow("card16: AC with 2X") << "card16" << 15 << 2.0 << "AC - 2X"
                                        << "AC - 2X";
    // Only the results list pads double chance numbers to two digits, so the same 7 reads 07 there
    // and 7 in the history.
    QTest::newRow("double: 7 is 07 in the results") << "double" << 7 << 1.0 << "07"
                                                    << "7 - N";
    QTest::newRow("double: 7 with 3X") << "double" << 7 << 3.0 << "07 - 3X"
                                       << "7 - 3X";
    QTest::newRow("double: 45 with 2X") << "double" << 45 << 2.0 << "45 - 2X"
                                        << "45 - 2X";
    QTest::newRow("double: 0 is 00") << "double" << 0 << 1.0 << "00"
                                     << "0 - N";
    QTest::newRow("double: no result yet") << "double" << -1 << 1.0 << ""
                                           << "";
    QTest::newRow("single: 5") << "single" << 5 << 1.0 << "5"
                               << "5 - N";
    QTest::newRow("single: 5 with 2X") << "single" << 5 << 2.0 << "5 - 2X"
                                       << "5 - 2X";
    QTest::newRow("single: 0 with 3X") << "single" << 0 << 3.0 << "0 - 3X"
                                       << "0 - 3X";
    // The factor is written without needless decimals: 2.0 gives 2X, but 1.5 stays 1.5X.
    QTest::newRow("a fractional bonus as sent") << "single" << 1 << 1.5 << "1 - 1.5X"
                                                << "1 - 1.5X";
}

void InfoTextsTest::resultTexts()
{
    QFETCH(QString, game);
    QFETCH(int, result);
    QFETCH(double, bonus);
    QFETCH(QString, resultRow);
    QFETCH(QString, historyRow);
    const InfoPageConfig config = configOf(game);
    // The table carries a plain int, so -1 is turned into a missing result here. A missing result
    // gives an empty text in both lists, without even the N that a bonus of 1.0 would bring.
    const std::optional<int> r = result < 0 ? std::nullopt : std::optional<int>(result);
    QCOMPARE(InfoTexts::resultRowText(config, r, bonus), resultRow);
    QCOMPARE(InfoTexts::historyResultText(config, r, bonus), historyRow);
}

void InfoTextsTest::dayText()
{
    QCOMPARE(InfoTexts::dayText(QDate(2024, 2, 29)), QStringLiteral("29/02/2024"));
    QCOMPARE(InfoTexts::dayText(QDate(2025, 1, 5)), QStringLiteral("05/01/2025"));
    // An invalid date gives an empty text and not a text of zeros.
    QCOMPARE(InfoTexts::dayText(QDate()), QString());
    // An index the game does not have has no name, rather than reading past the table.
    QCOMPARE(InfoTexts::positionName(Card12InfoPreset::config(), 12), QString());
    QCOMPARE(InfoTexts::positionName(Card12InfoPreset::config(), -1), QString());
}

// Next needs two things at once: a later page according to the total, and a full page of 50 rows
// now. Previous needs only a current page above 1.
void InfoTextsTest::pagingRule_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("act");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("previous");
    QTest::newRow("page 1 of 3, full page") << 1 << 3 << 50 << true << false;
    // The total promises two more pages, but 49 rows are one short of a full page, so next is not
    // offered.
    QTest::newRow("page 1 of 3, short page") << 1 << 3 << 49 << false << false;
    QTest::newRow("page 2 of 3") << 2 << 3 << 50 << true << true;
    // The opposite case: the page is full, yet it is the last one, so only previous is offered.
    QTest::newRow("page 3 of 3") << 3 << 3 << 50 << false << true;
    QTest::newRow("one page") << 1 << 1 << 50 << false << false;
}

void InfoTextsTest::pagingRule()
{
    QFETCH(int, current);
    QFETCH(int, total);
    QFETCH(int, act);
    QFETCH(bool, next);
    QFETCH(bool, previous);
    // All three members are int, so a changed order of the values would still compile; it must
    // stay current, total, act.
    const HistoryPaging paging{current, total, act};
    QCOMPARE(paging.nextOffered(), next);
    QCOMPARE(paging.previousOffered(), previous);
}

// These functions need no application object or event loop, so the program starts without one.
QTEST_APPLESS_MAIN(InfoTextsTest)
#include "InfoTextsTest.moc"
