// The keys a form handles for its controls, before the focused control sees them: Tab and
// Shift+Tab walk the tab order, Alt+F4 closes, Alt+Space opens the system menu, Alt+letter
// (with or without Shift) clicks the button with that accelerator, and while a button has the
// focus (it takes no characters) the bare letter does too and Enter with no modifier clicks
// it. Every other key goes to the focused control as usual.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;
class TForm;

class TFormKeys : public QObject {
    Q_OBJECT

public:
    explicit TFormKeys(TForm* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsFirstDeliveryToForm(const QObject* watched) const;
    bool HandleKey(const QKeyEvent& key);
    bool ClickAccelerator(int key);

    TForm* form_;
};
