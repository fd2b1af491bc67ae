/*
 * Binds the shared game fixture to the sixteen-card screen through a factory, and gives tests its
 * board and displayed texts.
 */
#include "support/Card16Fixture.h"

#include "games/card16/screen/Card16Screen.h"
#include "games/card16/ui/Card16ScreenItem.h"
#include "ui/kit/TextItem.h"

namespace {

std::unique_ptr<GameScreen> makeCard16(const GameHost &host)
{
    return std::make_unique<Card16Screen>(host);
}

} // namespace

Card16Fixture::Card16Fixture() : GameFixture(makeCard16) {}

Card16Fixture::Card16Fixture(const Setup &setup) : GameFixture(makeCard16, setup) {}

Card16Screen &Card16Fixture::card16()
{
    // No runtime check is made; the type is right because both constructors pass makeCard16.
    return static_cast<Card16Screen &>(game());
}

Card16Board &Card16Fixture::board16()
{
    return card16().board();
}

Card16ScreenItem *Card16Fixture::view()
{
    return card16().view();
}

QString Card16Fixture::info()
{
    return view() ? view()->card16_info_txt->text() : QString();
}

QString Card16Fixture::balanceText()
{
    // Empty when there is no view.
    return view() ? view()->tovak_balance_txt->text() : QString();
}
