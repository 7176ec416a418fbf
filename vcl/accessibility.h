// How the layer's windows show to assistive technology such as a screen reader.
//
// Every control says what kind of thing it is (its role) and has a name: its AccessibleName,
// which a control that shows no text is given; else what the user sees, its caption as shown
// (an accelerator's '&' left out, "&&" as one '&'); for one that has neither, the name of the
// group box that holds it. A control with a caption is described by its Hint, as a Qt widget
// by its tooltip, unless it has a description of its own. Graphic controls left without a
// name, such as bars and bevels, are decoration and stay out of the tree, and a form's client
// area is no level of its own: the controls placed in it are the form's children.
#pragma once

#include <QString>
#include <QVariant>

class QAccessibleEvent;
class QWidget;

// Makes the layer's widgets answer with interfaces of the layer's own; calling it again does
// nothing.
void InstallAccessibleInterfaces();

// The widget that stands for control in the tree: the part of it that holds its focus, when
// its focus lives in a part (a spin field's text), so that focus, value and text all come from
// one object; else the control itself. A control whose focus lives in a part is no level of
// the tree of its own.
QWidget& AccessiblePresenter(QWidget& control);

// The name a screen reader speaks for control.
QString AccessibleName(const QWidget& control);

// Tells assistive technology that control's name may have changed, for it and for the controls
// inside it that take their name from it.
void AccessibleNameChanged(QWidget& control);
// Tells it that control's description changed, once the description has stood still for a
// moment (see accessibility.cpp): a run of quick changes is told once, with its last text.
void AccessibleDescriptionChanged(QWidget& control);
void AccessibleValueChanged(QWidget& control, const QVariant& value);
// Tells it that a window still shown for Qt was minimised (shown false) or restored.
void AccessibleShownChanged(QWidget& window, bool shown);

// While it lives, nothing that happens to the widgets of window is told to assistive
// technology but their changes of state, which stay true: the focus a window disabled for a
// modal form drops meanwhile moves nowhere a screen reader should follow.
class TAccessibilityQuiet {
public:
    explicit TAccessibilityQuiet(const QWidget& window);
    ~TAccessibilityQuiet();
    TAccessibilityQuiet(const TAccessibilityQuiet&) = delete;
    TAccessibilityQuiet& operator=(const TAccessibilityQuiet&) = delete;

private:
    // Qt sends every event to one handler: this one holds back what a scope quiets and passes
    // the rest on to the platform.
    static void Handle(QAccessibleEvent* event);
    bool Quiets(const QAccessibleEvent& event) const;

    const QWidget& window_;
    TAccessibilityQuiet* outer_;
};
