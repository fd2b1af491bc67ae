#pragma once

// The sound cues a board asks its screen to play; the screen picks the game's sound and honours muting.
enum class BoardCue
{
    Click, // click_sound: a chip placed, a double, a repeat
    Clear, // clear_sound: a chip taken back, the board cleared
};
