#pragma once

// The six screens; the number is the screen's identity everywhere (the exit box and the entry replies test it,
// and the server layer drops a reply whose screen is no longer current by it).
enum class Screen {
    LOGIN_SCREEN = 1,
    LOBBY_SCREEN = 2,
    CARD12_SCREEN = 3,
    CARD16_SCREEN = 4,
    DOUBLE_CHANCE_SCREEN = 5,
    SINGLE_CHANCE_SCREEN = 6,
};

constexpr bool isGameScreen(Screen screen)
{
    return screen != Screen::LOGIN_SCREEN && screen != Screen::LOBBY_SCREEN;
}
