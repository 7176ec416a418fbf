// Small helpers shared by the tests of widgets: waiting on the event loop, a tap, the wheel, and
// pixels.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QWheelEvent>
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

// The widget under a point of a window, as Qt finds it for the pointer's events.
inline QWidget* WidgetUnderPointer(QWidget* window, const QPoint& at) {
    QWidget* const under = window->childAt(at);
    return under != nullptr ? under : window;
}

// The wheel turned by angle (in eighths of a degree: 120 a notch, up is positive) with the
// pointer at a point of a window, delivered as the window system's own events are: to the
// widget under the pointer, passed on to its parents while they leave it.
inline void TurnWheel(QWidget* window, const QPoint& at, int angle) {
    QWidget* const target = WidgetUnderPointer(window, at);
    const QPointF local = target->mapFrom(window, QPointF(at));
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(target, &wheel);
}

// The wheel turned over the middle of a widget.
inline void TurnWheel(QWidget* over, int angle) {
    TurnWheel(over->window(), over->mapTo(over->window(), over->rect().center()), angle);
}

inline QColor PixelAt(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

inline QColor PixelAt(QWidget& widget, const QPoint& point) {
    return widget.grab().toImage().pixelColor(point);
}
