#include "press_tracker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

bool IsLeftButton(const QEvent& event) {
    return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

}  // namespace

// Installed on the application only while a hold lasts, so that the tracker sees the events
// that its widget does not receive.
class TPressTracker::TApplicationWatch : public QObject {
public:
    explicit TApplicationWatch(TPressTracker* tracker) : QObject(tracker), tracker_(tracker) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != tracker_->widget_)
            tracker_->WatchElsewhere(*watched, *event);
        return false;
    }

private:
    TPressTracker* tracker_;
};

TPressTracker::TPressTracker(QWidget* widget)
    : QObject(widget), widget_(widget), applicationWatch_(new TApplicationWatch(this)) {
    widget_->installEventFilter(this);
}

void TPressTracker::Cancel() {
    SetHeld(false);
}

bool TPressTracker::KeepsTheMouse() {
    const QWidget* grabber = QWidget::mouseGrabber();
    if (held_ && grabber != nullptr && grabber != widget_)
        Cancel();
    return held_;
}

bool TPressTracker::eventFilter(QObject*, QEvent* event) {
    if (EndsTheHold(*event))
        Cancel();
    return TrackMouse(*event);
}

// A disabled widget takes no input; Qt drops its mouse events after the filters have run.
bool TPressTracker::TrackMouse(const QEvent& event) {
    if (!widget_->isEnabled())
        return false;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (IsLeftButton(event) && !held_)
            Press();
        return true;
    case QEvent::MouseMove:
        if (held_)
            SetDown(widget_->rect().contains(static_cast<const QMouseEvent&>(event).position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease:
        if (IsLeftButton(event) && held_)
            Release(widget_->rect().contains(static_cast<const QMouseEvent&>(event).position().toPoint()));
        return true;
    default:
        return false;
    }
}

// A release or move that another widget receives means the mouse went elsewhere.
void TPressTracker::WatchElsewhere(const QObject& receiver, const QEvent& event) {
    if (!receiver.isWidgetType())
        return;
    if (event.type() == QEvent::MouseButtonRelease && IsLeftButton(event))
        Cancel();
    else if (event.type() == QEvent::MouseMove)
        KeepsTheMouse();
}

bool TPressTracker::EndsTheHold(const QEvent& event) const {
    switch (event.type()) {
    case QEvent::EnabledChange: return !widget_->isEnabled();
    case QEvent::Hide: return true;
    case QEvent::WindowDeactivate: return true;  // a window passes it on to its children
    default: return false;
    }
}

void TPressTracker::Press() {
    SetHeld(true);
    emit Pressed();
}

void TPressTracker::Release(bool onWidget) {
    SetHeld(false);
    if (onWidget)
        emit Clicked();
}

void TPressTracker::SetHeld(bool held) {
    if (held == held_)
        return;
    held_ = held;
    if (held_)
        qApp->installEventFilter(applicationWatch_);
    else
        qApp->removeEventFilter(applicationWatch_);
    SetDown(held_);
}

void TPressTracker::SetDown(bool down) {
    if (down == down_)
        return;
    down_ = down;
    emit DownChanged(down_);
}
