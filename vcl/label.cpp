#include "label.h"

#include <QPainter>

#include "accessibility.h"
#include "colors.h"
#include "text_drawing.h"

namespace {

int AlignmentFlags(TAlignment alignment) {
    switch (alignment) {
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
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void TLabel::SetParentColor(bool parentColor) {
    if (parentColor == parentColor_)
        return;
    parentColor_ = parentColor;
    update();
}

TColor TLabel::BackgroundColor() const {
    const auto* parentControl = qobject_cast<const TControl*>(parentWidget());
    return parentColor_ && parentControl ? parentControl->Color() : Color();
}

void TLabel::FontChanged() {
    FitToText();
    update();
}

void TLabel::FitToText() {
    if (!autoSize_)
        return;
    const QSize extent = TextExtent(caption_, *Font());
    if (extent != size())
        resize(extent);
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), ToQColor(BackgroundColor()));
    DrawText(painter, rect(), AlignmentFlags(alignment_), caption_, *Font());
}

// A layout may give the size after the caption; the text's size wins while AutoSize is on.
void TLabel::resizeEvent(QResizeEvent*) {
    FitToText();
}
