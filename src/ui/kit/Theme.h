#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QRectF>

// The terminal's one look: a dark navy stage with gold accents. Every screen draws with these, so the screens
// read as one product.
namespace Theme {

inline constexpr QRgb Background = 0xff0b1120;
inline constexpr QRgb Panel = 0xff141e35;
inline constexpr QRgb PanelRaised = 0xff1c2946;
inline constexpr QRgb Line = 0xff2d3d63;
inline constexpr QRgb Gold = 0xfff2b33d;
inline constexpr QRgb GoldDeep = 0xffc98a16;
inline constexpr QRgb Text = 0xffeef2fa;
inline constexpr QRgb TextMuted = 0xff8e9bb8;
inline constexpr QRgb Grey = 0xff4a5568;
inline constexpr QRgb GreyText = 0xff9aa3b5;
inline constexpr QRgb Green = 0xff2fbf71;
inline constexpr QRgb Red = 0xffe5484d;
inline constexpr QRgb CardRed = 0xffd32f2f;
inline constexpr QRgb CardBlack = 0xff1a1a1a;

// The design size every screen is laid out on; the stage scales it to the window.
inline constexpr qreal StageWidth = 1280;
inline constexpr qreal StageHeight = 720;

QFont font(qreal pixelSize, int weight = QFont::Normal);
QLinearGradient verticalGradient(const QRectF &rect, QColor top, QColor bottom);

} // namespace Theme
