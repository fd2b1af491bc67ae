/*
 * Gives each sound cue a constant, so game code refers to a cue by its role and the name string is
 * written in one place.
 */
#pragma once

#include <QString>

// The sound cues the games play, by the names the terminal's sounds know them (SoundCues::cueNames()).
namespace Cue {
// GameScreen::playCue() hands these strings on unchanged, so changing a single letter asks for a
// different cue.
inline const QString BetSelect = QStringLiteral("betSltSound");
inline const QString Button = QStringLiteral("buttonSound");
inline const QString Card12Win = QStringLiteral("vessa_youwin");
inline const QString Card16Win = QStringLiteral("Snd_Tovak_Win");
inline const QString Clear = QStringLiteral("clear_sound");
inline const QString Click = QStringLiteral("click_sound");
// The default for GameDescription::chipSelectCue, heard when a chip is successfully selected while
// betting is open.
inline const QString Coin = QStringLiteral("coin_sound");
inline const QString CoinClick = QStringLiteral("coin_clickSnd");
inline const QString CoinSelect = QStringLiteral("coinSltSound");
inline const QString DoubleChWin = QStringLiteral("winsnd");
inline const QString Drum = QStringLiteral("doubel_drum6");
inline const QString GotMyTicket = QStringLiteral("got_my_ticket");
inline const QString LastChance = QStringLiteral("lastCh_Sound");
inline const QString NoBets = QStringLiteral("noBets");
inline const QString PlaceBets = QStringLiteral("placeBets");
inline const QString SingleChWin = QStringLiteral("win_Sound");
inline const QString Timer = QStringLiteral("timerSnd");
inline const QString Ting = QStringLiteral("tingSnd");
inline const QString Wheel = QStringLiteral("Snd_Tovak_Wheel");
} // namespace Cue
