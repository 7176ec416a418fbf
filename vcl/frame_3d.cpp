/*
 * Draws the classic bevelled edges as rings of one-pixel fills. Each helper returns the rectangle
 * left inside so callers can paint the face there; a two-ring edge shrinks the rectangle by two
 * pixels on each side.
 */
#include "frame_3d.h"

#include <QPainter>

#include "colors.h"

void DrawEdgeRing(QPainter& painter, const QRect& rect, TColor topLeft, TColor bottomRight) {
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, ToQColor(topLeft));
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, ToQColor(topLeft));
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, ToQColor(bottomRight));
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), ToQColor(bottomRight));
}

namespace {

QRect DrawTwoRings(QPainter& painter, const QRect& rect, TColor outerLit, TColor innerLit) {
    // In both two-ring edges the dark shadow takes the outer bottom-right and the plain shadow the
    // inner one; only the lit colours differ.
    DrawEdgeRing(painter, rect, outerLit, cl3DDkShadow);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    DrawEdgeRing(painter, inner, innerLit, clBtnShadow);
    return inner.adjusted(1, 1, -1, -1);
}

}  // namespace

QRect DrawWindowEdge(QPainter& painter, const QRect& rect) {
    return DrawTwoRings(painter, rect, clBtnFace, clBtnHighlight);
}

QRect DrawButtonEdge(QPainter& painter, const QRect& rect) {
    return DrawTwoRings(painter, rect, clBtnHighlight, clBtnFace);
}

QRect DrawSunkenButtonEdge(QPainter& painter, const QRect& rect) {
    // The sunken look swaps the lighting, putting the darkest line at the top left and the
    // highlight at the bottom right.
    DrawEdgeRing(painter, rect, cl3DDkShadow, clBtnHighlight);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    DrawEdgeRing(painter, inner, clBtnShadow, clBtnFace);
    return inner.adjusted(1, 1, -1, -1);
}

QRect DrawPushedEdge(QPainter& painter, const QRect& rect) {
    DrawEdgeRing(painter, rect, clBtnShadow, clBtnShadow);
    return rect.adjusted(1, 1, -1, -1);
}

void DrawFocusDots(QPainter& painter, const QRect& rect) {
    const QColor dot = ToQColor(clBlack);
    // A corner gets a dot only when the side's length is odd.
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        painter.fillRect(x, rect.top(), 1, 1, dot);
        painter.fillRect(x, rect.bottom(), 1, 1, dot);
    }
    for (int y = rect.top(); y <= rect.bottom(); y += 2) {
        painter.fillRect(rect.left(), y, 1, 1, dot);
        painter.fillRect(rect.right(), y, 1, 1, dot);
    }
}
