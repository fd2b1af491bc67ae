/*
 * Puts the single chance game into the game fixture and reads its screen as plain values. The text
 * readers give an empty string while there is no view, so a test can compare them at any time
 * after the start.
 */
#include "support/SingleChFixture.h"

#include "games/singleCh/screen/SingleChScreen.h"
#include "games/singleCh/ui/SingleChBannerItem.h"
#include "games/singleCh/ui/SingleChScreenItem.h"
#include "ui/kit/TextItem.h"

namespace {

std::unique_ptr<GameScreen> makeSingleCh(const GameHost &host)
{
    return std::make_unique<SingleChScreen>(host);
}

} // namespace

SingleChFixture::SingleChFixture() : GameFixture(makeSingleCh) {}

SingleChFixture::SingleChFixture(const Setup &setup) : GameFixture(makeSingleCh, setup) {}

SingleChScreen &SingleChFixture::singleCh()
{
    // The cast holds because both constructors pass makeSingleCh, the one source of this fixture's
    // game.
    return static_cast<SingleChScreen &>(game());
}

SingleChScreenItem *SingleChFixture::view()
{
    return singleCh().view();
}

QString SingleChFixture::info()
{
    return view() ? view()->s2w_info_txt->text() : QString();
}

QString SingleChFixture::balanceText()
{
    return view() ? view()->s2w_balance_txt->text() : QString();
}

QString SingleChFixture::totalBetText()
{
    return view() ? view()->s2w_total_bet_txt->text() : QString();
}

QString SingleChFixture::totalWinText()
{
    return view() ? view()->s2w_totalwin_txt->text() : QString();
}

QString SingleChFixture::clockText()
{
    return view() ? view()->s2w_time_txt->text() : QString();
}

QString SingleChFixture::banner()
{
    // A hidden banner may still hold its last label, so visibility is checked before the label is
    // read.
    if (!view() || !view()->s2w_msg->isVisible())
        return {};
    return view()->s2w_msg->contents()->currentLabel();
}

QList<qint64> SingleChFixture::stakes()
{
    return singleCh().board().betList().amounts();
}
