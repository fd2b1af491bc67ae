#pragma once

// The five tabs of a game's information page, in the order they stand on the page.
enum class InfoTab
{
    Result,
    GameHistory,
    Unclaimed,
    Report,
    Rules,
};
