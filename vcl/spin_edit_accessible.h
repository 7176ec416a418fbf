// What assistive technology sees of a spin field: one spin button, presented by the text part
// that holds the field's focus, with the field's value (and its bounds when it has any), its
// text to read, and Increase and Decrease, one step each. Nothing can be typed through it: the
// text is changed only the ways the keyboard allows, a value set is brought into the range as
// an arrow step brings it, and each change runs OnChange once.
#pragma once

#include "control_accessible.h"

class TSpinEdit;

class TSpinEditAccessible : public TControlAccessible,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface {
public:
    TSpinEditAccessible(TSpinEdit* spinEdit, QWidget* presenter);

    void* interface_cast(QAccessible::InterfaceType type) override;
    void setText(QAccessible::Text kind, const QString& text) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TSpinEdit& SpinEdit() const;
};
