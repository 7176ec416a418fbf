#include "classic_title_bar.h"

#include <QFontMetrics>
#include <QPainter>

#include "colors.h"
#include "font.h"
#include "window_metrics.h"

namespace {

QFont CaptionFont() {
    TFont font;
    font.SetStyle(fsBold);
    return font.ToQFont();
}

// Draws the icon at the left of room and returns where the caption may start.
int PaintSmallIcon(QPainter& painter, const QRect& room, const QIcon& icon) {
    using namespace WindowMetrics;
    if (icon.isNull())
        return room.left() + CaptionIndent;
    const QRect iconRect = SmallIconRect(room);
    painter.drawPixmap(iconRect, icon.pixmap(SmallIconSize, SmallIconSize));
    return iconRect.right() + 1 + CaptionIndent;
}

}  // namespace

void TClassicTitleBar::PaintTitleBar(QPainter& painter, const QRect& bar, const TTitleBarState& state) {
    painter.fillRect(bar, ToQColor(state.Active ? clActiveCaption : clInactiveCaption));
    const int textLeft = PaintSmallIcon(painter, state.TextRoom, state.Icon);
    const QRect textRect(textLeft, bar.top(), state.TextRoom.right() + 1 - textLeft, bar.height());
    if (textRect.width() <= 0)
        return;
    const QFont font = CaptionFont();
    painter.setFont(font);
    painter.setPen(ToQColor(state.Active ? clCaptionText : clInactiveCaptionText));
    const QString text = QFontMetrics(font).elidedText(state.Caption, Qt::ElideRight, textRect.width());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}
