#pragma once

#include <QString>

// The four games as the server knows them. Every game request carries the code as `game_id`.
enum class GameId
{
    CARD12,
    CARD16,
    DOUBLE_CHANCE,
    SINGLE_CHANCE,
};

inline QString gameIdCode(GameId game)
{
    switch (game) {
    case GameId::CARD12:
        return QStringLiteral("14");
    case GameId::CARD16:
        return QStringLiteral("15");
    case GameId::DOUBLE_CHANCE:
        return QStringLiteral("28");
    case GameId::SINGLE_CHANCE:
        return QStringLiteral("33");
    }
    return {};
}

// The server files the single chance game's entry under an older code; all its other requests say "33".
inline QString entryGameIdCode(GameId game)
{
    return game == GameId::SINGLE_CHANCE ? QStringLiteral("5") : gameIdCode(game);
}

// How many results a draw of the game can have: card indexes, the hundred two-digit numbers, the ten digits.
// A result the server sends is later used as an index into tables of this size.
constexpr int resultCount(GameId game)
{
    switch (game) {
    case GameId::CARD12:
        return 12;
    case GameId::CARD16:
        return 16;
    case GameId::DOUBLE_CHANCE:
        return 100;
    case GameId::SINGLE_CHANCE:
        return 10;
    }
    return 0;
}
