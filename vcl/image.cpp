/*
 * Keeps one pixmap and paints it at a place chosen from the Stretch and Center flags. With
 * AutoSize on, it resizes the control to the pixmap's size in device-independent pixels.
 */
#include "image.h"

#include <QPainter>

#include <algorithm>

namespace {

QSize LargestSize(const QIcon& icon) {
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        return {};
    // Sizes are ranked by area, so 32×32 beats 16×48; on a tie, the first size listed wins.
    return *std::max_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
}

}  // namespace

TImage::TImage(QWidget* parent) : TGraphicControl(parent) {}

void TImage::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    FitToPicture();
    update();
}

void TImage::SetPicture(const QIcon& icon) {
    SetPicture(icon.pixmap(LargestSize(icon)));
}

void TImage::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitToPicture();
}

void TImage::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void TImage::SetCenter(bool center) {
    center_ = center;
    update();
}

void TImage::FitToPicture() {
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size() / picture_.devicePixelRatio());
}

QRect TImage::PictureRect() const {
    if (stretch_)
        return rect();
    const QSize size = picture_.size() / picture_.devicePixelRatio();
    if (center_)
        return {QPoint((Width() - size.width()) / 2, (Height() - size.height()) / 2), size};
    return {QPoint(0, 0), size};
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(PictureRect(), picture_);
}
