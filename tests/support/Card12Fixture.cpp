/*
 * Hands the shared game fixture a factory for the twelve-card screen and reads that screen's texts
 * for tests.
 */
#include "support/Card12Fixture.h"

#include "games/card12/screen/Card12Screen.h"
#include "games/card12/ui/Card12ScreenItem.h"
#include "ui/kit/TextItem.h"

namespace {

std::unique_ptr<GameScreen> makeCard12(const GameHost &host)
{
    return std::make_unique<Card12Screen>(host);
}

} // namespace

Card12Fixture::Card12Fixture() : GameFixture(makeCard12) {}

Card12Fixture::Card12Fixture(const Setup &setup) : GameFixture(makeCard12, setup) {}

Card12Screen &Card12Fixture::card12()
{
    // The unchecked cast holds because both constructors give the base makeCard12.
    return static_cast<Card12Screen &>(game());
}

Card12ScreenItem *Card12Fixture::view()
{
    return card12().view();
}

QString Card12Fixture::info()
{
    // Without a view this gives an empty string.
    return view() ? view()->vessaInfo_txt->text() : QString();
}

QString Card12Fixture::balanceText()
{
    return view() ? view()->vessaBalanceAmt_txt->text() : QString();
}
