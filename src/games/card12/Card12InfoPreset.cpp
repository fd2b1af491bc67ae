/*
 * Builds the information page's settings and its rules text for the twelve-card game. The card
 * names come from Card12Table, so the page and the board name a card alike. The rules are fixed
 * text, and the limits and times they quote are also set in Card12Table and Card12Schedule, with
 * nothing in the code tying the two together.
 */
#include "games/card12/Card12InfoPreset.h"

#include "games/card12/Card12Table.h"
#include "terminal/Screen.h"

InfoPageConfig Card12InfoPreset::config()
{
    // A fresh value is built on each call, so a caller may change its copy without affecting
    // another's.
    InfoPageConfig c;
    c.game = GameId::CARD12;
    c.gate = int(Screen::CARD12_SCREEN);
    c.firstTab = InfoTab::GameHistory;
    c.title = QStringLiteral("TWELVE CARDS");
    c.historyViewLabel = QStringLiteral("VIEW HISTORY");
    c.reportViewLabel = QStringLiteral("VIEW");
    c.allBoxClick = InfoPageConfig::AllBoxClick::SwitchAndReload;
    c.hideControlsInAutoBet = false;
    // The rules below explain this form to the user, KH for the king of hearts, and it is the one
    // Card12Table::cardName() makes: rank letter first, then suit letter.
    c.resultText = InfoPageConfig::ResultText::CardName;
    // Names are appended in index order, so the position in this list equals the card index used
    // by the bet list and the draw result: 0 is JS, 5 is QH and 11 is KD. Sorting or skipping
    // entries would put a stake under the wrong card.
    for (int i = 0; i < Card12Table::CardCount; ++i)
        c.positionNames.append(Card12Table::cardName(i));
    c.detailsLayout = InfoPageConfig::DetailsLayout::Positions;
    c.detailsRowSpacing = 50;
    c.detailsOnlyPositiveStakes = true;
    // The same second at which Card12Schedule closes betting, and the one the rules give for the
    // page closing. The three have to change together.
    c.hiddenAtSecondsLeft = 10;
    c.historyColumns = InfoPageConfig::defaultHistoryColumns();
    c.rulesTitle = QStringLiteral("HOW TO PLAY TWELVE CARDS");
    // Each entry is a heading followed by its list of paragraphs. Neighbouring literals inside one
    // QStringLiteral join into a single paragraph, so each piece but the last has to end in a
    // space, and a comma between pieces would not continue the paragraph. The chip values, the
    // random pick sizes 2, 4, 8 and 10, the card limits 1 and 5000 and the ticket limit 1000000
    // repeat Card12Table; the 10 and 12 seconds repeat the CloseBetting and AutoBuy steps of
    // Card12Schedule. A change there needs the same change in this text.
    c.rules = {
        {QStringLiteral("The cards"),
         {QStringLiteral("The wheel holds twelve cards: the jack (J), the queen (Q) and the king (K) of each of the "
                         "four suits, spades (S), hearts (H), clubs (C) and diamonds (D). Spades and clubs are the "
                         "black cards, hearts and diamonds the red ones."),
          QStringLiteral("Every draw the wheel stops on exactly one of the twelve cards: that card is the result. "
                         "In the lists it is written as its rank and suit, so KH is the king of hearts and JS the "
                         "jack of spades.")}},
        {QStringLiteral("Placing a bet"),
         {QStringLiteral("Choose a chip (1, 2, 5, 10, 50, 100 or 500 points), then tap the cards you want to play. "
                         "Each tap adds the chip's value to that card; a right click takes back the last chip "
                         "placed on it. The stakes are taken from the shown balance at once."),
          QStringLiteral("A suit button places the chip on the jack, queen and king of that suit. A street button "
                         "(J, Q or K) places it on all four cards of that rank. The random buttons pick 2, 4, 8 or "
                         "10 cards for you."),
          QStringLiteral("Each card holds at least 1 and at most 5000 points, and one ticket holds at most "
                         "1000000 points in all. Double doubles every stake on the board, Clear takes them all "
                         "back, and Repeat puts your previous ticket back on an empty board.")}},
        {QStringLiteral("Buying the ticket and betting times"),
         {QStringLiteral("Press BET to buy the board as one ticket. The server answers with the ticket id, which is "
                         "shown on the screen; keep it to claim a win."),
          QStringLiteral("A draw takes place every 120 seconds. Betting stays open until 10 seconds before the "
                         "draw; then the board and its buttons stop responding and this page closes until the "
                         "next draw's betting opens. With auto bet on, the board is bought by itself 12 seconds "
                         "before the draw."),
          QStringLiteral("With the advance draws you can buy the same board for one or more of the coming draws in "
                         "one go.")}},
        {QStringLiteral("The result and the bonus"),
         {QStringLiteral("When the countdown ends the wheel turns to the drawn card. A draw may carry a bonus "
                         "multiplier, shown as 2X, 3X and so on next to the result; without one the history shows "
                         " - N. The server decides every result, every win and every bonus; the win of the draw "
                         "and your new balance are shown once the wheel has stopped.")}},
        {QStringLiteral("Claiming a win"),
         {QStringLiteral("Type the ticket id into the claim box and press its button, or open GAME HISTORY or "
                         "UNCLAIMED TICKETS, select the ticket and press CLAIM. ALL CLAIM collects every win of "
                         "this game that has not been claimed yet. With auto claim on, wins are added to your "
                         "balance without a claim."),
          QStringLiteral("Claims are accepted only while betting is open. A ticket can be claimed once; a "
                         "cancelled ticket cannot be claimed.")}},
        {QStringLiteral("Cancelling a ticket"),
         {QStringLiteral("Select a ticket in the history and press CANCEL while betting is open. If the server "
                         "accepts, the stake comes back to your balance and the ticket shows CANCELLED; if not, "
                         "the page says \"Ticket Cancel failed.\"")}},
        {QStringLiteral("The information page"),
         {QStringLiteral("RESULT lists the draws of a chosen day. GAME HISTORY and UNCLAIMED TICKETS list your "
                         "tickets between two days, 50 to a page; DETAILS shows the stakes of the selected ticket "
                         "and what it won. REPORT gives your account totals for a range of days."),
          QStringLiteral("Ticket states: PENDING (the draw is still to come), NO WIN, DONE (paid or claimed) and "
                         "CANCELLED.")}},
    };
    return c;
}
