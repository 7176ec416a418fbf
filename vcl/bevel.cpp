#include "bevel.h"

#include <QPainter>

#include "colors.h"

TBevel::TBevel(QWidget* parent) : TGraphicControl(parent) {}

void TBevel::SetShape(TBevelShape shape) {
    if (shape == shape_)
        return;
    shape_ = shape;
    update();
}

void TBevel::SetStyle(TBevelStyle style) {
    if (style == style_)
        return;
    style_ = style;
    update();
}

// The top-left colour runs up the left side and along the top, stopping one pixel short of
// the far corners; the bottom-right colour then takes the whole right side and bottom.
void TBevel::paintEvent(QPaintEvent*) {
    const bool lowered = style_ == bsLowered;
    const QColor topLeft = ToQColor(lowered ? clBtnShadow : clBtnHighlight);
    const QColor bottomRight = ToQColor(lowered ? clBtnHighlight : clBtnShadow);
    const int w = Width();
    const int h = Height();
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, w - 1, 1), topLeft);
    painter.fillRect(QRect(0, 0, 1, h - 1), topLeft);
    painter.fillRect(QRect(w - 1, 0, 1, h), bottomRight);
    painter.fillRect(QRect(0, h - 1, w, 1), bottomRight);
}
