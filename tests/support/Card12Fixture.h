#pragma once

#include "support/GameFixture.h"

class Card12Screen;
class Card12ScreenItem;

// The game fixture with the twelve-card game, and what its tests read off its screen.
class Card12Fixture : public GameFixture
{
public:
    Card12Fixture();
    explicit Card12Fixture(const Setup &setup);

    Card12Screen &card12();
    Card12ScreenItem *view();

    QString info();
    QString balanceText();
};
