#pragma once

// Why a draw cycle requires its game to close and show the lobby.
enum class CloseReason {
    TimeFixUnreadable,
    CountdownAhead,        // the countdown ran further ahead of the server's than the game allows
    Blocked,
    BlockedCheckUnreadable,
    ResultUnreadable,
    ResultFailed,          // the server answered the result request with a failure
    ResultTriesExhausted,
    PurchaseFailed,
};
