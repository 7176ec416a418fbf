/*
 * Builds the spin field from a text part and two arrow buttons, laid out inside a two-pixel sunken
 * border. The number lives only in the text part's text; no separate value is stored. Every way of
 * stepping (the buttons, the text part's step requests, the wheel and StepBy) ends in SetValue.
 * SetValue clamps the number and writes the text only when it changes, and the text's change
 * signal then raises OnChange. Bounds are checked again when the text part loses the focus, so a
 * number typed out of range is corrected then.
 */
#include "spin_edit.h"

#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>

#include "accessibility.h"
#include "colors.h"
#include "frame_3d.h"
#include "spin_button.h"
#include "spin_edit_accessible.h"
#include "spin_edit_field.h"
#include "text_drawing.h"

namespace {

constexpr int kBorderWidth = 2;
constexpr int kButtonWidth = 15;
constexpr int kDefaultWidth = 121;
constexpr int kDefaultHeight = 22;
constexpr int kWheelNotch = 120;  // eighths of a degree, as Qt counts a wheel's angle

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Digits after an optional sign, and nothing else; beyond the range of int it is no number.
std::optional<int> ReadInteger(const QString& text) {
    const bool plus = text.startsWith(u'+');
    const qsizetype signLength = plus || text.startsWith(u'-') ? 1 : 0;
    const QString digits = text.mid(signLength);
    // No digits at all, or anything but digits after the sign, is no number: "+", "-" and "1e3"
    // all fail.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), IsAsciiDigit))
        return std::nullopt;
    // from_chars accepts a leading minus but not a plus, so a plus is dropped before reading.
    const QByteArray number = text.mid(plus ? 1 : 0).toLatin1();
    int value = 0;
    // A number beyond int, such as 3000000000, gives result_out_of_range and reads as no number.
    const auto result = std::from_chars(number.cbegin(), number.cend(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

// Brings a 64-bit sum back into int: INT_MAX + 1 becomes INT_MAX.
int SaturatedToInt(qint64 value) {
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

void DrawSunkenBorder(QPainter& painter, const QRect& box) {
    // Two rings of one pixel each, the second one pixel inside the first, fill the two pixels of
    // kBorderWidth.
    DrawEdgeRing(painter, box, clBtnShadow, clBtnHighlight);
    DrawEdgeRing(painter, box.adjusted(1, 1, -1, -1), cl3DDkShadow, clBtnFace);
}

// A line edit lays its text out as soon as it is made, in the font it inherits: made in Qt's
// default font it would load a face that nothing here draws in.
TSpinEditField* NewFieldInFont(TSpinEdit& spinEdit) {
    // The control's font is set first, so the field made next inherits the density-adjusted face.
    spinEdit.setFont(FontForDensity(spinEdit.Font()->ToQFont(), spinEdit.devicePixelRatio()));
    return new TSpinEditField(&spinEdit);
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent)
    : TWinControl(parent),
      field_(NewFieldInFont(*this)),
      upButton_(new TSpinButton(TSpinDirection::Up, this)),
      downButton_(new TSpinButton(TSpinDirection::Down, this)) {
    SetColor(clWindow);
    // Focus given to the control goes to the text part.
    setFocusProxy(field_);
    SetTabStop(true);
    // The text is set before textChanged is connected, so making the control raises no OnChange.
    field_->setText(QString::number(0));
    connect(field_, &QLineEdit::textChanged, this, &TSpinEdit::TextChanged);
    connect(field_, &TSpinEditField::StepRequested, this, &TSpinEdit::StepBy);
    connect(field_, &TSpinEditField::FocusLeft, this, &TSpinEdit::FieldLostFocus);
    // A press on either arrow moves the focus to the text part, as a click on it would.
    for (TSpinButton* button : {upButton_, downButton_})
        connect(button, &TSpinButton::Pressed, this, [this] { field_->setFocus(Qt::MouseFocusReason); });
    connect(upButton_, &TSpinButton::Step, this, [this] { StepBy(+1); });
    connect(downButton_, &TSpinButton::Step, this, [this] { StepBy(-1); });
    // Gives the text part its font and palette now that it exists.
    FontChanged();
    resize(kDefaultWidth, kDefaultHeight);
    AccessibleNameChanged(*this);
}

// A focused field loses its focus only once this control is a plain widget in its destruction,
// too late for anything of a spin field to run.
TSpinEdit::~TSpinEdit() {
    // Cuts every connection from the field to this control, FocusLeft among them.
    field_->disconnect(this);
}

int TSpinEdit::Value() const {
    // An unreadable text counts as MinValue: with MinValue 5, an empty field reads as 5.
    return ReadInteger(Text()).value_or(minValue_);
}

void TSpinEdit::SetValue(int value) {
    // Clamping comes before comparing, so with bounds 0 to 10 a value of 15 writes "10", and
    // writes nothing if the text already says "10".
    const QString text = QString::number(Clamped(value));
    // An unchanged text is not written again, which keeps OnChange from running for it.
    if (text != Text())
        field_->setText(text);
}

bool TSpinEdit::EditorEnabled() const {
    return field_->EditorEnabled();
}

void TSpinEdit::SetEditorEnabled(bool editorEnabled) {
    field_->SetEditorEnabled(editorEnabled);
}

void TSpinEdit::SetTabStop(bool tabStop) {
    TWinControl::SetTabStop(tabStop);
    // Without a tab stop the text part still takes the focus by click, but Tab passes it by.
    field_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

QString TSpinEdit::Text() const {
    return field_->text();
}

void TSpinEdit::FontChanged() {
    // Scaled for the text part's own device pixel ratio.
    field_->setFont(FontForDensity(Font()->ToQFont(), field_->devicePixelRatio()));
    QPalette palette = field_->palette();
    // The field shows the control's own background, painted with Color.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, ToQColor(Font()->Color()));
    field_->setPalette(palette);
    // Repaints the control's own background and border.
    update();
}

void TSpinEdit::mousePressEvent(QMouseEvent*) {
    FocusByMouse();
}

void TSpinEdit::wheelEvent(QWheelEvent* event) {
    // For a touchpad, deltas of 40, 40 and 50 leave 40, then 80, then 130, which is one notch with
    // 10 kept for the next event.
    wheelRemainder_ += event->angleDelta().y();
    // Division truncates toward zero, so -130 makes -1 notch and leaves -10: both directions
    // behave alike.
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    for (int step = 0; step < std::abs(notches); ++step)
        StepBy(notches > 0 ? +1 : -1);
    // Accepted, so the wheel is not passed on to the parent.
    event->accept();
}

void TSpinEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background in Color shows through the text part, whose Base is transparent; the border
    // covers the outer two pixels.
    painter.fillRect(rect(), ToQColor(Color()));
    DrawSunkenBorder(painter, rect());
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
    TWinControl::resizeEvent(event);
    ArrangeParts();
}

QAccessibleInterface* TSpinEdit::CreateAccessibleInterface(QWidget* presenter) {
    return new TSpinEditAccessible(this, presenter);
}

void TSpinEdit::TextChanged() {
    // Assistive tools hear the new value before the program's OnChange handler runs.
    AccessibleValueChanged(*this, Value());
    emit OnChange(this);
}

int TSpinEdit::Clamped(int value) const {
    // With MinValue equal to MaxValue nothing bounds the value.
    if (!IsBounded())
        return value;
    if (value < minValue_)
        return minValue_;
    if (value > maxValue_)
        return maxValue_;
    return value;
}

void TSpinEdit::StepBy(int direction) {
    // The sum is taken in 64 bits. With Value at INT_MAX and Increment 1, it saturates to INT_MAX
    // instead of wrapping, and SetValue then clamps it to the range.
    SetValue(SaturatedToInt(qint64{Value()} + qint64{direction} * increment_));
}

void TSpinEdit::FieldLostFocus(Qt::FocusReason reason) {
    // Both holds end first, so no repeat steps a field that no longer has the focus.
    upButton_->CancelHold();
    downButton_->CancelHold();
    // A context menu of the field's own takes the focus only for a moment.
    if (reason == Qt::PopupFocusReason)
        return;
    // Only a readable number outside the bounds is rewritten: with bounds 1 to 10, "25" becomes
    // "10", while "abc" and "7" stay as they are.
    const std::optional<int> value = ReadInteger(Text());
    if (value && Clamped(*value) != *value)
        SetValue(*value);
}

void TSpinEdit::ArrangeParts() {
    // At the default 121 by 22, the inside starts at (2, 2) and is 117 by 18. The buttons start at
    // x 104, the text part takes 102 pixels, and each button takes 9 rows.
    const QRect inside = rect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
    const int buttonLeft = inside.right() + 1 - kButtonWidth;
    const int upHeight = inside.height() / 2;
    field_->setGeometry(inside.left(), inside.top(), inside.width() - kButtonWidth, inside.height());
    upButton_->setGeometry(buttonLeft, inside.top(), kButtonWidth, upHeight);
    // The down button takes the rest of the height, so an odd inside height gives it the extra
    // row.
    downButton_->setGeometry(buttonLeft, inside.top() + upHeight, kButtonWidth,
                             inside.height() - upHeight);
}
