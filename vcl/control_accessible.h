// TControlAccessible: what assistive technology sees of a control of the layer: its role, its
// name, description and value, its place in the tree and the group box that labels it.
// Controls with more to offer extend it: TPressableAccessible for one that is pressed.
#pragma once

#include <QAccessibleWidget>

class TControl;

class TControlAccessible : public QAccessibleWidget {
public:
    // presenter: the widget that stands for the control in the tree, the control itself or the
    // part of it that holds its focus.
    TControlAccessible(TControl* control, QWidget* presenter);

    QAccessible::Role role() const override;
    // The real state: a control of a window disabled for a modal form is disabled too, though
    // it keeps its look; one of a minimised window is not visible. Text that is only shown is
    // read only.
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    // Nothing is typed through assistive technology that the control would not take.
    void setText(QAccessible::Text, const QString&) override {}
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;

protected:
    TControl& Control() const { return *control_; }

private:
    TControl* control_;
};

// A control that does one thing when pressed. The press runs once the call that asked for it
// has returned, so that a press that opens a modal window does not hold assistive technology.
class TPressableAccessible : public TControlAccessible {
public:
    using TControlAccessible::TControlAccessible;

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

protected:
    virtual void Press() = 0;
    // The key that presses it, as "Alt+A"; empty when there is none.
    virtual QString KeyBinding() const { return {}; }
};
