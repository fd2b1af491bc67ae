/*
 * Fills the configuration of the sixteen-card information page: the tab it opens on, its labels,
 * how results and ticket details are worded, and when it is hidden. It is built afresh on each
 * call and keeps no state.
 */
#include "games/card16/Card16InfoPreset.h"

#include "terminal/Screen.h"

InfoPageConfig Card16InfoPreset::config()
{
    InfoPageConfig c;
    c.game = GameId::CARD16;
    c.gate = int(Screen::CARD16_SCREEN);
    c.firstTab = InfoTab::Unclaimed;
    c.title = QStringLiteral("SIXTEEN CARDS");
    c.historyViewLabel = QStringLiteral("VIEW");
    c.reportViewLabel = QStringLiteral("VIEW");
    c.allBoxClick = InfoPageConfig::AllBoxClick::SwitchOnly;
    c.hideControlsInAutoBet = true;
    c.falseSummaryMessage = QStringLiteral("No data found !!!");
    c.resultText = InfoPageConfig::ResultText::CardName;
    // The order must match the card index, 4 × (rank − 11) + suit: index 6 is rank 12 and suit 2,
    // "QD". Reordering the list would put the wrong names on the positions.
    c.positionNames = {QStringLiteral("JH"), QStringLiteral("JS"), QStringLiteral("JD"), QStringLiteral("JC"),
                       QStringLiteral("QH"), QStringLiteral("QS"), QStringLiteral("QD"), QStringLiteral("QC"),
                       QStringLiteral("KH"), QStringLiteral("KS"), QStringLiteral("KD"), QStringLiteral("KC"),
                       QStringLiteral("AH"), QStringLiteral("AS"), QStringLiteral("AD"), QStringLiteral("AC")};
    c.detailsLayout = InfoPageConfig::DetailsLayout::Positions;
    c.detailsRowSpacing = 50;
    // The same second at which Card16Schedule closes the betting; change the two together.
    c.hiddenAtSecondsLeft = 11;
    c.historyColumns = InfoPageConfig::defaultHistoryColumns();
    // TODO: the sixteen-card rules text comes with the game itself; until then the tab shows only its title.
    c.rulesTitle = QStringLiteral("HOW TO PLAY SIXTEEN CARDS");
    return c;
}
