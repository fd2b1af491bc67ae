#pragma once

#include <QGraphicsObject>
#include <QList>

class BonusBadgeItem;
class ClipItem;
class TextItem;
class Timer;

// The result strip `s2w_hist_pannel`: ten boxes `history_box_0` … `history_box_9` in a row, box 0 (the latest)
// at the strip's origin and the older ones to its left, one box pitch apart. Each box shows frame digit + 1, its
// texts `time_txt`, `number_txt` and `bonusnumber_txt` and its bonus mark `bns` (frame = multiplier). The
// highlight `s2w_his_high` rings box 0.
//
// The strip pans: it slides one pitch to the right (the screen then puts it back, redrawn, and grows box 0 in
// from half size), both as eased tweens on the terminal's clock. The screen sets the rest and pan positions.
class SingleChHistoryItem : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(qreal x READ x WRITE setX)
public:
    enum { Type = UserType + 404 };
    static constexpr int BoxCount = 10;
    static constexpr qreal Pitch = 49.2; // the pan's travel: panx − initx
    static constexpr qreal BoxWidth = 45;
    static constexpr qreal BoxHeight = 52;
    static constexpr int PanMs = 400;
    static constexpr int GrowMs = 500;

    explicit SingleChHistoryItem(QGraphicsItem *parent = nullptr);

    struct Box
    {
        ClipItem *box = nullptr; // history_box_i: frame = digit + 1
        TextItem *time_txt = nullptr;
        TextItem *number_txt = nullptr;
        TextItem *bonusnumber_txt = nullptr;
        BonusBadgeItem *bns = nullptr;
    };
    const Box &box(int index) const;
    ClipItem *highlight() const { return m_highlight; }

    qreal initx = 0;
    qreal panx = 0;

    // The tweens; each reports its end once and a new one, or stop(), replaces it.
    void panTo(qreal x);
    void growLatestFromHalf();
    void stopTweens();
    bool isPanning() const;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

Q_SIGNALS:
    void panFinished();

private:
    enum class Tween
    {
        None,
        Pan,
        Grow,
    };
    void step();

    QList<Box> m_boxes;
    ClipItem *m_highlight;
    Timer *m_timer;
    Tween m_tween = Tween::None;
    int m_elapsed = 0;
    qreal m_from = 0;
    qreal m_to = 0;
};
