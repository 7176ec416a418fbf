// What assistive technology can read and do with a spin field: one spin button with a value,
// bounds where the field has them, a text read piece by piece, and one step per Increase or
// Decrease; whatever it does follows the rules the keyboard follows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

#include <limits>
#include <vector>

#include "beep.h"
#include "spin_edit.h"
#include "spin_edit_field.h"

namespace {

// Each test gets a fresh field on a shown host window. The beep hook is replaced by a counter, and
// every OnChange appends the text shown at that moment, so a test can compare both the number and
// the order of changes.
class SpinEditAccessibleTest : public testing::Test {
protected:
    void SetUp() override {
        // The lambda captures this, so TearDown clears the hook before the fixture is destroyed; a
        // later beep would otherwise call into a dead object.
        SetBeepSound([this] { ++beeps; });
        spin = new TSpinEdit(&host);
        // With the editor off, the role test expects no editable text interface and a state that
        // is not editable, though the value can still change.
        spin->SetEditorEnabled(false);
        QObject::connect(spin, &TSpinEdit::OnChange, spin, [this] { changes << spin->Text(); });
        host.show();
    }
    void TearDown() override { SetBeepSound(nullptr); }

    // Bounds go in before the value so the value is brought into the final range. The changes this
    // set-up caused are then dropped. Min and max both 0 is the unbounded case, as Bound(0, 0, -1)
    // shows.
    void Bound(int minValue, int maxValue, int value) {
        spin->SetMinValue(minValue);
        spin->SetMaxValue(maxValue);
        spin->SetValue(value);
        changes.clear();
    }

    // Each call asks Qt again for the inner field's interface; the value, text and action views
    // below are all taken from it.
    QAccessibleInterface* Field() const { return QAccessible::queryAccessibleInterface(spin->Field()); }
    QAccessibleValueInterface* Value() const { return Field()->valueInterface(); }
    QAccessibleTextInterface* Text() const { return Field()->textInterface(); }
    QAccessibleActionInterface* Actions() const { return Field()->actionInterface(); }

