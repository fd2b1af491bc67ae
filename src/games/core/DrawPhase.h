#pragma once

// The phases of a draw on a game screen. Betting is closed in every phase but BETTING_OPEN; a purchase that is
// out holds the draw in NO_MORE_BETS until its reply.
enum class DrawPhase {
    BETTING_OPEN,
    NO_MORE_BETS,
    RESULT_WAIT,  // the countdown ended before the draw's result arrived: the countdown display stands still
    SPINNING,
    RESULT_SHOWN, // result, win and bonus on show, until the board is emptied
};
