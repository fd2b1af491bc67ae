#pragma once

#include "support/GameFixture.h"

class Card16Board;
class Card16Screen;
class Card16ScreenItem;

// The game fixture with the sixteen-card game, and what its tests read off its screen.
class Card16Fixture : public GameFixture
{
public:
    Card16Fixture();
    explicit Card16Fixture(const Setup &setup);

    Card16Screen &card16();
    Card16Board &board16();
    Card16ScreenItem *view();

    QString info();
    QString balanceText();
};
