// While it lives, the program's other visible top-level windows are disabled, so they drop
// all mouse and keyboard input but still repaint. On destruction they are enabled again, each
// with the control that had its focus.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

class TWindowDisabler {
public:
    explicit TWindowDisabler(const QWidget* except);
    ~TWindowDisabler();
    TWindowDisabler(const TWindowDisabler&) = delete;
    TWindowDisabler& operator=(const TWindowDisabler&) = delete;

private:
    struct TDisabledWindow {
        QPointer<QWidget> Window;
        QPointer<QWidget> Focus;
    };
    std::vector<TDisabledWindow> disabled_;
};
