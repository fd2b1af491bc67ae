#pragma once

// What a game's schedule does at one second of its countdown.
enum class DrawStep {
    BlockedCheck,    // ask the server whether the game is blocked for this user
    TimeFix,         // compare the countdown with the server's
    LastChance,      // the last-chance notice (text or cue)
    AutoBuy,         // buy the board automatically
    CloseBetting,    // betting closes for this draw
    NoMoreBetsNotice, // "No More Bets": the information page hidden, the text and the cue
    SceneReset,      // the previous draw's result displays cleared
    ResultRequest,   // ask for the draw's result, with a fresh count of tries
};
