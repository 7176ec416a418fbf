// TBevel: a one-pixel frame on the control's outer edge that reads as sunk into the surface
// (lowered: shadow at the top and left, highlight at the bottom and right) or standing out of it
// (raised: the two colours swapped). Two pixels wide or high it reads as an etched line.
// Only the box shape is drawn; the other shapes draw as a box.
#pragma once

#include "control.h"

class TBevel : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(Vcl::TBevelShape Shape READ Shape WRITE SetShape)
    Q_PROPERTY(Vcl::TBevelStyle Style READ Style WRITE SetStyle)

public:
    explicit TBevel(QWidget* parent);

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

    QAccessible::Role AccessibleRole() const override { return QAccessible::Separator; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};
