#pragma once

#include "games/core/HistoryStrip.h"

#include <QList>
#include <QStringList>

class HistoryStripItem;
struct DrawHistory;

// A game's history strip filled from the latest results a reply brought: the game's strip rules say how each
// result looks, the item shows it. Results the reply could not use arrive as empty texts and hide their slot.
namespace HistoryDisplay {

QStringList resultTexts(const DrawHistory &history);
// The bonus multipliers as the bonus clips' frames (1 = none).
QList<int> bonusFrames(const DrawHistory &history);
void show(HistoryStripItem *item, const HistoryStrip &strip, const DrawHistory &history);

} // namespace HistoryDisplay
