#pragma once

#include "ui/kit/ClipItem.h"

class TextItem;

// The status bar `status_bar_mc`: a message in its text `txt`, shown with a short sweep of light that a new
// message replays from frame 2. Emptied, it has no text and stands at frame 1.
class DoubleChStatusBarItem : public ClipItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 165 };
    static constexpr int FrameCount = 18;

    explicit DoubleChStatusBarItem(const QRectF &box, QGraphicsItem *parent = nullptr);

    TextItem *text() const { return m_text; }
    // Writes the message and replays the sweep from frame 2.
    void showMessage(const QString &message);
    void empty();

    int type() const override { return Type; }

private:
    TextItem *m_text;
};
