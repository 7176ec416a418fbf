// Ends the event loop once a widget has painted its first frame, so that a whole process can
// be timed from its start to the first frame on the screen.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

class QuitAfterFirstPaint : public QObject {
public:
    // quit ends the program's event loop; by default Qt's own, for a program that runs it.
    explicit QuitAfterFirstPaint(std::function<void()> quit = &QCoreApplication::quit)
        : quit_(std::move(quit)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;  // quit after this paint has been delivered
            QTimer::singleShot(0, this, quit_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> quit_;
    bool quitting_ = false;
};
