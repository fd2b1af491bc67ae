#include "games/card16/Card16InfoPreset.h"

#include "games/card16/Card16Table.h"
#include "terminal/Screen.h"

InfoPageConfig Card16InfoPreset::config()
{
    InfoPageConfig c;
    c.game = GameId::CARD16;
    c.gate = int(Screen::CARD16_SCREEN);
    c.firstTab = InfoTab::Unclaimed;
    c.title = QStringLiteral("SIXTEEN CARDS");
    c.historyViewLabel = QStringLiteral("VIEW");
    c.reportViewLabel = QStringLiteral("VIEW");
    c.allBoxClick = InfoPageConfig::AllBoxClick::SwitchOnly;
    c.hideControlsInAutoBet = true;
    c.falseSummaryMessage = QStringLiteral("No data found !!!");
    c.resultText = InfoPageConfig::ResultText::CardName;
    for (int i = 0; i < Card16Table::CardCount; ++i)
        c.positionNames.append(Card16Table::cardName(i));
    c.detailsLayout = InfoPageConfig::DetailsLayout::Positions;
    c.detailsRowSpacing = 50;
    c.hiddenAtSecondsLeft = 11;
    c.historyColumns = InfoPageConfig::defaultHistoryColumns();
    c.rulesTitle = QStringLiteral("HOW TO PLAY SIXTEEN CARDS");
    c.rules = {
        {QStringLiteral("The cards"),
         {QStringLiteral("The wheel holds sixteen cards: the jack (J), the queen (Q), the king (K) and the ace (A) "
                         "of each of the four suits, hearts (H), spades (S), diamonds (D) and clubs (C). Hearts and "
                         "diamonds are the red cards, spades and clubs the black ones."),
          QStringLiteral("The wheel has two rings: the outer one carries the cards, the inner one their suits. They "
                         "turn in opposite directions and come to rest together under the pointer on one card: that "
                         "card is the draw's result. In the lists it is written as its rank and suit, so AH is the "
                         "ace of hearts and JS the jack of spades.")}},
        {QStringLiteral("Placing a bet"),
         {QStringLiteral("Choose a chip (1, 2, 5, 10, 50, 100 or 500 points), then tap the cards you want to play. "
                         "Each tap adds the chip's value to that card; a right click takes back the last chip "
                         "placed on it. The stakes are taken from the shown balance at once."),
          QStringLiteral("A suit button at the side of a row places the chip on the jack, queen, king and ace of "
                         "that suit; a rank button at the top of a column (J, Q, K or A) places it on all four cards "
                         "of that rank. A right click on the button takes back the last chip of each of its cards."),
          QStringLiteral("Each card holds at least 2 and at most 5000 points, and one ticket holds at most "
                         "1000000 points in all. DOUBLE doubles every stake on the board when your balance covers "
                         "twice the total, CLEAR takes them all back, and REPEAT puts your previous ticket back on "
                         "an empty board.")}},
        {QStringLiteral("Buying the ticket and betting times"),
         {QStringLiteral("Press BUY TICKET to buy the board as one ticket. The server answers with the ticket id, "
                         "which is shown on the screen; keep it to claim a win."),
          QStringLiteral("A draw takes place every 120 seconds. Betting stays open until 11 seconds before the "
                         "draw; then the board and its buttons stop responding, this page closes, and chips that "
                         "were not bought go back to your balance. With auto bet on, the board is bought by itself "
                         "at that moment and every win is claimed for you.")}},
        {QStringLiteral("The result and the bonus"),
         {QStringLiteral("When the countdown ends the rings turn to the drawn card. A draw may carry a bonus "
                         "multiplier, shown as 2X, 3X and so on next to the result; without one the history shows "
                         " - N. The server decides every result, every win and every bonus; the win of the draw "
                         "and your new balance are shown once the rings have stopped.")}},
        {QStringLiteral("Claiming a win"),
         {QStringLiteral("Type the ticket id into the claim box and press CLAIM, or open UNCLAIMED TICKETS or GAME "
                         "HISTORY, select the ticket and press CLAIM. ALL CLAIM collects every win of this game "
                         "that has not been claimed yet. With auto claim on, wins are added to your balance without "
                         "a claim."),
          QStringLiteral("Claims are accepted only while betting is open. A claimed ticket is printed with its id "
                         "as a barcode.")}},
        {QStringLiteral("Cancelling a ticket"),
         {QStringLiteral("Select a ticket in the history and press CANCEL while betting is open. If the server "
                         "accepts, the stake comes back to your balance, the ticket shows CANCELLED and a cancel "
                         "ticket is printed; if not, the page says \"Ticket Cancel failed.\"")}},
        {QStringLiteral("The information page"),
         {QStringLiteral("RESULT lists the draws of a chosen day. UNCLAIMED TICKETS and GAME HISTORY list your "
                         "tickets between two days, 50 to a page; DETAILS shows the stakes of the selected ticket "
                         "and what it won. REPORT gives your account totals for a range of days."),
          QStringLiteral("Ticket states: PENDING (the draw is still to come), NO WIN, DONE (paid or claimed) and "
                         "CANCELLED.")}},
    };
    return c;
}
