// How the controls' hints show: while the pointer rests on a control of a form whose ShowHint is
// on and whose Hint is not empty, the platform's tooltip shows the Hint, in the form's font,
// until the pointer leaves the control. Among the controls at the pointer the topmost such one
// shows; a graphic control, which takes no mouse input, lets the pointer through to what lies
// below it, any other control stops it. A Hint changed while its tooltip is up shows at once.
#pragma once

#include <QObject>

class QPoint;
class QWidget;
class TForm;

// Watches one form for Qt's tooltip requests, which come to the widget under the pointer and
// on to its window when that widget has no tooltip of its own, as the layer's controls have none.
class TFormHints : public QObject {
    Q_OBJECT

public:
    explicit TFormHints(TForm* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm* form_;
};

// Tells that something a control's hint depends on changed: the tooltip up for its window
// shows what the control under the pointer now gives.
void HintChanged(QWidget& control);
