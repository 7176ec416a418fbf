#include "group_box.h"

#include <QPainter>

#include "accelerator.h"
#include "accessibility.h"
#include "colors.h"
#include "frame_3d.h"
#include "text_drawing.h"

namespace {

constexpr int CaptionLeft = 8;

}  // namespace

TGroupBox::TGroupBox(QWidget* parent) : TWinControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroupBox::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    AccessibleNameChanged(*this);
}

QString TGroupBox::AccessibleCaption() const {
    return ShownCaption(caption_);
}

// The etched frame is a shadow rectangle with a highlight one a pixel to the lower right;
// its top runs through the middle of the caption.
void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Color()));
    const QSize captionSize = TextExtent(caption_, *Font(), Qt::TextShowMnemonic);
    const int frameTop = captionSize.height() / 2;
    const QRect frame(0, frameTop, width() - 1, height() - frameTop - 1);
    DrawEdgeRing(painter, frame.translated(1, 1), clBtnHighlight, clBtnHighlight);
    DrawEdgeRing(painter, frame, clBtnShadow, clBtnShadow);
    if (caption_.isEmpty())
        return;
    const QRect textRect(QPoint(CaptionLeft, 0), captionSize);
    painter.fillRect(textRect, ToQColor(Color()));
    DrawText(painter, textRect, Qt::TextShowMnemonic, caption_, *Font());
}
