#pragma once

#include "games/core/DrawSchedule.h"
#include "games/info/InfoPageConfig.h"
#include "terminal/Screen.h"
#include "terminal/server/GameId.h"
#include "terminal/server/TimePeriod.h"
#include "games/play/Cues.h"

#include <QString>

#include <functional>
#include <optional>

struct ClaimBetReply;

// What a game's purchase reply does, where the four games differ. What they share (one purchase at a time, the
// stakes deducted as they are placed, "Expired" signs out, an unreadable reply or a network failure closes the
// game) is the layer's.
struct PurchaseRules
{
    enum class Refusals
    {
        // The card games: a refusal other than "Expired" and "win_exists" keeps the game; the balance comes from
        // the reply's credit and the board stays as it is.
        AllButWinExistsKeep,
        // The chance games: only "balance error" keeps the game; the refused board becomes the previous bet and is
        // emptied without refund. Any other refusal closes the game.
        OnlyBalanceErrorKeeps,
    };

    // Followed by the ticket id in the info line.
    QString acceptedText = QStringLiteral("YOUR BET HAS BEEN ACCEPTED WITH ID :");
    // A board below this total is not sent; with a text, the info line says why.
    qint64 minimumTotal = 1;
    QString belowMinimumText;
    Refusals refusals = Refusals::AllButWinExistsKeep;
    QString balanceRefusedText; // OnlyBalanceErrorKeeps: shown for "balance error"
    QString closingRefusalText; // shown before a refusal closes the game; empty: closes silently
};

// The texts of the ticket desk. The claim's own reply texts differ by game; cancelling reads alike in all four.
struct TicketTexts
{
    // The info line and the page's message after an accepted claim.
    std::function<QString(const ClaimBetReply &)> claimAccepted = [](const ClaimBetReply &) {
        return QStringLiteral("Win Added Successfully");
    };
    // After a refused claim (nullopt: nothing is shown, the last text stays); by default the server's text, an
    // empty one included.
    std::function<std::optional<QString>(const ClaimBetReply &)> claimRefused;
    QString claimAllAccepted = QStringLiteral("Win Added Successfully");
    // An accepted claim of all wins is said in the info line too, not only on the page.
    bool claimAllOnInfoLine = true;
    QString cancelAccepted = QStringLiteral("Ticket Cancelled Successfully");
    QString cancelRefused = QStringLiteral("Ticket Cancel failed.");
    QString specifyTicket = QStringLiteral("Specify your ticket id");
};

// One game as the play layer runs it: who it is, its draw cycle in numbers, its information page, and the few
// rules and texts in which the four games differ. Each game folder writes one (Card12Description::make()).
struct GameDescription
{
    Screen screen = Screen::CARD12_SCREEN; // also the gate its replies pass only while it is current
    GameId game = GameId::CARD12;
    // The schedule of an entry in the lobby's period (only the double chance game has a long one); each game
    // gives its own, from its folder.
    std::function<DrawSchedule(TimePeriod)> schedule = [](TimePeriod) { return DrawSchedule(); };
    // The result request and the claim of all wins carry the lobby's period (double chance); the others say
    // "short".
    bool sendsPeriod = false;
    InfoPageConfig infoPage;

    // The entry hides the exit box (a quit box left open in the lobby would otherwise close the game).
    bool hidesExitBoxOnEntry = false;
    // The sound toggles write the setting (only the twelve-card game's do; the others hold until the next start).
    bool storesSound = false;
    // Muting with the sound toggle stops the sounds playing (the card games); otherwise they play out.
    bool muteStopsSounds = false;
    // The draw's new credit shows in the balance text when the wheel stops; with this set (single chance) it shows
    // only when the result display ends and the board is emptied.
    bool balanceShownWhenBoardEmptied = false;

    QString placeChipsText = QStringLiteral("Place Your Chips"); // betting reopens after a result
    QString chipSelectCue = Cue::Coin;
    QString noMoreBetsText = QStringLiteral("No More Bets.");
    QString exitHeader = QStringLiteral("Exit to Lobby");
    QString exitMessage = QStringLiteral("Are you sure you want to leave this game?");

    PurchaseRules purchase;
    TicketTexts tickets;
};
