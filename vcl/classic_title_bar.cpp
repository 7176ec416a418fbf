/*
 * Paints the classic title bar in three steps: the fill over the whole bar, the small icon if
 * there is one, then the caption, elided to fit between the icon and the right edge of TextRoom.
 */
#include "classic_title_bar.h"

#include <QPainter>

#include "colors.h"
#include "font.h"
#include "text_drawing.h"
#include "window_metrics.h"

namespace {

// Draws the icon in its place and returns where the caption may start.
int PaintSmallIcon(QPainter& painter, const TTitleBarState& state) {
    using namespace WindowMetrics;
    if (state.Icon.isNull())
        return state.TextRoom.left() + CaptionIndent;
    painter.drawPixmap(state.IconPlace, state.Icon.pixmap(SmallIconSize, SmallIconSize));
    // right() is the icon's last pixel, so +1 is the first pixel past it.
    return state.IconPlace.right() + 1 + CaptionIndent;
}

}  // namespace

void TClassicTitleBar::PaintTitleBar(QPainter& painter, const QRect& bar, const TTitleBarState& state) {
    painter.fillRect(bar, ToQColor(state.Active ? clActiveCaption : clInactiveCaption));
    const int textLeft = PaintSmallIcon(painter, state);
    // The width runs through TextRoom's last pixel, inclusive.
    const QRect textRect(textLeft, bar.top(), state.TextRoom.right() + 1 - textLeft, bar.height());
    // When the icon and indent leave no room, no caption is drawn.
    if (textRect.width() <= 0)
        return;
    TFont font;
    font.Assign(CaptionFont());
    font.SetColor(state.Active ? clCaptionText : clInactiveCaptionText);
    DrawText(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, ElidedText(state.Caption, font, textRect.width()), font);
}
