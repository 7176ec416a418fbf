// Small helpers shared by the tests of widgets: waiting on the event loop, and pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include <functional>

// Runs the event loop until condition holds; false when it does not within a generous bound.
inline bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 3000);
}

inline QColor PixelAt(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

inline QColor PixelAt(QWidget& widget, const QPoint& point) {
    return widget.grab().toImage().pixelColor(point);
}
