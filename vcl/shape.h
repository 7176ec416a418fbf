// TShape: a rectangle or an ellipse drawn in its box, outlined with its pen and filled with its
// brush; the rest of the box is not painted, so whatever lies below shows through.
//
// The figure's bounding box follows the classic rule: with the pen width p, the usable width
// is the box width - p + 1 (one less when p is 0), likewise the height, starting at p div 2;
// the square kinds take the smaller side, centred (leftover halved, rounded down). The pixels
// are those of the classic ellipse and rectangle primitives: right and bottom edges exclusive,
// the outline inside the bounding box. stRoundRect and stRoundSquare draw without rounding.
#pragma once

#include <QRect>

#include "control.h"
#include "pen_brush.h"

class TShape : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(Vcl::TShapeType Shape READ Shape WRITE SetShape)
    Q_PROPERTY(TPen* Pen READ Pen)
    Q_PROPERTY(TBrush* Brush READ Brush)

public:
    explicit TShape(QWidget* parent);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    TPen* Pen() const { return pen_; }
    TBrush* Brush() const { return brush_; }

    // The figure's bounding box in the shape's own coordinates, before a pen wider than one
    // pixel spreads over it.
    QRect FigureBox() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TShapeType shape_ = stRectangle;
    TPen* pen_;
    TBrush* brush_;
};
