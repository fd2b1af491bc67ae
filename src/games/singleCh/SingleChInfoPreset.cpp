/*
 * Supplies the settings and the rules text of this game's information page. The settings pick
 * among the behaviours InfoPageConfig offers; the rules are plain text for the player and steer
 * nothing. Several numbers here restate values that SingleChTable and SingleChSchedule hold, and
 * nothing ties them together, so a change there has to be carried over by hand.
 */
#include "games/singleCh/SingleChInfoPreset.h"

#include "terminal/Screen.h"

InfoPageConfig SingleChInfoPreset::config()
{
    InfoPageConfig c;
    // The game and the gate must name the same game, and SingleChDescription sets the same pair
    // for the play layer. The gate is stored as a plain int, hence the cast.
    c.game = GameId::SINGLE_CHANCE;
    c.gate = int(Screen::SINGLE_CHANCE_SCREEN);
    c.firstTab = InfoTab::Unclaimed;
    c.title = QStringLiteral("SINGLE CHANCE");
    c.historyViewLabel = QStringLiteral("VIEW");
    c.reportViewLabel = QStringLiteral("VIEW REPORT");
    c.allBoxClick = InfoPageConfig::AllBoxClick::SwitchOnly;
    c.hideControlsInAutoBet = true;
    c.resultText = InfoPageConfig::ResultText::AsSent;
    c.detailsLayout = InfoPageConfig::DetailsLayout::Singles;
    c.detailsRowSpacing = 30;
    // One second below the schedule's CloseBetting step at 11, and level with its NoMoreBetsNotice
    // step at 10. Moving the closing means moving this number too, and the sentence in the rules
    // which says that the page closes a second later.
    c.hiddenAtSecondsLeft = 10;
    // The shared default columns serve this game as they are; a column meant for this page alone
    // belongs here, not in the defaults.
    c.historyColumns = InfoPageConfig::defaultHistoryColumns();
    c.rulesTitle = QStringLiteral("HOW TO PLAY SINGLE CHANCE");
    // Each entry is a heading with its list of paragraphs. Neighbouring literals inside one
    // QStringLiteral join into a single paragraph, so each piece but the last needs its trailing
    // blank, and a comma between two QStringLiterals starts a new paragraph. The chip values, the
    // limit of 5000, the odd and even digits and the random counts repeat SingleChTable; 2500 is
    // half that limit, the most a digit can hold and still be doubled: 2500 becomes 5000, while
    // 2600 would pass it and stays. The 11 seconds repeat the schedule, and the quoted cancel text
    // repeats cancelRefused in SingleChDescription.
    c.rules = {
        {QStringLiteral("The digits"),
         {QStringLiteral("The wheel carries the ten digits 0 to 9. Every draw it stops on exactly one of them: that "
                         "digit is the result. Odd digits are red, even digits blue and 0 is green, on the wheel, "
                         "on the board and in the latest results.")}},
        {QStringLiteral("Placing a bet"),
         {QStringLiteral("Choose a chip (1, 2, 5, 10, 50, 100, 500 or 1000 points), then press the digits you want "
                         "to play. Each press adds the chip's value to that digit; a right click takes back the "
                         "last chip placed on it. The stakes are taken from the shown balance at once, and a digit "
                         "holds at most 5000 points."),
          QStringLiteral("ODD puts one chip on each of 1, 3, 5, 7 and 9, EVEN on each of 0, 2, 4, 6 and 8; when "
                         "the balance does not cover them all, the first digits get theirs. The random buttons "
                         "clear the board and put one chip on 2, 4, 6 or 8 different digits."),
          QStringLiteral("DOUBLE doubles every stake of up to 2500 points and needs a balance of at least the whole "
                         "total on the board. CLEAR takes every chip back, and PREVIOUS puts your last ticket back "
                         "on an empty board.")}},
        {QStringLiteral("Buying the ticket and betting times"),
         {QStringLiteral("Press BUY to buy the board as one ticket of at least 1 point. The ticket id is shown on "
                         "the screen; keep it to claim a win. With PRINT TICKET on, the ticket is printed with "
                         "its id as a barcode."),
          QStringLiteral("A draw takes place every 120 seconds. Betting stays open until 11 seconds before the "
                         "draw; then the board and its buttons stop responding, and this page closes a second "
                         "later until the next draw's betting opens. With auto bet on, the board is bought by "
                         "itself when betting closes.")}},
        {QStringLiteral("The result and the bonus"),
         {QStringLiteral("When the countdown ends the wheel turns to the drawn digit. A draw may carry a bonus "
                         "multiplier, shown as 2X, 3X and so on next to the result; without one the history shows "
                         " - N. The server decides every result, every win and every bonus; your win is shown "
                         "once the wheel has stopped.")}},
        {QStringLiteral("Claiming a win"),
         {QStringLiteral("Type the ticket id into the claim box and press CLAIM, or open UNCLAIMED TICKETS or GAME "
                         "HISTORY, select the ticket and press CLAIM. ALL CLAIM collects every win of this game "
                         "not claimed yet. With auto claim on, wins are added to your balance without a claim."),
          QStringLiteral("Claims are accepted only while betting is open. Every accepted claim prints a claim "
                         "ticket; ALL CLAIM prints none.")}},
        {QStringLiteral("Cancelling a ticket"),
         {QStringLiteral("Select a ticket in the history and press CANCEL while betting is open. If the server "
                         "accepts, the stake comes back to your balance and a cancel ticket is printed; if not, "
                         "the page says \"Ticket Cancel failed.\"")}},
        {QStringLiteral("The information page"),
         {QStringLiteral("RESULT lists the draws of a chosen day. GAME HISTORY and UNCLAIMED TICKETS list your "
                         "tickets between two days, 50 to a page; DETAILS shows the digits of the selected ticket, "
                         "their stakes and what the drawn digit won. REPORT gives your account totals for a range "
                         "of days."),
          QStringLiteral("Ticket states: PENDING (the draw is still to come, or a win not yet claimed), NO WIN, "
                         "DONE (paid or claimed) and CANCELLED.")}},
    };
    return c;
}
