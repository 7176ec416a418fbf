// One of the two small arrow buttons of a spin field. A left press holds it; releasing it with
// the pointer still on it makes one step, and while it is held with the pointer on it the steps
// repeat in the rhythm of its repeat timer. Disabling, hiding, deactivating its window or
// losing the mouse ends the hold without a step.
#pragma once

#include <QWidget>

class TPressTracker;
class TRepeatTimer;

enum class TSpinDirection { Up, Down };

class TSpinButton : public QWidget {
    Q_OBJECT

public:
    TSpinButton(TSpinDirection direction, QWidget* parent);

    TSpinDirection Direction() const { return direction_; }
    // Held by the left button with the pointer on it: drawn pressed, repeating.
    bool IsDown() const;
    TRepeatTimer* RepeatTimer() const { return repeatTimer_; }

    // Ends a hold without a step; the field calls it when it loses the focus.
    void CancelHold();

signals:
    // The left button went down on the arrow.
    void Pressed();
    void Step();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DownChanged(bool down);
    void RepeatTick();

    const TSpinDirection direction_;
    TPressTracker* press_;
    TRepeatTimer* repeatTimer_;
};
