#include "games/doubleCh/DoubleChInfoPreset.h"

#include "terminal/Screen.h"

InfoPageConfig DoubleChInfoPreset::config()
{
    InfoPageConfig c;
    c.game = GameId::DOUBLE_CHANCE;
    c.gate = int(Screen::DOUBLE_CHANCE_SCREEN);
    c.firstTab = InfoTab::GameHistory;
    c.title = QStringLiteral("DOUBLE CHANCE");
    c.historyViewLabel = QStringLiteral("VIEW");
    c.reportViewLabel = QStringLiteral("VIEW");
    c.allBoxClick = InfoPageConfig::AllBoxClick::SwitchOnly;
    c.hideControlsInAutoBet = true;
    c.resultText = InfoPageConfig::ResultText::TwoDigits;
    c.detailsLayout = InfoPageConfig::DetailsLayout::AndarBaharDoubles;
    c.detailsRowSpacing = 50;
    c.hiddenAtSecondsLeft = 11;
    c.historyColumns = InfoPageConfig::defaultHistoryColumns();
    // TODO: the double chance rules text comes with the game itself; until then the tab shows only its title.
    c.rulesTitle = QStringLiteral("HOW TO PLAY DOUBLE CHANCE");
    return c;
}
