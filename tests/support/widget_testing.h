// Small helpers shared by the tests of widgets: waiting on the event loop, a tap, and pixels.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <functional>

// Runs the event loop until condition holds; false when it does not within a generous bound.
inline bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 3000);
}

// A left press and its release at one point of a window, both waiting in the queue before
// either is handled, as a touchpad tap or a quick click reaches a busy program. Returns once
// both have been handled.
inline void Tap(QWindow* window, const QPoint& at) {
    const QPointF global = window->mapToGlobal(QPointF(at));
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
    QCoreApplication::sendPostedEvents(window);
}

// A tap on the middle of a widget.
inline void Tap(QWidget* widget) {
    Tap(widget->window()->windowHandle(), widget->mapTo(widget->window(), widget->rect().center()));
}

inline QColor PixelAt(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

inline QColor PixelAt(QWidget& widget, const QPoint& point) {
    return widget.grab().toImage().pixelColor(point);
}
