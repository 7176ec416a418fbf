// The title bar a form shows when no caption component paints it: a plain fill in the
// active or inactive caption colour, the small icon where the border style shows one, and
// the caption in bold in the caption-text colour of the window's state.
#pragma once

#include "title_bar.h"

class TClassicTitleBar : public TTitleBarPainter {
public:
    void PaintTitleBar(QPainter& painter, const QRect& bar, const TTitleBarState& state) override;
};
