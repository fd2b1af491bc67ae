#pragma once

#include "support/GameFixture.h"

class SingleChScreen;
class SingleChScreenItem;

// The game fixture with the single chance game, and what its tests read off its screen.
class SingleChFixture : public GameFixture
{
public:
    SingleChFixture();
    explicit SingleChFixture(const Setup &setup);

    SingleChScreen &singleCh();
    SingleChScreenItem *view();

    QString info();
    QString balanceText();
    QString totalBetText();
    QString totalWinText();
    QString clockText();
    // The label of the banner's message while it shows, else empty.
    QString banner();
    // The amounts on the ten digits.
    QList<qint64> stakes();
};
