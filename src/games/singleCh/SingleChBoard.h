#pragma once

#include "games/core/BetBoard.h"

// The single chance board: the shared board rules on the digit table, with this game's actions on top. Each
// action names the sound it calls for (a chip placed, a board action, a take-back or clear) and reports a short
// balance as topUpNeeded(), which shows the insufficient-balance pop-up. Odd and even are quiet: they skip the
// digits the balance cannot pay and call for no pop-up.
class SingleChBoard : public BetBoard
{
    Q_OBJECT
public:
    enum class Sound
    {
        BetSelect,  // betSltSound: a chip chosen, odd, even, double, the previous bet
        CoinSelect, // coinSltSound: a chip placed on a digit
        Clear,      // clear_sound: a chip taken back, the board cleared
    };
    Q_ENUM(Sound)

    // Which board controls show while betting is open.
    struct Controls
    {
        bool odd = false;
        bool even = false;
        bool doubleBtn = false;
        bool clear = false;
        bool previous = false;
        bool buy = false;
        bool operator==(const Controls &) const = default;
    };

    explicit SingleChBoard(QObject *parent = nullptr);

    bool chooseChip(int chip);
    bool placeOnDigit(int digit);
    bool takeBackFromDigit(int digit);
    int placeOdd();
    int placeEven();
    bool doubleDigits();
    bool clearDigits();
    bool restorePrevious();
    int pickRandom(int count);

    // Closed betting shows none of them; Buy is hidden under auto bet, which buys at the closing.
    Controls controls(bool autoBet) const;

Q_SIGNALS:
    void sound(SingleChBoard::Sound sound);
    // A chip, Double or a random pick found the balance short of what it needed.
    void topUpNeeded();

private:
    enum class Action
    {
        None,
        Place,  // every placement calls for its own sound and pop-up
        Quiet,  // odd and even: one sound afterwards, no pop-up
        Board,  // double and previous bet: one sound when they act
        Random, // the clear before the picks is silent; the picks sound as placements
    };
    struct ActionScope;

    void onCue(BoardCue cue);
    void onRefused(int card, BetBoard::Refusal reason);
    int placeQuietly(const QList<int> &digits);

    Action m_action = Action::None;
};