    QWidget host;
    TSpinEdit* spin = nullptr;
    QStringList changes;
    int beeps = 0;
};

TEST_F(SpinEditAccessibleTest, OneSpinButtonWithAValueAndATextButNothingToTypeIn) {
    QAccessibleInterface* const field = Field();
    EXPECT_EQ(field->role(), QAccessible::SpinBox);
    EXPECT_NE(field->valueInterface(), nullptr);
    EXPECT_NE(field->textInterface(), nullptr);
    EXPECT_EQ(field->editableTextInterface(), nullptr);
    EXPECT_FALSE(field->state().editable);
    EXPECT_FALSE(field->state().readOnly) << "its value can be changed";
    EXPECT_TRUE(field->state().focusable);
}

TEST_F(SpinEditAccessibleTest, ABoundedFieldTellsItsBoundsAndAnUnboundedOneNone) {
    Bound(1, 12, 5);
    EXPECT_EQ(Value()->currentValue(), QVariant(5));
    EXPECT_EQ(Value()->minimumValue(), QVariant(1));
    EXPECT_EQ(Value()->maximumValue(), QVariant(12));
    EXPECT_EQ(Value()->minimumStepSize(), QVariant(1));
    // With no bounds the value may be negative, and minimum and maximum come back as invalid
    // variants rather than as 0.
    Bound(0, 0, -1);
    EXPECT_EQ(Value()->currentValue(), QVariant(-1));
    EXPECT_FALSE(Value()->minimumValue().isValid());
    EXPECT_FALSE(Value()->maximumValue().isValid());
}

struct SetValueCase {
    int minValue, maxValue, start;
    // A double, so fractional values and values beyond int can be offered, as an accessibility
    // client may do.
    double set;
    const char* shown;
    int handlerRuns;
};

// A value set is brought into the range like an arrow step, and runs OnChange once, or not at
// all when the text stays.
TEST_F(SpinEditAccessibleTest, AValueSetIsBroughtIntoTheRangeAndRunsTheHandlerOnce) {
    // Where the clamped result is already shown (13 at 12, or 5 at 5) no handler runs. 2025.4 is
    // shown as 2025, and 1e12 stops at the int maximum 2147483647.
    const std::vector<SetValueCase> cases = {
        {1, 12, 5, 99, "12", 1},   {1, 12, 5, -3, "1", 1},         {1, 12, 5, 7, "7", 1},
        {1, 12, 12, 13, "12", 0},  {1, 12, 5, 5, "5", 0},          {0, 0, 2024, -1, "-1", 1},
        {0, 0, 2024, 2025.4, "2025", 1}, {0, 0, 0, 1e12, "2147483647", 1},
    };
    for (const SetValueCase& c : cases) {
        Bound(c.minValue, c.maxValue, c.start);
        Value()->setCurrentValue(c.set);
        EXPECT_EQ(spin->Text(), c.shown) << c.set;
        EXPECT_EQ(changes.size(), c.handlerRuns) << c.set;
    }
}

TEST_F(SpinEditAccessibleTest, IncreaseAndDecreaseStepOnceEachAndStopAtTheBounds) {
    Bound(1, 12, 11);
    const QStringList names = Actions()->actionNames();
    ASSERT_TRUE(names.contains(QAccessibleActionInterface::increaseAction()));
    ASSERT_TRUE(names.contains(QAccessibleActionInterface::decreaseAction()));
    // From 11 the first Increase reaches the bound 12, and the second changes nothing. So changes
    // records only 12, then 11 from Decrease.
    Actions()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(spin->Text(), "12");
    Actions()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(spin->Text(), "12");
    Actions()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(spin->Text(), "11");
    EXPECT_EQ(changes, QStringList({"12", "11"}));
}

// Up and Down step the field only while it has the focus: a screen reader would read them as
// the field's shortcut.
TEST_F(SpinEditAccessibleTest, IncreaseAndDecreaseHaveNoKeyBinding) {
    for (const QString& action : {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()})
        EXPECT_TRUE(Actions()->keyBindingsForAction(action).isEmpty()) << action.toStdString();
}

// Through the value text, only what Delete could do is taken; typing is refused with a beep.
TEST_F(SpinEditAccessibleTest, TextChangedThroughItFollowsTheKeyboardsRules) {
    // The pairs run in sequence, each starting from the text the last one left. From 2024, only
    // texts that deleting characters could give (202, then 2, then empty) are taken. Added,
    // replaced or unrelated text such as 20245, 2O24 or 99 leaves 2024.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"abc", "2024"}, {"20245", "2024"}, {"2O24", "2024"}, {"99", "2024"},
        {"202", "202"},  {"2", "2"},         {"", ""},
    };
    Bound(0, 0, 2024);
    int expectedBeeps = 0;
    for (const auto& [typed, shown] : cases) {
        const QString before = spin->Text();
        Field()->setText(QAccessible::Value, typed);
        EXPECT_EQ(spin->Text(), shown) << typed;
        // The beep count is derived, not listed: one beep for each offer that differed from the
        // text but left it unchanged.
        if (spin->Text() == before && QString(typed) != before)
            ++expectedBeeps;
    }
    EXPECT_EQ(beeps, expectedBeeps);
    // Only the three accepted texts run OnChange; refused offers run none.
    EXPECT_EQ(changes, QStringList({"202", "2", ""}));
}

struct PieceCase {
    const char* text;
    int offset;
    QAccessible::TextBoundaryType boundary;
    const char* before;
    const char* at;
    const char* after;
};

