// TSpinEdit: a one-line field that shows a whole number, with a pair of small arrow buttons
// at its right edge, up above and down below.
//
// Value is the text read as a decimal integer with an optional sign; a text that does not
// read as one (empty, a letter, a number beyond the range of int) counts as MinValue. When
// MinValue and MaxValue differ, every value set by the program, an arrow button or the Up and
// Down keys is first brought into that range; when they are equal there is no bound. When the
// focus leaves a field whose value lies outside its range, the value becomes the nearest bound.
// OnChange runs at once whenever the text changes, and never when it stays the same. The mouse
// wheel over the field steps it as Up and Down do, one step a notch; the small deltas of a
// touchpad add up to whole notches.
#pragma once

#include "control.h"

class TSpinButton;
class TSpinEditField;

class TSpinEdit : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE SetEditorEnabled)
    Q_PROPERTY(QString Text READ Text)

public:
    explicit TSpinEdit(QWidget* parent);
    ~TSpinEdit() override;

    int Value() const;
    void SetValue(int value);
    int MinValue() const { return minValue_; }
    // A new bound leaves the text as it is; it applies to the next value set.
    void SetMinValue(int minValue) { minValue_ = minValue; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int maxValue) { maxValue_ = maxValue; }
    // Whether MinValue and MaxValue bound the value: they do unless they are equal.
    bool IsBounded() const { return minValue_ != maxValue_; }
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    bool EditorEnabled() const;
    void SetEditorEnabled(bool editorEnabled);
    // Also decides whether Tab reaches the text part, which holds the focus for the field.
    void SetTabStop(bool tabStop) override;

    QString Text() const;
    // One step up (+1) or down (-1) by Increment, as an arrow button or key gives.
    void StepBy(int direction);

    QAccessible::Role AccessibleRole() const override { return QAccessible::SpinBox; }
    QString AccessibleValue() const override { return Text(); }
    // The text part, which holds the focus, stands for the field (see spin_edit_accessible.h).
    bool IsAccessibleLevel() const override { return false; }
    QAccessibleInterface* CreateAccessibleInterface(QWidget* presenter) override;

    // The parts, for tests and for whoever needs to look closer.
    TSpinEditField* Field() const { return field_; }
    TSpinButton* UpButton() const { return upButton_; }
    TSpinButton* DownButton() const { return downButton_; }

signals:
    void OnChange(QObject* Sender);

protected:
    void FontChanged() override;
    // A press on the border, off the text and the arrows.
    void mousePressEvent(QMouseEvent* event) override;
    // Over any part of the field: its text and its arrows leave the wheel to it.
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int Clamped(int value) const;
    void TextChanged();
    void FieldLostFocus(Qt::FocusReason reason);
    void ArrangeParts();

    TSpinEditField* field_;
    TSpinButton* upButton_;
    TSpinButton* downButton_;
    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    int wheelRemainder_ = 0;  // of the wheel's angle, short of a whole notch
};
