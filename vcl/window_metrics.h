// The classic window metrics the layer draws its forms with, in pixels: a fixed three-pixel
// frame, an 18-pixel title bar with one line of frame colour below it, 16 x 14 title-bar
// buttons two pixels in from the bar's top and right, and a 16 x 16 small icon.
#pragma once

#include <QRect>

namespace WindowMetrics {

constexpr int FrameWidth = 3;
constexpr int TitleBarHeight = 18;
constexpr int TitleBarGap = 1;             // between the bar and the client area
constexpr int ButtonWidth = 16;
constexpr int ButtonHeight = 14;
constexpr int ButtonMargin = 2;            // from the bar's top and right edges
constexpr int CloseButtonGap = 2;          // between the close button and the one left of it
constexpr int SmallIconSize = 16;
constexpr int SmallIconLeft = 2;           // from the bar's left edge
constexpr int CaptionIndent = 2;           // before the caption, after the icon if any
constexpr int TextRoomGap = 2;             // between the room for the texts and the buttons

// Where the small icon stands in a title bar.
inline QRect SmallIconRect(const QRect& bar) {
    return {bar.left() + SmallIconLeft, bar.top() + (bar.height() - SmallIconSize) / 2, SmallIconSize, SmallIconSize};
}

}  // namespace WindowMetrics
