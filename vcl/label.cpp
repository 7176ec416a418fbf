#include "label.h"

#include <QPainter>

#include <algorithm>
#include <limits>

#include "accessibility.h"
#include "colors.h"
#include "text_drawing.h"

namespace {

int AlignmentFlags(TAlignment alignment) {
    switch (alignment) {
    // The text stays at the top whatever the horizontal alignment.
    case taCenter: return Qt::AlignHCenter | Qt::AlignTop;
    case taRightJustify: return Qt::AlignRight | Qt::AlignTop;
    case taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

TLabel::TLabel(QWidget* parent) : TGraphicControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitToText();
}

void TLabel::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    FitToText();
    update();
    AccessibleNameChanged(*this);
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitToText();
}

void TLabel::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    update();
}

void TLabel::SetTransparent(bool transparent) {
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    // A transparent label paints no background, so Qt must draw what lies below before paintEvent
    // runs.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void TLabel::SetParentColor(bool parentColor) {
    if (parentColor == parentColor_)
        return;
    parentColor_ = parentColor;
    update();
}

void TLabel::SetHeight(int height) {
    givenHeight_ = height;
    TControl::SetHeight(height);
}

TColor TLabel::BackgroundColor() const {
    const auto* parentControl = qobject_cast<const TControl*>(parentWidget());
    // Falls back to the label's own colour when the parent is not a TControl.
    return parentColor_ && parentControl ? parentControl->Color() : Color();
}

void TLabel::FontChanged() {
    FitToText();
    update();
}

void TLabel::PropertiesRead() {
    FitToText();
}

void TLabel::FitToText() {
    // While reading, the caption and font may still change, so sizing waits for PropertiesRead.
    if (!autoSize_ || Reading())
        return;
    QSize extent = TextExtent(caption_, *Font());
    if (!DrawnInOwnFace(*Font())) {
        // A label at x 40 with a neighbouring label starting at x 120 on the same rows gets at
        // most 80 pixels of width.
        extent.setWidth(std::min(extent.width(), RoomOnTheRight()));
        if (givenHeight_ > 0)
            extent.setHeight(std::min(extent.height(), givenHeight_));
    }
    // The equality check stops the recursion that resize starts through resizeEvent.
    if (extent != size())
        resize(extent);
}

int TLabel::RoomOnTheRight() const {
    const QWidget* const parent = parentWidget();
    // Without a parent, nothing limits the width.
    if (parent == nullptr)
        return std::numeric_limits<int>::max();
    int right = parent->width();
    for (const QObject* child : parent->children()) {
        const auto* other = qobject_cast<const TLabel*>(child);
        if (other == nullptr || other == this)
            continue;
        const QRect place = other->geometry();
        // The rows overlap when the neighbour's top lies above this label's bottom and its last
        // row is at or below this label's top.
        const bool sameRows = place.top() < y() + height() && place.bottom() >= y();
        if (sameRows && place.left() > x())
            right = std::min(right, place.left());
    }
    // The room is clamped to zero when the label starts beyond its parent's right edge.
    return std::max(0, right - x());
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), ToQColor(BackgroundColor()));
    DrawTextShrunkToFit(painter, rect(), AlignmentFlags(alignment_), caption_, *Font());
}

// A layout may give the size after the caption; the text's size wins while AutoSize is on.
void TLabel::resizeEvent(QResizeEvent*) {
    FitToText();
}

// Its neighbours are all in place once it is shown.
void TLabel::showEvent(QShowEvent*) {
    FitToText();
}
