/*
 * Disables the program's other windows for as long as the object lives. Windows that are hidden or
 * already disabled are left alone, so the destructor re-enables only the ones it disabled itself.
 * It also restores each one's focused control, provided that control and its window still exist.
 * Enabling and disabling happen under TAccessibilityQuiet.
 */
#include "window_disabler.h"

#include <QApplication>

#include "accessibility.h"

namespace {

bool IsOrdinaryWindow(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    // Only exact Window and Dialog types count, so tool windows, popups and tooltips are skipped.
    return type == Qt::Window || type == Qt::Dialog;
}

}  // namespace

TWindowDisabler::TWindowDisabler(const QWidget* except) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == except || !IsOrdinaryWindow(window) || !window->isVisible() || !window->isEnabled())
            continue;
        disabled_.push_back({window, window->focusWidget()});
        const TAccessibilityQuiet quiet(*window);
        window->setEnabled(false);
    }
}

TWindowDisabler::~TWindowDisabler() {
    for (const TDisabledWindow& entry : disabled_) {
        if (entry.Window.isNull())
            continue;
        {
            const TAccessibilityQuiet quiet(*entry.Window);
            entry.Window->setEnabled(true);
        }
        if (!entry.Focus.isNull())
            entry.Focus->setFocus(Qt::OtherFocusReason);
    }
}
