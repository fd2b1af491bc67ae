#pragma once

// The countdown bar's look by the seconds left r: one frame per second of a 120-second draw (frame 120 − r) and
// one of three colour layers. The long period's countdown runs 240 s, so for more than 119 s left the frame
// 120 − r would be 0 or below: the bar then stands on its first frame, full, until the last 120 s.
class DoubleChCountdownBar
{
public:
    static constexpr int FrameCount = 120;

    enum class Layer
    {
        Green,  // more than 20 s left
        Yellow, // 20 down to 11
        Red,    // 10 down to 0
    };

    static int frame(int secondsLeft)
    {
        const int frame = FrameCount - secondsLeft;
        return frame < 1 ? 1 : (frame > FrameCount ? FrameCount : frame);
    }
    static Layer layer(int secondsLeft)
    {
        if (secondsLeft <= 10)
            return Layer::Red;
        return secondsLeft <= 20 ? Layer::Yellow : Layer::Green;
    }
    // The share of the bar still lit on a frame: 1 on frame 1, 0 on frame 120.
    static double remaining(int frame)
    {
        const int f = frame < 1 ? 1 : (frame > FrameCount ? FrameCount : frame);
        return double(FrameCount - f) / double(FrameCount - 1);
    }
};
