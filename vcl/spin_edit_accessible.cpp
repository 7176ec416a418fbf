/*
 * Presents a TSpinEdit to assistive technology as a value, a text and two actions. Every answer is
 * read from the field at the time of the call: the value from Value and the bounds, the text and
 * selection from the text part, the pieces of text from PieceOfText. The interface holds no state
 * of its own. Changes go through the paths the user's own input takes: values through SetValue,
 * steps through StepBy and edits through the text part, so clamping and OnChange apply as usual.
 */
#include "spin_edit_accessible.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <limits>

#include "beep.h"
#include "spin_edit.h"
#include "spin_edit_field.h"
#include "text_boundaries.h"

namespace {

// The offsets are written even for a piece that does not exist; the text is then empty.
QString TextOfPiece(const QString& text, const TTextPiece& piece, int* startOffset, int* endOffset) {
    *startOffset = piece.Start;
    *endOffset = piece.End;
    return piece.Exists() ? text.mid(piece.Start, piece.End - piece.Start) : QString();
}

// What Delete can make of a text: the text with one run of its characters taken out.
bool IsTextWithARunRemoved(const QString& before, const QString& after) {
    // Only a shorter text can be the old one with a run taken out.
    if (after.size() >= before.size())
        return false;
    // Example: "12345" to "125" matches "12" up front, and the rest, "5", ends the old text, so
    // "34" was removed. "123" to "21" matches nothing up front, and "21" is not an ending, so it
    // is refused.
    qsizetype common = 0;
    // The new text is the shorter one, so before[common] is always in range, and the front and the
    // ending cannot overlap within the old text.
    while (common < after.size() && after[common] == before[common])
        ++common;
    return before.endsWith(after.mid(common));
}

int SaturatedToInt(double value) {
    // std::round takes halves away from zero: 2.5 gives 3, and 1e12 is held at INT_MAX.
    return static_cast<int>(std::clamp(std::round(value), double{std::numeric_limits<int>::min()},
                                       double{std::numeric_limits<int>::max()}));
}

}  // namespace

TSpinEditAccessible::TSpinEditAccessible(TSpinEdit* spinEdit, QWidget* presenter)
    : TControlAccessible(spinEdit, presenter) {}

TSpinEdit& TSpinEditAccessible::SpinEdit() const {
    return static_cast<TSpinEdit&>(Control());
}

void* TSpinEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Besides the control's own interfaces, the field offers a value and a text.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return TControlAccessible::interface_cast(type);
}

// Assistive technology without an editable-text interface to call edits through the value
// text; of that, only what Delete could do is taken.
void TSpinEditAccessible::setText(QAccessible::Text kind, const QString& text) {
    // Only the value text is taken, and resending the current text changes nothing.
    if (kind != QAccessible::Value || text == SpinEdit().Text())
        return;
    // Any other change, such as an added digit, is refused with a beep.
    if (!IsTextWithARunRemoved(SpinEdit().Text(), text)) {
        Beep();
        return;
    }
    // Written through the text part, so OnChange runs as it does for a Delete; no clamping applies
    // here.
    SpinEdit().Field()->setText(text);
}

QVariant TSpinEditAccessible::currentValue() const {
    // Read through Value, so an unreadable text reports MinValue.
    return SpinEdit().Value();
}

// Qt's bridge steps a spin button through its value when it does not offer the step itself:
// a disabled field takes no value either.
void TSpinEditAccessible::setCurrentValue(const QVariant& value) {
    if (!SpinEdit().isEnabled())
        return;
    bool isNumber = false;
    // A string such as "7" converts as well; a NaN or a non-number is ignored.
    const double number = value.toDouble(&isNumber);
    // Rounded and saturated: 3.6 sets 4, which SetValue then brings within the bounds.
    if (isNumber && !std::isnan(number))
        SpinEdit().SetValue(SaturatedToInt(number));
}

// A field without bounds has none to tell.
QVariant TSpinEditAccessible::maximumValue() const {
    // An unbounded field, with MinValue equal to MaxValue, gives invalid QVariants rather than a
    // range of one value.
    return SpinEdit().IsBounded() ? QVariant(SpinEdit().MaxValue()) : QVariant();
}

QVariant TSpinEditAccessible::minimumValue() const {
    return SpinEdit().IsBounded() ? QVariant(SpinEdit().MinValue()) : QVariant();
}

QVariant TSpinEditAccessible::minimumStepSize() const {
    // Increment as it is set, even when it is zero or negative.
    return SpinEdit().Increment();
}

QStringList TSpinEditAccessible::actionNames() const {
    // A disabled field offers only the control's own actions.
    if (!SpinEdit().isEnabled())
        return TControlAccessible::actionNames();
    // Increase and decrease come first.
    return QStringList{increaseAction(), decreaseAction()} + TControlAccessible::actionNames();
}

void TSpinEditAccessible::doAction(const QString& name) {
    // A disabled field does no action at all, not even one of the control's own.
    if (!SpinEdit().isEnabled())
        return;
    // Increase is one step up by Increment, the same step the up arrow makes.
    if (name == increaseAction())
        SpinEdit().StepBy(+1);
    else if (name == decreaseAction())
        SpinEdit().StepBy(-1);
    else
        TControlAccessible::doAction(name);
}

