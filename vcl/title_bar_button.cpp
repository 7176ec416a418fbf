/*
 * Builds and paints one title-bar button. The constructor gives it a fixed size, keeps it out of
 * keyboard focus, names it for screen readers, and passes on the press tracker's click as Clicked.
 * The tracker's DownChanged also triggers a repaint, so the button's sunken look always matches
 * what the tracker reports. Painting draws a raised or sunken edge, fills the face, and then draws
 * the glyph as filled rectangles, centred in the button. While the button is held, the glyph moves
 * one pixel right and down.
 */
#include "title_bar_button.h"

#include <QPainter>

#include "colors.h"
#include "control.h"
#include "frame_3d.h"
#include "press_tracker.h"
#include "window_metrics.h"

namespace {

// Every glyph shape below is laid out inside this 9 by 9 box.
constexpr int GlyphWidth = 9;
constexpr int GlyphHeight = 9;

// The glyph's pixels as rectangles within a GlyphWidth x GlyphHeight box.
void PaintGlyphShape(QPainter& painter, TTitleBarButtonKind kind, const QPoint& at, const QColor& color) {
    const auto pixels = [&](int x, int y, int w, int h) { painter.fillRect(at.x() + x, at.y() + y, w, h, color); };
    switch (kind) {
    case TTitleBarButtonKind::Close:
        // The two strokes are 2 pixels wide and cover rows 1 to 7, crossing in the middle. At row
        // 3 the first stroke covers x 4–5 and the second x 3–4, so they share x 4. At row 6 they
        // reach x 7–8 and x 0–1, which fills the whole width.
        for (int row = 0; row < 7; ++row) {
            pixels(row + 1, row + 1, 2, 1);
            pixels(6 - row, row + 1, 2, 1);
        }
        break;
    case TTitleBarButtonKind::Maximize:
        // The top edge is two pixels thick and the sides and bottom are one pixel, giving the
        // outline of a maximised window.
        pixels(0, 0, GlyphWidth, 2);
        pixels(0, 2, 1, GlyphHeight - 2);
        pixels(GlyphWidth - 1, 2, 1, GlyphHeight - 2);
        pixels(0, GlyphHeight - 1, GlyphWidth, 1);
        break;
    case TTitleBarButtonKind::Minimize:
        // This is a 6-pixel bar lying on the box's last two rows.
        pixels(1, GlyphHeight - 2, 6, 2);
        break;
    }
}

}  // namespace

QString CommandName(TTitleBarButtonKind kind) {
    switch (kind) {
    case TTitleBarButtonKind::Close: return QStringLiteral("Fermer");
    case TTitleBarButtonKind::Maximize: return QStringLiteral("Agrandir");
    case TTitleBarButtonKind::Minimize: return QStringLiteral("Réduire");
    }
    // This line is reached only for a value outside the three kinds, and it then gives an empty
    // name.
    return {};
}

TTitleBarButton::TTitleBarButton(TTitleBarButtonKind kind, QWidget* parent)
    : QWidget(parent), kind_(kind), press_(new TPressTracker(this)) {
    setFocusPolicy(Qt::NoFocus);
    // qOverload<> is needed because update is overloaded; it picks the version that takes no
    // arguments.
    connect(press_, &TPressTracker::DownChanged, this, qOverload<>(&QWidget::update));
    connect(press_, &TPressTracker::Clicked, this, &TTitleBarButton::Clicked);
    setFixedSize(WindowMetrics::ButtonWidth, WindowMetrics::ButtonHeight);
    setAccessibleName(CommandName(kind));
}

void TTitleBarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool sunken = press_->IsDown();
    const QRect face = sunken ? DrawSunkenButtonEdge(painter, rect()) : DrawButtonEdge(painter, rect());
    painter.fillRect(face, ToQColor(clBtnFace));
    const int shift = sunken ? 1 : 0;
    // Integer halving puts an odd leftover pixel on the right or bottom. For example, a width of
    // 16 gives x = (16 − 9) / 2 = 3.
    const QPoint glyph((width() - GlyphWidth) / 2 + shift, (height() - GlyphHeight) / 2 + shift);
    if (DrawsEnabled(*this)) {
        PaintGlyphShape(painter, kind_, glyph, ToQColor(clBlack));
        return;
    }
    // The highlight is drawn first, one pixel down and right, and the shadow is drawn over it.
    // Only the lower-right fringe of the highlight stays visible, which gives the embossed look.
    PaintGlyphShape(painter, kind_, glyph + QPoint(1, 1), ToQColor(clBtnHighlight));
    PaintGlyphShape(painter, kind_, glyph, ToQColor(clBtnShadow));
}
