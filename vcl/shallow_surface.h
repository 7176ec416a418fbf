// Text on a 16-bit surface. The layer draws its faces unsmoothed, as one-bit glyphs, and Qt 6.4
// blits a one-bit glyph into a 16-bit (5-6-5) image with a row step of half a scanline (its SSE2
// routine counts the step in 32-bit pixels): every other row of a glyph lands half a line to
// the right, or wraps to the left on the next line. Such text is drawn into a 32-bit image
// first, and the image is then laid on the surface, which Qt does right.
#pragma once

#include <QGraphicsEffect>

class QPainter;

// Whether one-bit glyphs drawn straight by painter would come out garbled.
bool GarblesOneBitGlyphs(QPainter& painter);

// For a widget whose text Qt draws: paints it into a 32-bit image, then lays that on its
// surface.
class TThroughImageEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    using QGraphicsEffect::QGraphicsEffect;

protected:
    void draw(QPainter* painter) override;
};