// Up and Down step the field only while it has the focus: they are no shortcuts, and a screen
// reader would read them as the field's.
QStringList TSpinEditAccessible::keyBindingsForAction(const QString& name) const {
    if (name == increaseAction() || name == decreaseAction())
        return {};
    return TControlAccessible::keyBindingsForAction(name);
}

void TSpinEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const TSpinEditField& field = *SpinEdit().Field();
    // The field has at most one selection, index 0; with none, both offsets are 0.
    if (selectionIndex != 0 || !field.hasSelectedText()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = field.selectionStart();
    *endOffset = field.selectionEnd();
}

int TSpinEditAccessible::selectionCount() const {
    return SpinEdit().Field()->hasSelectedText() ? 1 : 0;
}

void TSpinEditAccessible::addSelection(int startOffset, int endOffset) {
    // With only one selection possible, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void TSpinEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        SpinEdit().Field()->deselect();
}

void TSpinEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    const int length = characterCount();
    // A start outside the text is ignored. An end of -1 means the end of the text, and any other
    // end is held within the text.
    if (selectionIndex != 0 || startOffset < 0 || startOffset > length)
        return;
    const int end = endOffset == -1 ? length : std::clamp(endOffset, 0, length);
    // setSelection takes a length: start 1 and end 3 select two characters.
    SpinEdit().Field()->setSelection(startOffset, end - startOffset);
}

int TSpinEditAccessible::cursorPosition() const {
    return SpinEdit().Field()->cursorPosition();
}

void TSpinEditAccessible::setCursorPosition(int position) {
    // Held within the text: -5 puts the cursor at 0, and 99 puts it at the text's end.
    SpinEdit().Field()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString TSpinEditAccessible::text(int startOffset, int endOffset) const {
    const QString whole = SpinEdit().Text();
    // Example with "123": text(1, -1) gives "23", and text(2, 1) gives an empty text, since the
    // end is held at the start.
    const int start = std::clamp(startOffset, 0, static_cast<int>(whole.size()));
    const int end = endOffset == -1 ? static_cast<int>(whole.size()) : std::clamp(endOffset, start, static_cast<int>(whole.size()));
    return whole.mid(start, end - start);
}

QString TSpinEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                              int* endOffset) const {
    const QString whole = SpinEdit().Text();
    // Pieces are found from the text's length alone; TextOfPiece then cuts them out of the text.
    return TextOfPiece(whole, PieceOfText(static_cast<int>(whole.size()), offset, boundaryType, TPieceSide::Before),
                       startOffset, endOffset);
}

QString TSpinEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const {
    const QString whole = SpinEdit().Text();
    return TextOfPiece(whole, PieceOfText(static_cast<int>(whole.size()), offset, boundaryType, TPieceSide::After),
                       startOffset, endOffset);
}

QString TSpinEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const {
    const QString whole = SpinEdit().Text();
    return TextOfPiece(whole, PieceOfText(static_cast<int>(whole.size()), offset, boundaryType, TPieceSide::At),
                       startOffset, endOffset);
}

int TSpinEditAccessible::characterCount() const {
    return static_cast<int>(SpinEdit().Text().size());
}

// The caret's box at offset, as wide as the character there: found by moving no caret.
QRect TSpinEditAccessible::characterRect(int offset) const {
    const TSpinEditField& field = *SpinEdit().Field();
    const QString whole = SpinEdit().Text();
    // Offsets past the last character, the text's end included, have no box.
    if (offset < 0 || offset >= whole.size())
        return {};
    const QFontMetrics metrics(field.font());
    // The caret's current rectangle, in field coordinates, gives the row; the text starts left of
    // it by the width of the text before the cursor.
    const QRect caret = static_cast<const QWidget&>(field).inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = caret.left() - metrics.horizontalAdvance(whole.left(field.cursorPosition()));
    // Example: with the caret at x 40 after "12" and digits 7 wide, the text starts at 26, and
    // offset 2 gets a box from 40 that is 7 wide.
    const QRect box(caretX + metrics.horizontalAdvance(whole.left(offset)), caret.top(),
                    metrics.horizontalAdvance(whole.at(offset)), caret.height());
    // Returned in screen coordinates, as Qt's accessibility rectangles are.
    return QRect(field.mapToGlobal(box.topLeft()), box.size());
}

int TSpinEditAccessible::offsetAtPoint(const QPoint& point) const {
    TSpinEditField& field = *SpinEdit().Field();
    const QPoint inField = field.mapFromGlobal(point);
    // A point off the text part gives -1, no offset.
    return field.rect().contains(inField) ? field.cursorPositionAt(inField) : -1;
}

void TSpinEditAccessible::scrollToSubstring(int, int) {}

QString TSpinEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // There are no attributes. An offset within the text, its end included, gets one run over all
    // of the text; any other offset gets -1 for both ends.
    const bool inText = offset >= 0 && offset <= characterCount();
    *startOffset = inText ? 0 : -1;
    *endOffset = inText ? characterCount() : -1;
    return {};
}
