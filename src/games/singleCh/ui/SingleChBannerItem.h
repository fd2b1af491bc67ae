#pragma once

#include "ui/kit/ClipItem.h"

class TextItem;

// The message banner `s2w_msg` of the single chance screen: a ribbon that swings in, holds its message and fades
// away. Its child `contents` holds the messages, one labelled frame each; the frames `bet_accepted` and `dynamic`
// carry a text of their own (`txt_id`, `txt_msg`). At frame 1 the banner stops and hides; from frame 2 it shows
// itself and plays through, back to frame 1 at the end. Showing a message while one runs restarts the ribbon.
class SingleChBannerItem : public ClipItem
{
    Q_OBJECT
public:
    enum { Type = UserType + 401 };
    static constexpr int FrameCount = 66;
    static constexpr int FramesPerSecond = 30;

    explicit SingleChBannerItem(const QRectF &box, QGraphicsItem *parent = nullptr);

    ClipItem *contents() const { return m_contents; }
    TextItem *txt_id() const { return m_txtId; }
    TextItem *txt_msg() const { return m_txtMsg; }

    // The caller's two steps: the message's label, then the banner from frame 2.
    void showMessage(const QString &label);
    void playFromStart();

    int type() const override { return Type; }

private:
    void onFrame(int frame);
    void placeTexts();

    ClipItem *m_contents;
    TextItem *m_txtId;
    TextItem *m_txtMsg;
};
