/*
 * Builds the settings and the player's rules for the double chance information page.
 * DoubleChDescription::make() calls config() and stores the result in the game's description.
 * Nothing here computes a rule: the texts repeat figures that the table and the schedule define
 * elsewhere, so a change there has to be carried over by hand.
 */
#include "games/doubleCh/DoubleChInfoPreset.h"

#include "terminal/Screen.h"

InfoPageConfig DoubleChInfoPreset::config()
{
    InfoPageConfig c;
    c.game = GameId::DOUBLE_CHANCE;
    // The gate takes the screen as an int, hence the explicit cast; it is the same screen that the
    // game description names.
    c.gate = int(Screen::DOUBLE_CHANCE_SCREEN);
    c.firstTab = InfoTab::GameHistory;
    c.title = QStringLiteral("DOUBLE CHANCE");
    c.historyViewLabel = QStringLiteral("VIEW");
    c.reportViewLabel = QStringLiteral("VIEW");
    c.allBoxClick = InfoPageConfig::AllBoxClick::SwitchOnly;
    c.hideControlsInAutoBet = true;
    // Results are numbers from 00 to 99, so a single-digit result needs its leading zero: 7 is the
    // draw 07.
    c.resultText = InfoPageConfig::ResultText::TwoDigits;
    c.detailsLayout = InfoPageConfig::DetailsLayout::DigitsAndNumbers;
    c.detailsRowSpacing = 50;
    // This is the same second at which the schedule closes betting. The two values are separate
    // literals, so moving the closing time means changing both, and the rules text below as well.
    c.hiddenAtSecondsLeft = 11;
    c.historyColumns = InfoPageConfig::defaultHistoryColumns();
    c.rulesTitle = QStringLiteral("HOW TO PLAY DOUBLE CHANCE");
    // Each section is a heading with its list of paragraphs. String pieces inside one
    // QStringLiteral join without a separator, so the space at the end of a piece is needed to
    // keep words apart. The pay factors, cell maximums, ticket minimum, chips and pick counts
    // repeat DoubleChTable; the 11 seconds repeat the schedule. As an example of the pay rules, a
    // draw of 07 with 10 points each on andar 7, bahar 0 and number 07 pays 90, 90 and 900 before
    // any bonus.
    c.rules = {
        {QStringLiteral("The draw"),
         {QStringLiteral("Every draw gives a number from 00 to 99. The outer wheel brings its tens digit and the "
                         "inner wheel, turning the other way, its units digit: 07 is a 0 on the outer wheel and a "
                         "7 on the inner one."),
          QStringLiteral("In the short period a draw comes every 2 minutes, in the long period every 4 minutes. The "
                         "period is chosen in the lobby's settings before entering the game.")}},
        {QStringLiteral("What you can play"),
         {QStringLiteral("ANDAR: the ten red cells under the board stake on the units digit, the second digit of "
                         "the number. A winning andar stake pays 9 times the stake."),
          QStringLiteral("BAHAR: the ten blue cells beside the board stake on the tens digit, the first digit of the "
                         "number. A winning bahar stake pays 9 times the stake."),
          QStringLiteral("DOUBLES: each of the hundred numbers on the board stakes on the whole number. A winning "
                         "number pays 90 times the stake. Point at a cell with chips to see what it would win.")}},
        {QStringLiteral("Placing a bet"),
         {QStringLiteral("Choose a chip (1, 2, 5, 10, 20, 50, 100, 500 or 1000 points), then press the cells you "
                         "want to play; hold a cell pressed to keep adding the chip. A right click takes back the "
                         "last chip placed on a cell. The stakes are taken from the shown balance at once."),
          QStringLiteral("A row header (0 to 9 down the left) puts the chip on each of the ten numbers of that tens "
                         "digit, a column header (0 to 9 across the top) on each of the ten numbers of that units "
                         "digit; a right click on a header takes one chip back from each of them."),
          QStringLiteral("DOUBLE doubles and TRIPLE triples each stake, as far as the limits and the balance allow. "
                         "REBET puts your previous ticket back on an empty board. CLEAR takes every chip back. "
                         "RANDOM PICK puts one chip on 5 to 75 different numbers in place of the numbers you had "
                         "chosen."),
          QStringLiteral("A ticket is at least 2 points. An andar or bahar cell holds at most 10000 points, a number "
                         "at most 1000.")}},
        {QStringLiteral("Buying the ticket and betting times"),
         {QStringLiteral("Press BUY to buy the board as one ticket; the ticket id is shown on the screen. Betting "
                         "closes 11 seconds before the draw, and whatever then lies on the board is bought by "
                         "itself."),
          QStringLiteral("With auto bet on (lobby settings) there is no BUY button: the board is bought every draw "
                         "when betting closes and stays in view until the result has been shown.")}},
        {QStringLiteral("The result and the bonus"),
         {QStringLiteral("When the countdown ends both wheels turn, the outer one stops first and then the inner "
                         "one. A draw may carry a bonus multiplier, shown as 2X, 3X and so on with the result. The "
                         "server decides every result, every win and every bonus; the win of the draw and your new "
                         "balance are shown once the wheels have stopped.")}},
        {QStringLiteral("Claiming a win"),
         {QStringLiteral("Type the ticket id into the claim box and press CLAIM, or open GAME HISTORY, select the "
                         "ticket and press CLAIM. ALL CLAIM collects every win of this game at once. A ticket can "
                         "be cancelled from the history while betting is open. This game prints no tickets.")}},
    };
    // The configuration is returned by value, so each call builds a separate one.
    return c;
}
