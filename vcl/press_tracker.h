// TPressTracker: the press-and-hold of a clickable widget by the left mouse button, shared by
// push buttons, title-bar buttons and spin arrows. A left press on the widget starts a hold;
// while held, the widget is down whenever the pointer is on it. Releasing the button on the
// widget ends the hold with a click, releasing it elsewhere ends it without one.
//
// One list of what else ends a hold without a click: the widget disabled or hidden, its
// window deactivated, another widget taking the mouse, or Cancel(). The tracker watches its
// widget's events itself and takes every mouse press, move and release sent to it.
#pragma once

#include <QObject>

class QWidget;

class TPressTracker : public QObject {
    Q_OBJECT

public:
    // Becomes a child of widget and tracks its presses from then on.
    explicit TPressTracker(QWidget* widget);

    bool IsHeld() const { return held_; }
    // Held with the pointer on the widget.
    bool IsDown() const { return down_; }

    // Ends a hold without a click.
    void Cancel();
    // Whether the hold still has the mouse; when another widget has grabbed it since, the hold
    // ends here, without a click.
    bool KeepsTheMouse();

signals:
    void Pressed();
    void DownChanged(bool down);
    void Clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class TApplicationWatch;

    bool TrackMouse(const QEvent& event);
    void WatchElsewhere(const QObject& receiver, const QEvent& event);
    bool EndsTheHold(const QEvent& event) const;
    void Press();
    void Release(bool onWidget);
    void SetHeld(bool held);
    void SetDown(bool down);

    QWidget* const widget_;
    TApplicationWatch* const applicationWatch_;
    bool held_ = false;
    bool down_ = false;
};
