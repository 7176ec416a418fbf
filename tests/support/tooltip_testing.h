// The platform's tooltip as a user meets it: the pointer resting at a point of a window, and
// what the tooltip shows then.
#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>

#include <string>

#include "widget_testing.h"

// What Qt does once the pointer has rested at a point of a window: asks the widget under it,
// and on up to the window, for a tooltip.
inline void RestPointer(QWidget* window, const QPoint& at) {
    QWidget* const target = WidgetUnderPointer(window, at);
    const QPoint local = target->mapFrom(window, at);
    QHelpEvent request(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &request);
}

// The pointer moving to a point of a window without a button held, as the widget under it
// and whatever watches the application's events see it; Qt's own wait for the pointer to rest
// there does not start.
inline void MovePointer(QWidget* window, const QPoint& at) {
    QWidget* const target = WidgetUnderPointer(window, at);
    const QPointF local = target->mapFrom(window, QPointF(at));
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// The text of the tooltip shown; empty when none is.
inline std::string ShownTooltip() {
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
}

// The tooltip's own window, while one is shown.
inline QWidget* TooltipWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    return nullptr;
}

// Hides any tooltip and waits until it has gone, which Qt does after a short delay.
inline bool NoTooltipShown() {
    QToolTip::hideText();
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000);
}
