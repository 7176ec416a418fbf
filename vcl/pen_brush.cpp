/*
 * Each setter stores the new value and emits Changed only when it differs from the current one, so
 * assigning the same value emits nothing.
 */
#include "pen_brush.h"

#include <algorithm>

TPen::TPen(QObject* parent) : QObject(parent) {}

void TPen::SetColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
    emit Changed();
}

void TPen::SetWidth(int width) {
    // A negative width clamps to 0 before the comparison, so setting -3 on a width of 0 emits
    // nothing.
    width = std::max(width, 0);
    if (width == width_)
        return;
    width_ = width;
    emit Changed();
}

void TPen::SetStyle(TPenStyle style) {
    if (style == style_)
        return;
    style_ = style;
    emit Changed();
}

TBrush::TBrush(QObject* parent) : QObject(parent) {}

void TBrush::SetColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
    emit Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
    if (style == style_)
        return;
    style_ = style;
    emit Changed();
}
