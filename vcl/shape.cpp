#include "shape.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "colors.h"

namespace {

// The pixels of one row of a figure, from left up to right exclusive; empty when left >= right.
struct RowSpan {
    int left = 0;
    int right = 0;
    bool Empty() const { return left >= right; }
};

using Rows = std::vector<RowSpan>;

bool IsElliptic(TShapeType shape) {
    return shape == stEllipse || shape == stCircle;
}

bool IsSquare(TShapeType shape) {
    return shape == stSquare || shape == stRoundSquare || shape == stCircle;
}

// A pixel belongs to the ellipse inscribed in box when its centre lies inside or on it. In
// doubled coordinates around the centre (u, v odd or even with the box's sides) the test is
// exact in integers, so the figure is symmetric to the pixel.
RowSpan EllipseRow(const QRect& box, int y) {
    const std::int64_t w = box.width();
    const std::int64_t h = box.height();
    const std::int64_t v = 2 * (y - box.top()) + 1 - h;
    if (std::abs(v) >= h)
        return {};
    for (int x = box.left(); 2 * (x - box.left()) < w; ++x) {
        const std::int64_t u = 2 * (x - box.left()) + 1 - w;
        if (u * u * h * h + v * v * w * w <= w * w * h * h)
            return {x, 2 * box.left() + box.width() - x};
    }
    return {};
}

Rows FigureRows(const QRect& box, bool elliptic, int rowCount) {
    Rows rows(rowCount);
    for (int y = std::max(box.top(), 0); y <= box.bottom() && y < rowCount; ++y)
        rows[y] = elliptic ? EllipseRow(box, y) : RowSpan{box.left(), box.left() + box.width()};
    return rows;
}

RowSpan RowOrEmpty(const Rows& rows, int y) {
    return y >= 0 && y < static_cast<int>(rows.size()) ? rows[y] : RowSpan{};
}

// Peels one pixel off the figure: a pixel stays when its four neighbours belong to it.
Rows Eroded(const Rows& rows) {
    Rows inner(rows.size());
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        const RowSpan above = RowOrEmpty(rows, y - 1);
        const RowSpan below = RowOrEmpty(rows, y + 1);
        if (rows[y].Empty() || above.Empty() || below.Empty())
            continue;
        inner[y] = {std::max({rows[y].left + 1, above.left, below.left}),
                    std::min({rows[y].right - 1, above.right, below.right})};
    }
    return inner;
}

void FillSpan(QPainter& painter, int y, int left, int right, const QColor& color) {
    if (left < right)
        painter.fillRect(QRect(left, y, right - left, 1), color);
}

}  // namespace

TShape::TShape(QWidget* parent) : TGraphicControl(parent), pen_(new TPen(this)), brush_(new TBrush(this)) {
    connect(pen_, &TPen::Changed, this, qOverload<>(&QWidget::update));
    connect(brush_, &TBrush::Changed, this, qOverload<>(&QWidget::update));
}

void TShape::SetShape(TShapeType shape) {
    if (shape == shape_)
        return;
    shape_ = shape;
    update();
}

QRect TShape::FigureBox() const {
    const int penWidth = pen_->Width();
    const int narrowing = penWidth == 0 ? 0 : penWidth - 1;
    int left = penWidth / 2;
    int top = penWidth / 2;
    int width = Width() - narrowing;
    int height = Height() - narrowing;
    if (IsSquare(shape_)) {
        const int side = std::min(width, height);
        left += (width - side) / 2;
        top += (height - side) / 2;
        width = height = side;
    }
    return {left, top, width, height};
}

void TShape::paintEvent(QPaintEvent*) {
    const int outlineWidth = pen_->Draws() ? std::max(pen_->Width(), 1) : 0;
    const int spread = (outlineWidth - 1) / 2;
    const QRect box = FigureBox().adjusted(-spread, -spread, spread, spread);
    const Rows outer = FigureRows(box, IsElliptic(shape_), Height());
    Rows inner = outer;
    for (int peel = 0; peel < outlineWidth; ++peel)
        inner = Eroded(inner);

    QPainter painter(this);
    const QColor penColor = ToQColor(pen_->Color());
    const QColor brushColor = ToQColor(brush_->Color());
    for (int y = 0; y < Height(); ++y) {
        const RowSpan& figure = outer[y];
        const RowSpan& fill = inner[y];
        if (figure.Empty())
            continue;
        if (fill.Empty()) {
            FillSpan(painter, y, figure.left, figure.right, penColor);
            continue;
        }
        FillSpan(painter, y, figure.left, fill.left, penColor);
        FillSpan(painter, y, fill.right, figure.right, penColor);
        if (brush_->Fills())
            FillSpan(painter, y, fill.left, fill.right, brushColor);
    }
}
