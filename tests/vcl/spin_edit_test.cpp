/*
 * Drives a TSpinEdit on an active host window between two plain line edits, sending keys, clicks,
 * wheel turns and synthetic events to its inner field and arrow buttons. Every OnChange appends
 * the text shown at that moment to changedTexts, and the beep hook counts refusals, so each test
 * checks both against the path it expects. Configure runs before the action under test: it sets
 * the editor, the bounds and the value in that order, focuses the field and zeroes both records.
 * Bounds of 0 and 0 stand for an unbounded field that may go below zero and up to the int limits.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "beep.h"
#include "colors.h"
#include "repeat_timer.h"
#include "spin_button.h"
#include "spin_edit.h"
#include "spin_edit_field.h"
#include "widget_testing.h"

using namespace std::chrono_literals;

namespace {

// The int limits, used for the parsing edge cases and for steps that must not wrap around.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// A window that keeps the keys its children leave to it, but for the modifier keys themselves.
class KeyRecordingHost : public QWidget {
public:
    // Each key the host received, as key plus modifiers, in order; an empty list means the field
    // kept every key sent to it.
    QList<QKeyCombination> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Shift, Control, Alt and Meta presses are dropped, so the list holds only the keys of the
        // chords.
        static const QList<int> modifierKeys = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
                                                Qt::Key_Meta};
        if (!modifierKeys.contains(event->key()))
            keys.append(event->keyCombination());
    }
};

class SpinEditTest : public testing::Test {
protected:
    // The children are made in the order before, spin, other, which gives Qt's default Tab chain;
    // the Tab tests rely on that order.
    void SetUp() override {
        SetBeepSound([this] { ++beeps; });
        host.resize(240, 80);
        before = new QLineEdit(&host);
        before->setGeometry(4, 50, 60, 22);
        spin = new TSpinEdit(&host);
        spin->SetBounds(8, 16, 65, 22);
        other = new QLineEdit(&host);
        other->setGeometry(100, 16, 60, 22);
        // The check on sender shows that OnChange names the spin control, not its inner field.
        QObject::connect(spin, &TSpinEdit::OnChange, spin, [this](QObject* sender) {
            EXPECT_EQ(sender, spin);
            changedTexts.append(spin->Text());
        });
        host.show();
        // The window must be active for focus moves and focus-out events to reach the field; the
        // test stops if it never becomes active.
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    // The hook's lambda captures this, so it is cleared before the fixture goes.
    void TearDown() override { SetBeepSound({}); }

    // A field as a layout would set it up: bounds first, then the value; counts start after.
    void Configure(int minValue, int maxValue, int value, bool editorEnabled = false) {
        // The editor flag comes first, then min, then max, then the value, so the value is clamped
        // against the final range. Focus goes in before the records are zeroed, so no set-up
        // change is counted.
        spin->SetEditorEnabled(editorEnabled);
        spin->SetMinValue(minValue);
        spin->SetMaxValue(maxValue);
        spin->SetValue(value);
        spin->setFocus();
        changedTexts.clear();
        beeps = 0;
    }

    int Changes() const { return static_cast<int>(changedTexts.size()); }
    TSpinEditField* Field() const { return spin->Field(); }
    // Keys go to the inner field, as a real key press would, not to the TSpinEdit wrapper.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Field(), key, modifiers);
    }

    KeyRecordingHost host;
    QLineEdit* before = nullptr;
    TSpinEdit* spin = nullptr;
    QLineEdit* other = nullptr;
    QStringList changedTexts;
    int beeps = 0;
};

TEST_F(SpinEditTest, StartsAtZeroWithTheUsualDefaults) {
    EXPECT_EQ(spin->Text(), "0");
    EXPECT_EQ(spin->property("Value").toInt(), 0);
    EXPECT_EQ(spin->property("MinValue").toInt(), 0);
    EXPECT_EQ(spin->property("MaxValue").toInt(), 0);
    EXPECT_EQ(spin->property("Increment").toInt(), 1);
    EXPECT_TRUE(spin->property("EditorEnabled").toBool());
    EXPECT_TRUE(spin->property("TabStop").toBool());
}

// Set by name, Value 40 lands after the bounds 1 to 12 and shows 12, with one change.
TEST_F(SpinEditTest, PropertiesSetByNameAsALayoutDoes) {
    spin->setProperty("EditorEnabled", false);
    spin->setProperty("MinValue", 1);
    spin->setProperty("MaxValue", 12);
    spin->setProperty("Value", 40);
    EXPECT_FALSE(spin->EditorEnabled());
    EXPECT_EQ(spin->Text(), "12");
    EXPECT_EQ(Changes(), 1);
}

TEST_F(SpinEditTest, ValueReadsTheTextOrFallsBackToMinValue) {
    constexpr int kMin = 7;
    // Min and max are both 7, so every unparsable text falls back to 7. Value still reads 12 from
    // "12", which shows that Value parses the text without clamping it. Only plain decimal digits
    // with one optional sign that fit in an int count; a leading space, a lone sign, a non-ASCII
    // character or an overflow give the minimum.
    Configure(kMin, kMin, 0, true);
    const struct {
        QString text;
        int value;
    } cases[] = {
        {"12", 12},          {"-1", -1},          {"+5", 5},
        {"012", 12},         {"", kMin},          {"abc", kMin},
        {"1a", kMin},        {" 12", kMin},       {"-", kMin},
        {"+", kMin},         {"+-1", kMin},       {QString::fromUtf8("\u0663"), kMin},
        {"2147483647", kIntMax},                  {"-2147483648", kIntMin},
        {"2147483648", kMin},                     {"-2147483649", kMin},
        {"99999999999", kMin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Field()->setText(c.text);
        EXPECT_EQ(spin->Value(), c.value);
    }
}

// How the one action of a step case reaches the field: a key, a click on an arrow, or a direct
// SetValue.
enum class Action { KeyUp, KeyDown, ArrowUp, ArrowDown, Assign };

struct StepCase {
    const char* what;
    int minValue, maxValue, start;
    Action action;
    // Read only for Assign; the other actions ignore it.
    int assigned;
    const char* text;
    int changes;
};

class SpinEditStepTest : public SpinEditTest, public testing::WithParamInterface<StepCase> {};

TEST_P(SpinEditStepTest, ClampsEachValueSetAndChangesOnlyWhenTheTextDoes) {
    const StepCase& c = GetParam();
    Configure(c.minValue, c.maxValue, c.start);
    switch (c.action) {
    case Action::KeyUp: Key(Qt::Key_Up); break;
    case Action::KeyDown: Key(Qt::Key_Down); break;
    case Action::ArrowUp: QTest::mouseClick(spin->UpButton(), Qt::LeftButton); break;
    case Action::ArrowDown: QTest::mouseClick(spin->DownButton(), Qt::LeftButton); break;
    case Action::Assign: spin->SetValue(c.assigned); break;
    }
    EXPECT_EQ(spin->Text(), c.text);
    EXPECT_EQ(Changes(), c.changes);
    // No step beeps, not even one stopped at a bound.
    EXPECT_EQ(beeps, 0);
}

// Month and day cases stop at their bounds with no change. Setting 40 on a month already at 12
// clamps to the shown 12 and runs nothing. The unbounded year goes to -1 and to 65536, but at the
// int limits a step changes nothing instead of wrapping around.
INSTANTIATE_TEST_SUITE_P(MonthDayYear, SpinEditStepTest, testing::Values(
    StepCase{"month Up at 12", 1, 12, 12, Action::KeyUp, 0, "12", 0},
    StepCase{"month arrow up at 12", 1, 12, 12, Action::ArrowUp, 0, "12", 0},
    StepCase{"month Down at 1", 1, 12, 1, Action::KeyDown, 0, "1", 0},
    StepCase{"month arrow down at 1", 1, 12, 1, Action::ArrowDown, 0, "1", 0},
    StepCase{"month Up from 5", 1, 12, 5, Action::KeyUp, 0, "6", 1},
    StepCase{"month arrow down from 5", 1, 12, 5, Action::ArrowDown, 0, "4", 1},
    StepCase{"month set 13", 1, 12, 5, Action::Assign, 13, "12", 1},
    StepCase{"month set 0", 1, 12, 5, Action::Assign, 0, "1", 1},
    StepCase{"month set the shown 5", 1, 12, 5, Action::Assign, 5, "5", 0},
    StepCase{"month at 12 set 40", 1, 12, 12, Action::Assign, 40, "12", 0},
    StepCase{"day Up at 31", 1, 31, 31, Action::KeyUp, 0, "31", 0},
    StepCase{"day arrow up at 31", 1, 31, 31, Action::ArrowUp, 0, "31", 0},
    StepCase{"day Down at 1", 1, 31, 1, Action::KeyDown, 0, "1", 0},
    StepCase{"day set 32", 1, 31, 1, Action::Assign, 32, "31", 1},
    StepCase{"year Down at 0", 0, 0, 0, Action::KeyDown, 0, "-1", 1},
    StepCase{"year arrow down at 0", 0, 0, 0, Action::ArrowDown, 0, "-1", 1},
    StepCase{"year Up at 65535", 0, 0, 65535, Action::KeyUp, 0, "65536", 1},
    StepCase{"year arrow up at 65535", 0, 0, 65535, Action::ArrowUp, 0, "65536", 1},
    StepCase{"year set -40000", 0, 0, 0, Action::Assign, -40000, "-40000", 1},
    StepCase{"year Up at the top of int", 0, 0, kIntMax, Action::KeyUp, 0, "2147483647", 0},
    StepCase{"year Down at the bottom of int", 0, 0, kIntMin, Action::KeyDown, 0, "-2147483648", 0}),
    [](const testing::TestParamInfo<StepCase>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so "month Up at
        // 12" becomes month_Up_at_12.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(SpinEditTest, IncrementSetsTheStepAndTheRangeStillHolds) {
    Configure(1, 12, 10);
    // With a step of 5, Up from 10 would give 15 and is clamped to 12. Down then goes from 12 to
    // 7, not to 5, so the step is taken from the clamped value.
    spin->SetIncrement(5);
    Key(Qt::Key_Up);
    EXPECT_EQ(spin->Text(), "12");
    Key(Qt::Key_Down);
    EXPECT_EQ(spin->Text(), "7");
    EXPECT_EQ(Changes(), 2);
}

TEST_F(SpinEditTest, OnChangeRunsInsideTheAssignmentWithTheNewText) {
    Configure(0, 0, 0);
    // The handler sees 2026 already shown, so OnChange fires after the text is set, within the
    // call. Setting 2026 again changes no text and runs nothing.
    spin->SetValue(2026);
    ASSERT_EQ(Changes(), 1);
    EXPECT_EQ(changedTexts.last(), "2026");
    spin->SetValue(2026);
    spin->SetValue(2027);
    EXPECT_EQ(changedTexts, QStringList({"2026", "2027"}));
}

TEST_F(SpinEditTest, TypingBackspaceAndEnterBeepAndChangeNothing) {
    Configure(0, 0, 10);
    Key(Qt::Key_Home);
    // The caret stands after the first character, at position 1, and is checked to stay there
    // after each refused key.
    Key(Qt::Key_Right);
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } refused[] = {
        {"digit", Qt::Key_5, Qt::NoModifier},
        {"keypad digit", Qt::Key_5, Qt::KeypadModifier},
        {"minus", Qt::Key_Minus, Qt::NoModifier},
        {"plus", Qt::Key_Plus, Qt::NoModifier},
        {"letter", Qt::Key_A, Qt::NoModifier},
        {"capital", Qt::Key_A, Qt::ShiftModifier},
        {"space", Qt::Key_Space, Qt::NoModifier},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier},
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    int expectedBeeps = 0;
    for (const auto& k : refused) {
        SCOPED_TRACE(k.what);
        Key(k.key, k.modifiers);
        // Each refused key beeps exactly once.
        EXPECT_EQ(beeps, ++expectedBeeps);
        EXPECT_EQ(spin->Text(), "10");
        EXPECT_EQ(Field()->cursorPosition(), 1);
    }
    EXPECT_EQ(Changes(), 0);
    // Refused keys are consumed by the field; none reaches the host.
    EXPECT_TRUE(host.keys.isEmpty());
}

TEST_F(SpinEditTest, KeysTheFieldDoesNotUseGoToTheForm) {
    Configure(0, 0, 10);
    Key(Qt::Key_A, Qt::AltModifier);
    Key(Qt::Key_Escape);
    Key(Qt::Key_F4, Qt::AltModifier);
    // Alt chords and Escape are left to the host, in the order they were sent, and change nothing.
    EXPECT_EQ(host.keys, QList<QKeyCombination>({Qt::ALT | Qt::Key_A, QKeyCombination(Qt::Key_Escape),
                                                 Qt::ALT | Qt::Key_F4}));
    EXPECT_EQ(spin->Text(), "10");
    EXPECT_EQ(beeps, 0);
}

TEST_F(SpinEditTest, TabAndBacktabPassThroughTheField) {
    before->setFocus();
    Key(Qt::Key_Tab);  // sent to the field, but only the focus chain matters here
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(Field()->hasFocus());
    QTest::keyClick(Field(), Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    QTest::keyClick(other, Qt::Key_Backtab);
    EXPECT_TRUE(Field()->hasFocus());
    QTest::keyClick(Field(), Qt::Key_Backtab);
    EXPECT_TRUE(before->hasFocus());
}

TEST_F(SpinEditTest, WithoutTabStopTabSkipsTheFieldButAnArrowStillFocusesIt) {
    // TabStop false drops the field from the Tab chain, so Tab goes from before to other; a click
    // on an arrow still focuses the field.
    spin->setProperty("TabStop", false);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    EXPECT_TRUE(Field()->hasFocus());
}

// Each road by which text could come in, tried on a field showing "10", all selected, with
// "77" on the clipboard.
struct InsertionRoad {
    const char* what;
    std::function<void(TSpinEditField*)> take;
};

// Both events are sent straight to the field, so the drop arrives even when the enter was refused.
// The field has to refuse each of them on its own.
void SendDrop(TSpinEditField* field) {
    QMimeData mime;
    mime.setText("77");
    const QPoint middle = field->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
}

// A bare commit of 77 with no preedit text, as an input method would deliver finished text.
void SendInputMethodCommit(TSpinEditField* field) {
    QInputMethodEvent commit;
    commit.setCommitString("77");
    QApplication::sendEvent(field, &commit);
}

// Paste, drop and commit would put in 77, while cut would empty the field and fill the clipboard.
// With an editor, each road therefore changes the text away from 10.
const InsertionRoad kInsertionRoads[] = {
    {"Ctrl+V", [](TSpinEditField* f) { QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert", [](TSpinEditField* f) { QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"Ctrl+X", [](TSpinEditField* f) { QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier); }},
    {"Shift+Delete", [](TSpinEditField* f) { QTest::keyClick(f, Qt::Key_Delete, Qt::ShiftModifier); }},
    {"drop", SendDrop},
    {"input method commit", SendInputMethodCommit},
};

class SpinEditRoadTest : public SpinEditTest {
protected:
    void PrepareRoad(bool editorEnabled) {
        Configure(0, 0, 10, editorEnabled);
        // Everything is selected, so any insertion or cut replaces the whole text.
        Field()->selectAll();
        QGuiApplication::clipboard()->setText("77");
    }
};

TEST_F(SpinEditRoadTest, EveryRoadChangesAPlainEditor) {
    for (const auto& road : kInsertionRoads) {
        SCOPED_TRACE(road.what);
        PrepareRoad(true);
        road.take(Field());
        EXPECT_NE(spin->Text(), "10");
    }
}

TEST_F(SpinEditRoadTest, NoRoadChangesAFieldWithoutEditor) {
    for (const auto& road : kInsertionRoads) {
        SCOPED_TRACE(road.what);
        PrepareRoad(false);
        road.take(Field());
        EXPECT_EQ(spin->Text(), "10");
        // The clipboard still holds 77, so the cut roads did not copy either.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "77");
        EXPECT_EQ(Changes(), 0);
        // These roads are refused silently, unlike typed keys, which beep.
        EXPECT_EQ(beeps, 0);
    }
}

TEST_F(SpinEditRoadTest, DropIsRefusedOnEntry) {
    PrepareRoad(false);
    QMimeData mime;
    mime.setText("77");
    QDragEnterEvent enter(Field()->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Field(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

// On X11, where another program holds the primary selection (with_primary_selection.sh gives
// its text): a middle click pastes it into a plain editor, and into this field not at all.
TEST_F(SpinEditRoadTest, MiddleClickDoesNotPasteTheSelection) {
    // The selection's text comes from an environment variable, so the test can compare it with
    // what the field shows.
    const QString held = qEnvironmentVariable("PELMIRA_PRIMARY_SELECTION");
    ASSERT_FALSE(held.isEmpty()) << "run it through with_primary_selection.sh";
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
    ASSERT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), held);
    for (const bool editorEnabled : {true, false}) {
        SCOPED_TRACE(editorEnabled ? "editor" : "no editor");
        Configure(0, 0, 10, editorEnabled);
        QTest::mouseClick(Field(), Qt::MiddleButton, {}, Field()->rect().center());
        // With an editor the held text appears and runs one change; without one the field shows 10
        // as before.
        EXPECT_EQ(spin->Text().contains(held), editorEnabled);
        EXPECT_EQ(Changes(), editorEnabled ? 1 : 0);
    }
}

// Undo and redo are the line edit's own, with or without an editor, by every chord for them.
TEST_F(SpinEditRoadTest, UndoBringsADeletedTextBackAndRedoTakesItAgain) {
    const QKeyCombination undos[] = {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace};
    const QKeyCombination redos[] = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z};
    for (const bool editorEnabled : {true, false}) {
        for (const QKeyCombination undo : undos) {
            for (const QKeyCombination redo : redos) {
                SCOPED_TRACE(QStringLiteral("%1, %2 then %3")
                                 .arg(editorEnabled ? "editor" : "no editor", QKeySequence(undo).toString(),
                                      QKeySequence(redo).toString())
                                 .toStdString());
                // All of 10 is selected, so Delete empties the field, undo brings back 10 and redo
                // empties it again, giving three changes.
                PrepareRoad(editorEnabled);
                Key(Qt::Key_Delete);
                Key(undo.key(), undo.keyboardModifiers());
                EXPECT_EQ(spin->Text(), "10");
                Key(redo.key(), redo.keyboardModifiers());
                EXPECT_EQ(changedTexts, QStringList({"", "10", ""}));
                EXPECT_EQ(beeps, 0);
            }
        }
    }
}

// A value set by the program or a step starts the history afresh: undo brings back only what
// Delete took since, so it never undoes a step nor a value brought into range.
TEST_F(SpinEditRoadTest, UndoReachesNoFurtherBackThanTheLastValueSet) {
    // Home then Delete turns 10 into 0. Up steps to 1, and the undo after it finds nothing, so
    // only 0 and 1 are recorded. A later deletion to empty is undone back to 1. After a focus
    // round trip, undo again finds nothing older, so 1 stays.
    Configure(1, 12, 10);
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Up);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(changedTexts, QStringList({"0", "1"}));
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(changedTexts, QStringList({"0", "1", "", "1"}));
    other->setFocus();
    Field()->setFocus();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(spin->Text(), "1");
}

TEST_F(SpinEditRoadTest, CopyWorksWithoutEditor) {
    // Both copy chords copy the whole selected 10 even without an editor.
    for (const QKeyCombination copy : {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}) {
        PrepareRoad(false);
        Key(copy.key(), copy.keyboardModifiers());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "10");
    }
    EXPECT_EQ(beeps, 0);
}

// The event is sent at the centre of the field; the menu is then looked up as a QMenu child of the
// field, and a missing one gives null.
QMenu* OpenContextMenu(TSpinEditField* field) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
    return field->findChild<QMenu*>();
}

QAction* MenuEntry(QMenu* menu, const QString& label) {
    for (QAction* action : menu->actions()) {
        // The text before a tab is compared, since the part after it shows the shortcut.
        if (action->text().section(QLatin1Char('\t'), 0, 0) == label)
            return action;
    }
    return nullptr;
}

TEST_F(SpinEditRoadTest, ContextMenuOffersOnlyCopyAndSelectAllWithoutEditor) {
    PrepareRoad(false);
    QMenu* menu = OpenContextMenu(Field());
    ASSERT_NE(menu, nullptr);
    for (const char* label : {"Cu&t", "&Paste", "Delete", "&Undo", "&Redo"}) {
        SCOPED_TRACE(label);
        // Labels go through QLineEdit::tr so they match the standard menu in any language. Each
        // disabled entry is also triggered, to show that the text stays 10.
        QAction* entry = MenuEntry(menu, QLineEdit::tr(label));
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->isEnabled());
        entry->trigger();
        EXPECT_EQ(spin->Text(), "10");
    }
    QAction* copy = MenuEntry(menu, QLineEdit::tr("&Copy"));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "10");
    menu->close();
}

TEST_F(SpinEditRoadTest, OpeningTheContextMenuIsNotLeavingTheField) {
    // Delete leaves 0, below the minimum 1. Opening the menu does not clamp it; only the real move
    // to other brings it up to 1.
    Configure(1, 12, 10);
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    QMenu* menu = OpenContextMenu(Field());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(spin->Text(), "0");
    menu->close();
    other->setFocus();
    EXPECT_EQ(spin->Text(), "1");
}

TEST_F(SpinEditRoadTest, ContextMenuOfAPlainEditorCanPaste) {
    PrepareRoad(true);
    QMenu* menu = OpenContextMenu(Field());
    ASSERT_NE(menu, nullptr);
    QAction* paste = MenuEntry(menu, QLineEdit::tr("&Paste"));
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(paste->isEnabled());
    menu->close();
}

enum class Part { Text, UpArrow, DownArrow };

// Angles use Qt's angleDelta units, eighths of a degree, where 120 is one notch. texts lists the
// changes expected, in order.
struct WheelCase {
    const char* what;
    int minValue, maxValue, start, increment;
    Part over;
    std::vector<int> angles;
    QStringList texts;
};

// gtest prints a failing case by its name only.
void PrintTo(const WheelCase& c, std::ostream* out) {
    *out << c.what;
}

class SpinEditWheelTest : public SpinEditTest, public testing::WithParamInterface<WheelCase> {};

// The wheel steps the field as Up and Down do, whichever of its parts the pointer is on.
TEST_P(SpinEditWheelTest, StepsOncePerNotchWithinTheRange) {
    const WheelCase& c = GetParam();
    Configure(c.minValue, c.maxValue, c.start);
    spin->SetIncrement(c.increment);
    // The focus is put elsewhere to show that turning the wheel steps the field without taking the
    // focus.
    other->setFocus();
    QWidget* over = c.over == Part::Text ? static_cast<QWidget*>(Field())
                    : c.over == Part::UpArrow ? static_cast<QWidget*>(spin->UpButton())
                                              : spin->DownButton();
    for (const int angle : c.angles)
        TurnWheel(over, angle);
    EXPECT_EQ(changedTexts, c.texts);
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(other->hasFocus());
}

// Partial turns add up: 40+40+30+10 is 120 and gives 6, then 40+40+40 gives 7. 60-30+60 makes 90,
// short of a notch, so nothing changes. With increment 10, 5 goes to 15, back to 5, then to -5,
// which is clamped to 1.
INSTANTIATE_TEST_SUITE_P(Notches, SpinEditWheelTest, testing::Values(
    WheelCase{"one notch up", 1, 12, 5, 1, Part::Text, {120}, {"6"}},
    WheelCase{"one notch down over the upper arrow", 1, 12, 5, 1, Part::UpArrow, {-120}, {"4"}},
    WheelCase{"two notches at once", 1, 12, 5, 1, Part::DownArrow, {240}, {"6", "7"}},
    WheelCase{"a touchpad's small steps", 1, 12, 5, 1, Part::Text, {40, 40, 30, 10, 40, 40, 40}, {"6", "7"}},
    WheelCase{"less than a notch", 1, 12, 5, 1, Part::Text, {60, -30, 60}, {}},
    WheelCase{"by the increment", 1, 31, 5, 10, Part::Text, {120, -120, -120}, {"15", "5", "1"}},
    WheelCase{"up at the upper bound", 1, 12, 12, 1, Part::Text, {120, 120}, {}},
    WheelCase{"down at the lower bound", 1, 31, 1, 1, Part::DownArrow, {-120}, {}},
    WheelCase{"below zero without bounds", 0, 0, 0, 1, Part::Text, {-120}, {"-1"}}));

TEST_F(SpinEditTest, DeleteAndTheCaretKeysWorkWithoutEditor) {
    Configure(0, 0, 123);
    // Home then Right puts the caret after the 1 of 123, and Shift+Right selects the 2, so Delete
    // leaves 13. Delete at the end has nothing to take and does not beep. Shift+Home selects all,
    // and Delete empties the field.
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Field()->selectedText(), "2");
    Key(Qt::Key_Delete);
    EXPECT_EQ(spin->Text(), "13");
    Key(Qt::Key_End);
    Key(Qt::Key_Delete);
    EXPECT_EQ(spin->Text(), "13");
    Key(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(Field()->selectedText(), "13");
    Key(Qt::Key_Delete);
    EXPECT_EQ(spin->Text(), "");
    EXPECT_EQ(changedTexts, QStringList({"13", ""}));
    EXPECT_EQ(beeps, 0);
}

TEST_F(SpinEditTest, AnEmptiedFieldCountsAsItsMinimumAndStaysEmpty) {
    const struct {
        const char* what;
        int minValue, maxValue, start;
    } fields[] = {{"year", 0, 0, 0}, {"month", 1, 12, 1}, {"day", 1, 31, 1}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.what);
        Configure(f.minValue, f.maxValue, f.start);
        Key(Qt::Key_Home);
        Key(Qt::Key_Delete);
        EXPECT_EQ(spin->Text(), "");
        // An empty text counts as the minimum but is not filled in when the focus leaves, so the
        // deletion is the only change.
        EXPECT_EQ(spin->Value(), f.minValue);
        other->setFocus();
        EXPECT_EQ(spin->Text(), "");
        EXPECT_EQ(Changes(), 1);
    }
}

TEST_F(SpinEditTest, LeavingAFieldOutOfRangeBringsItToTheNearestBound) {
    Configure(1, 12, 10);
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    // Deleting the 1 of 10 leaves 0, which is below the minimum 1 and is shown until the focus
    // leaves. Leaving then raises it to 1.
    EXPECT_EQ(spin->Text(), "0");
    EXPECT_EQ(spin->Value(), 0);
    other->setFocus();
    EXPECT_EQ(changedTexts, QStringList({"0", "1"}));

    Configure(1, 12, 0, true);
    // 99 is put in directly with the editor on; leaving brings it down to the upper bound 12.
    Field()->setText("99");
    changedTexts.clear();
    other->setFocus();
    EXPECT_EQ(changedTexts, QStringList({"12"}));
}

TEST_F(SpinEditTest, LeavingAnUnboundedFieldKeepsItsText) {
    Configure(0, 0, -7);
    other->setFocus();
    EXPECT_EQ(spin->Text(), "-7");
    EXPECT_EQ(Changes(), 0);
}

class SpinEditArrowTest : public SpinEditTest {
protected:
    void SetUp() override {
        SpinEditTest::SetUp();
        // The field is unbounded at 1 and the focus is on other, so a press can show the focus
        // moving into the field.
        Configure(0, 0, 1);
        other->setFocus();
    }
    TSpinButton* Up() const { return spin->UpButton(); }
    TRepeatTimer* Repeat() const { return Up()->RepeatTimer(); }
};

TEST_F(SpinEditArrowTest, PressFocusesTheFieldAndReleaseSteps) {
    // The press alone focuses the field and shows the arrow down, but does not step; the step
    // comes on release.
    QTest::mousePress(Up(), Qt::LeftButton);
    EXPECT_TRUE(Field()->hasFocus());
    EXPECT_TRUE(Up()->IsDown());
    EXPECT_EQ(Changes(), 0);
    QTest::mouseRelease(Up(), Qt::LeftButton);
    EXPECT_EQ(changedTexts, QStringList({"2"}));
    EXPECT_FALSE(Repeat()->IsActive());
}

TEST_F(SpinEditArrowTest, DownArrowStepsDown) {
    QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
    EXPECT_EQ(changedTexts, QStringList({"0"}));
}

TEST_F(SpinEditArrowTest, HeldArrowRepeatsAfterTheFirstDelayThenSteadily) {
    // The press starts the repeat with a 400 ms first delay. Each tick steps once: the first gives
    // 2 and switches to 100 ms, the next two give 3 and 4, and the release steps once more to 5. A
    // tick after the release does nothing.
    QTest::mousePress(Up(), Qt::LeftButton);
    ASSERT_TRUE(Repeat()->IsActive());
    EXPECT_EQ(Repeat()->Interval(), 400ms);
    Repeat()->Elapse();
    EXPECT_EQ(changedTexts, QStringList({"2"}));
    EXPECT_EQ(Repeat()->Interval(), 100ms);
    Repeat()->Elapse();
    Repeat()->Elapse();
    EXPECT_EQ(changedTexts, QStringList({"2", "3", "4"}));
    EXPECT_EQ(Repeat()->Interval(), 100ms);
    QTest::mouseRelease(Up(), Qt::LeftButton);
    EXPECT_EQ(changedTexts, QStringList({"2", "3", "4", "5"}));
    EXPECT_FALSE(Repeat()->IsActive());
    Repeat()->Elapse();
    EXPECT_EQ(Changes(), 4);
}

TEST_F(SpinEditArrowTest, HeldAtABoundTheArrowChangesNothing) {
    // From 11 the first tick reaches 12; the later ticks and the release stop at the bound and
    // record nothing.
    Configure(1, 12, 11);
    QTest::mousePress(Up(), Qt::LeftButton);
    Repeat()->Elapse();
    Repeat()->Elapse();
    QTest::mouseRelease(Up(), Qt::LeftButton);
    EXPECT_EQ(changedTexts, QStringList({"12"}));
}

TEST_F(SpinEditArrowTest, PointerOffTheArrowStopsRepeatAndReleaseThereDoesNotStep) {
    QTest::mousePress(Up(), Qt::LeftButton);
    // Moving off the arrow lifts it and stops the repeat, and a release away from the arrow does
    // not step.
    QTest::mouseMove(Up(), QPoint(-4, -4));
    EXPECT_FALSE(Up()->IsDown());
    EXPECT_FALSE(Repeat()->IsActive());
    QTest::mouseRelease(Up(), Qt::LeftButton, Qt::NoModifier, QPoint(-4, -4));
    EXPECT_EQ(Changes(), 0);
}

TEST_F(SpinEditArrowTest, PointerBackOnTheArrowStartsOverFromTheFirstDelay) {
    // One tick gives 2. Coming back on the arrow restarts the 400 ms delay, and the release steps
    // to 3.
    QTest::mousePress(Up(), Qt::LeftButton);
    Repeat()->Elapse();
    QTest::mouseMove(Up(), QPoint(-4, -4));
    QTest::mouseMove(Up(), Up()->rect().center());
    EXPECT_TRUE(Up()->IsDown());
    EXPECT_EQ(Repeat()->Interval(), 400ms);
    QTest::mouseRelease(Up(), Qt::LeftButton);
    EXPECT_EQ(changedTexts, QStringList({"2", "3"}));
}

// The program's change handler lets waiting input be handled, so a release can arrive inside
// the change that a repeat tick made.
TEST_F(SpinEditArrowTest, AReleaseHandledInsideTheChangeStepsOnceMore) {
    bool released = false;
    // std::exchange returns the old flag, so only the first change, the one from the tick, sends
    // the release; the change the release itself causes returns at once. The release inside the
    // tick's change steps once to 3 and ends the repeat.
    QObject::connect(spin, &TSpinEdit::OnChange, spin, [&] {
        if (std::exchange(released, true))
            return;
        QTest::mouseRelease(Up(), Qt::LeftButton);
    });
    QTest::mousePress(Up(), Qt::LeftButton);
    Repeat()->Elapse();
    EXPECT_EQ(changedTexts, QStringList({"2", "3"}));
    EXPECT_EQ(spin->Text(), "3");
    EXPECT_FALSE(Repeat()->IsActive());
}

// A press on an arrow moves the focus into the field. Where the control the focus leaves runs
// a handler that lets waiting input be handled, as the program's change handler does, the
// release of a quick click is handled inside that move: the click still steps once, on its
// release, and leaves nothing held or repeating.
TEST_F(SpinEditArrowTest, ATapWhoseReleaseComesInsideTheFocusMoveStepsOnceAndHoldsNothing) {
    // Handling pending events just as the focus leaves other stands in for such a handler, so the
    // tap's release arrives while the press is still being handled.
    QObject::connect(qApp, &QApplication::focusChanged, spin, [this](QWidget* old, QWidget*) {
        if (old == other)
            QCoreApplication::processEvents();
    });
    Tap(Up());
    EXPECT_EQ(changedTexts, QStringList({"2"}));
    EXPECT_TRUE(Field()->hasFocus());
    EXPECT_FALSE(Up()->IsDown());
    EXPECT_FALSE(Repeat()->IsActive());
    // Nothing may be left holding the mouse after the tap.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(SpinEditArrowTest, LosingTheHoldStopsTheRepeatWithoutAStep) {
    QWidget grabber(&host);
    grabber.show();
    QWidget elsewhere;
    const auto activate = [](QWidget& window) {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    };
    const struct {
        const char* what;
        std::function<void()> interrupt;
        std::function<void()> restore;
    } interruptions[] = {
        {"disabled", [&] { spin->setEnabled(false); }, [&] { spin->setEnabled(true); }},
        {"arrow disabled", [&] { Up()->setEnabled(false); }, [&] { Up()->setEnabled(true); }},
        {"hidden", [&] { spin->hide(); }, [&] { spin->show(); }},
        {"focus lost", [&] { other->setFocus(); }, [] {}},
        {"window deactivated", [&] { activate(elsewhere); }, [&] { activate(host); }},
        {"mouse taken", [&] { grabber.grabMouse(); Repeat()->Elapse(); },
         [&] { grabber.releaseMouse(); }},
    };
    for (const auto& i : interruptions) {
        SCOPED_TRACE(i.what);
        changedTexts.clear();
        QTest::mousePress(Up(), Qt::LeftButton);
        ASSERT_TRUE(Repeat()->IsActive());
        i.interrupt();
        EXPECT_FALSE(Repeat()->IsActive());
        EXPECT_FALSE(Up()->IsDown());
        // A tick after the interruption, and the release after the state is put back, must both
        // leave the text unchanged.
        Repeat()->Elapse();
        i.restore();
        QTest::mouseRelease(Up(), Qt::LeftButton);
        EXPECT_EQ(Changes(), 0);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    }
}

TEST_F(SpinEditTest, FontOfTheControlDrawsTheText) {
    // The field starts at an 11 pixel font. A height of -13 gives a 13 pixel font, and the colour
    // reaches the Text role of the field's palette.
    EXPECT_EQ(Field()->font().pixelSize(), 11);
    spin->Font()->SetHeight(-13);
    spin->Font()->SetColor(clMaroon);
    EXPECT_EQ(Field()->font().pixelSize(), 13);
    EXPECT_EQ(Field()->palette().color(QPalette::Text), ToQColor(clMaroon));
}

// Rows of black pixels in a box, as widths from top to bottom.
QList<int> BlackRowWidths(const QImage& image, const QRect& box) {
    QList<int> widths;
    // Each row of the box, edges included, counts its pure black pixels; rows with none are
    // skipped, so an upward triangle reads 1, 3, 5.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int width = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            width += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        if (width > 0)
            widths.append(width);
    }
    return widths;
}

TEST_F(SpinEditTest, LooksLikeASunkenWhiteFieldWithRaisedArrows) {
    const QImage image = spin->grab().toImage();
    const int right = spin->Width() - 1, bottom = spin->Height() - 1;
    // Shadow outside and dark shadow inside at the top left, with highlight and face at the bottom
    // right, make a sunken border; the middle of the text area is window colour.
    EXPECT_EQ(image.pixelColor(0, 0), ToQColor(clBtnShadow));
    EXPECT_EQ(image.pixelColor(1, 1), ToQColor(cl3DDkShadow));
    EXPECT_EQ(image.pixelColor(right, bottom), ToQColor(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(right - 1, bottom - 1), ToQColor(clBtnFace));
    EXPECT_EQ(image.pixelColor(35, spin->Height() / 2), ToQColor(clWindow));

    const QRect up = spin->UpButton()->geometry(), down = spin->DownButton()->geometry();
    EXPECT_EQ(up.width(), 15);
    EXPECT_EQ(up.right(), right - 2);
    // The arrows are 15 pixels wide, stacked with no gap and inset 2 pixels from the right and
    // bottom edges.
    EXPECT_EQ(down.top(), up.bottom() + 1);
    EXPECT_EQ(down.bottom(), bottom - 2);
    EXPECT_EQ(image.pixelColor(up.topLeft()), ToQColor(clBtnHighlight));
    // The faces drop one pixel on the top-left and two on the bottom-right, so the raised edges
    // are not counted as arrow pixels.
    const QRect upFace = up.adjusted(1, 1, -2, -2), downFace = down.adjusted(1, 1, -2, -2);
    EXPECT_EQ(BlackRowWidths(image, upFace), QList<int>({1, 3, 5}));
    EXPECT_EQ(BlackRowWidths(image, downFace), QList<int>({5, 3, 1}));
}

}  // namespace

// A field's focus goes also when the field goes with its control, which by then is a spin field
// no more: that brings no value back into range and runs no change.
TEST_F(SpinEditTest, AFocusedFieldGoingWithItsControlRunsNothing) {
    Configure(1, 12, 10);
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    // 0 is out of range and the field has the focus, which is what would clamp it to 1 when the
    // focus leaves.
    ASSERT_EQ(spin->Text(), "0");
    ASSERT_TRUE(Field()->hasFocus());
    changedTexts.clear();
    delete spin;
    // Cleared so the fixture keeps no pointer to the deleted control.
    spin = nullptr;
    EXPECT_EQ(Changes(), 0);
}