// Every boundary type at the start, the middle and the end of the text answers at once.
TEST_F(SpinEditAccessibleTest, TheTextIsReadByCharactersOrAsOnePiece) {
    // At offset 2 of 2024 the character is the second 2, with 0 before it and 4 after it. At the
    // end offset 4, and at -1, which is answered the same way, only the last 4 lies before.
    const std::vector<PieceCase> cases = {
        {"2024", 0, QAccessible::CharBoundary, "", "2", "0"},
        {"2024", 2, QAccessible::CharBoundary, "0", "2", "4"},
        {"2024", 4, QAccessible::CharBoundary, "4", "", ""},
        {"2024", -1, QAccessible::CharBoundary, "4", "", ""},
        {"-1", 1, QAccessible::CharBoundary, "-", "1", ""},
    };
    for (const PieceCase& c : cases) {
        // Bounds 0 and 0 keep the field unbounded, so -1 is shown as given.
        Bound(0, 0, QString(c.text).toInt());
        int start = 0, end = 0;
        EXPECT_EQ(Text()->textBeforeOffset(c.offset, c.boundary, &start, &end), c.before) << c.text << c.offset;
        EXPECT_EQ(Text()->textAtOffset(c.offset, c.boundary, &start, &end), c.at) << c.text << c.offset;
        EXPECT_EQ(Text()->textAfterOffset(c.offset, c.boundary, &start, &end), c.after) << c.text << c.offset;
    }
    // Every other boundary treats the number as one piece. At any offset, including the end and
    // -1, the whole text comes back from 0 to its length, with nothing before or after it.
    for (const QAccessible::TextBoundaryType boundary :
         {QAccessible::WordBoundary, QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
          QAccessible::LineBoundary, QAccessible::NoBoundary}) {
        for (const char* number : {"2024", "10", "-1"}) {
            Bound(0, 0, QString(number).toInt());
            const int length = static_cast<int>(qstrlen(number));
            // length / 2 is the middle: offset 2 for 2024, and 1 for both 10 and -1.
            for (const int offset : {0, length / 2, length, -1}) {
                int start = 0, end = 0;
                EXPECT_EQ(Text()->textAtOffset(offset, boundary, &start, &end), number) << number << offset;
                EXPECT_EQ(start, 0);
                EXPECT_EQ(end, length);
                EXPECT_EQ(Text()->textBeforeOffset(offset, boundary, &start, &end), "");
                EXPECT_EQ(Text()->textAfterOffset(offset, boundary, &start, &end), "");
            }
        }
    }
}

TEST_F(SpinEditAccessibleTest, AnEmptyTextOrAnOffsetOutsideItHasNoPieces) {
    Bound(0, 0, 10);
    int start = 0, end = 0;
    // Offset 3 lies past the end of 10, which has length 2, so even a whole-text boundary gives
    // nothing and start is set to -1.
    EXPECT_EQ(Text()->textAtOffset(3, QAccessible::WordBoundary, &start, &end), "");
    EXPECT_EQ(start, -1);
    EXPECT_EQ(Text()->textAtOffset(-7, QAccessible::CharBoundary, &start, &end), "");
    // The text is emptied through the inner field itself; an empty text then gives no piece for
    // any boundary.
    spin->Field()->setText({});
    EXPECT_EQ(Text()->characterCount(), 0);
    EXPECT_EQ(Text()->textAtOffset(0, QAccessible::WordBoundary, &start, &end), "");
    EXPECT_EQ(Text()->textAtOffset(0, QAccessible::LineBoundary, &start, &end), "");
}

TEST_F(SpinEditAccessibleTest, TheCaretAndTheSelectionMoveAsTheCaretKeysMoveThem) {
    Bound(0, 0, 2024);
    Text()->setCursorPosition(1);
    EXPECT_EQ(spin->Field()->cursorPosition(), 1);
    // Selection 0 spans characters 1 to 3 of 2024, that is 02. Removing it leaves the text
    // untouched and runs no change.
    Text()->setSelection(0, 1, 3);
    int start = 0, end = 0;
    Text()->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 3));
    EXPECT_EQ(spin->Field()->selectedText(), "02");
    Text()->removeSelection(0);
    EXPECT_EQ(Text()->selectionCount(), 0);
    EXPECT_EQ(spin->Text(), "2024");
    EXPECT_TRUE(changes.isEmpty());
}

}  // namespace
