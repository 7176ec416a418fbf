#include "shallow_surface.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

bool GarblesOneBitGlyphs(QPainter& painter) {
    // The engine paints on the surface itself: a window's backing store, or the image a widget
    // is rendered into.
    const QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr)
        return false;
    const QPaintDevice* surface = engine->paintDevice();
    return surface->devType() == QInternal::Image && static_cast<const QImage*>(surface)->format() == QImage::Format_RGB16;
}

// Always, not only where the surface needs it: painted straight, through the effect's own
// drawing of its source, the widget's first rendering into an image misses its text.
void TThroughImageEffect::draw(QPainter* painter) {
    // A source pixmap starts transparent, and so is a 32-bit image.
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}
