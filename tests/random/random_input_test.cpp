// The main window and the About dialog under tens of thousands of random events. Whatever
// comes, after every event: the date drawn is the date shown, a field that is left holds a
// value of its range, only a held arrow has its repeat timer running, and none steps but
// while the button holds it or on its release, the dialog is up and
// active exactly while its modal loop runs, and the program goes on. The seed is fixed so that
// a run repeats; PELMIRA_RANDOM_SEED picks another, PELMIRA_RANDOM_EVENTS another number of
// events, and PELMIRA_RANDOM_TRACE=1 prints each event as it is sent.
#include <QTimer>

#include <algorithm>
#include <iostream>

#include "main_window_fixture.h"
#include "random_user.h"
#include "repeat_timer.h"
#include "spin_edit_field.h"

namespace {

constexpr std::uint64_t kDefaultSeed = 19971230;
constexpr int kDefaultEvents = 40000;

std::uint64_t Seed() {
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("PELMIRA_RANDOM_SEED").toULongLong(&ok);
    return ok ? seed : kDefaultSeed;
}

int Events() {
    bool ok = false;
    const int events = qEnvironmentVariable("PELMIRA_RANDOM_EVENTS").toInt(&ok);
    return ok && events > 0 ? events : kDefaultEvents;
}

// A field's value read from its text as the program reads it: a whole number with an
// optional sign, or the minimum when the text is none.
int ValueOfText(const QString& text, int minValue) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : minValue;
}

int Clamped(const TSpinEdit& field, int value) {
    if (field.MinValue() == field.MaxValue())
        return value;
    return std::clamp(value, field.MinValue(), field.MaxValue());
}

class TFaults {
public:
    void Expect(bool holds, const QString& what) {
        if (!holds)
            faults_.append(what);
    }
    QStringList List() const { return faults_; }

private:
    QStringList faults_;
};

QString ArrowName(const TSpinButton& arrow) {
    const bool up = arrow.Direction() == TSpinDirection::Up;
    return arrow.parentWidget()->objectName() + (up ? " up arrow" : " down arrow");
}

void CheckTheLoopAndTheWindows(const TRandomUser& user, TFaults& faults) {
    const bool dialogUp = Fapropos->isVisible();
    faults.Expect(!Application->Terminated(), "the application was told to terminate");
    faults.Expect(Form1->isVisible(), "the main window is hidden");
    faults.Expect(user.ModalDepth() == 0 || user.ModalDepth() == 1,
                  QStringLiteral("the events run %1 loops deep").arg(user.ModalDepth()));
    faults.Expect(dialogUp == (user.ModalDepth() == 1),
                  dialogUp ? "the dialog is up outside its modal loop" : "the modal loop runs with the dialog hidden");
    faults.Expect(Form1->isEnabled() == !dialogUp,
                  dialogUp ? "the main window takes input under the dialog" : "the main window stays disabled");
    const QWidget* active = QApplication::activeWindow();
    faults.Expect(active == (dialogUp ? static_cast<QWidget*>(Fapropos) : Form1),
                  QStringLiteral("the active window is %1").arg(active != nullptr ? active->objectName() : "none"));
    const QWidget* popup = QApplication::activePopupWidget();
    faults.Expect(popup == nullptr || qobject_cast<const TSpinEditField*>(popup->parentWidget()) != nullptr,
                  "a popup other than a field's context menu is open");
}

// The change handler's runs under way. The handler lets waiting input be handled before it
// moves the disc; a click on the About button waiting there opens the dialog, and that run
// moves the disc only once the dialog's loop has ended.
class THandlerRuns {
public:
    THandlerRuns() {
        const int handler = Form1->metaObject()->indexOfSlot("Button1Click(QObject*)");
        for (TSpinEdit* field : DateFields()) {
            const int change = field->metaObject()->indexOfSignal("OnChange(QObject*)");
            EXPECT_TRUE(QMetaObject::disconnect(field, change, Form1, handler));
            QObject::connect(field, &TSpinEdit::OnChange, Form1, [this](QObject* sender) {
                ++running_;
                Form1->Button1Click(sender);
                --running_;
            });
        }
    }
    bool AnyUnderWay() const { return running_ > 0; }

private:
    int running_ = 0;
};

void CheckTheDateAndTheDisc(const THandlerRuns& runs, TFaults& faults) {
    const auto fields = DateFields();
    const TDateParts shown = DateOf(fields[0]->Value(), fields[1]->Value(), fields[2]->Value());
    faults.Expect(SelectedDate == shown,
                  QStringLiteral("SelectedDate %1-%2-%3 is not the date shown %4-%5-%6")
                      .arg(SelectedDate.Year).arg(SelectedDate.Month).arg(SelectedDate.Day)
                      .arg(shown.Year).arg(shown.Month).arg(shown.Day));
    const int left = ShadowLeftFor(SelectedDate);
    faults.Expect(Form1->Shape2->Left() == left || runs.AnyUnderWay(),
                  QStringLiteral("Shape2.Left is %1, not %2").arg(Form1->Shape2->Left()).arg(left));
    faults.Expect(Form1->Shape2->geometry() == QRect(Form1->Shape2->Left(), 24, 50, 65),
                  "Shape2 moved other than sideways");
    faults.Expect(Form1->Shape1->geometry() == QRect(70, 24, 50, 65), "Shape1 moved");
}

// Only a field that keeps its window's focus may hold a value out of its range, and only 0,
// the one a Delete can leave.
void CheckTheFields(TFaults& faults) {
    for (const TSpinEdit* field : DateFields()) {
        const QString name = field->objectName();
        const int value = field->Value();
        faults.Expect(value == ValueOfText(field->Text(), field->MinValue()),
                      name + QStringLiteral(" reads \"%1\" as %2").arg(field->Text()).arg(value));
        if (field->MinValue() == field->MaxValue())
            continue;
        const bool focused = Form1->focusWidget() == field->Field();
        const int lowest = focused ? 0 : field->MinValue();
        faults.Expect(value >= lowest && value <= field->MaxValue(),
                      name + QStringLiteral(" holds %1 %2 the focus").arg(value)
                                 .arg(focused ? "with" : "without"));
    }
}

const QWidget* WidgetOwning(const QObject* object) {
    while (object != nullptr && !object->isWidgetType())
        object = object->parent();
    return static_cast<const QWidget*>(object);
}

void CheckTheRepeatTimers(const TRandomUser& user, TFaults& faults) {
    const bool pointerOnHeldArrow = user.PointerOnHeldArrow();
    for (const QWidget* form : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Fapropos)}) {
        for (const QTimer* timer : form->findChildren<QTimer*>()) {
            if (!timer->isActive())
                continue;
            const auto* arrow = qobject_cast<const TSpinButton*>(WidgetOwning(timer));
            faults.Expect(arrow != nullptr && arrow == user.HeldArrow() && pointerOnHeldArrow,
                          QStringLiteral("a timer of %1 runs while it is not held")
                              .arg(arrow != nullptr ? ArrowName(*arrow) : WidgetOwning(timer)->objectName()));
        }
    }
    for (const TSpinEdit* field : DateFields()) {
        for (const TSpinButton* arrow : {field->UpButton(), field->DownButton()}) {
            if (!arrow->IsDown())
                continue;
            const QString name = ArrowName(*arrow);
            faults.Expect(arrow->RepeatTimer()->IsActive(), name + " is held but does not repeat");
            faults.Expect(arrow == user.HeldArrow() && pointerOnHeldArrow, name + " is down but not held");
            faults.Expect(Form1->focusWidget() == field->Field(),
                          name + " is down while its field has no focus");
        }
    }
}

// A disabled window keeps no focus; it gets it back when the dialog closes.
void CheckTheFocus(TFaults& faults) {
    const QWidget* focus = Form1->focusWidget();
    const bool onAControl = focus == Form1->Bpropos || focus == Form1->SpinEdit1->Field()
                            || focus == Form1->SpinEdit2->Field() || focus == Form1->SpinEdit3->Field();
    faults.Expect(onAControl || (focus == nullptr && !Form1->isEnabled()),
                  QStringLiteral("the main window's focus is on %1")
                      .arg(focus != nullptr ? focus->metaObject()->className() : "nothing"));
    if (Fapropos->isVisible())
        faults.Expect(Fapropos->focusWidget() == Fapropos->Button1, "the dialog's focus left its button");
}

void ExpectOneStep(const TStep& step, TFaults& faults) {
    const std::array<QString, 3> texts = FieldTexts();
    const auto fields = DateFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const TSpinEdit& field = *fields[i];
        if (step.Arrow->parentWidget() != &field) {
            const QString broughtIntoRange =
                QString::number(Clamped(field, ValueOfText(step.TextsBefore[i], field.MinValue())));
            const bool mayBeLeft = step.Effect == TEffect::OneStepAfterFocusMove;
            faults.Expect(texts[i] == step.TextsBefore[i] || (mayBeLeft && texts[i] == broughtIntoRange),
                          field.objectName() + " changed with another field's arrow");
            continue;
        }
        const int direction = step.Arrow->Direction() == TSpinDirection::Up ? 1 : -1;
        const int expected = Clamped(field, ValueOfText(step.TextsBefore[i], field.MinValue()) + direction);
        faults.Expect(texts[i] == QString::number(expected),
                      field.objectName() + QStringLiteral(" shows \"%1\" after one step, not %2")
                                               .arg(texts[i]).arg(expected));
    }
}

// What this event in particular must have done; a tick of the real clock meanwhile may have
// stepped a held arrow too, and then only the checks above apply.
void CheckTheEffect(const TStep& step, TFaults& faults) {
    faults.Expect(step.StepsWithNoButtonDown == 0,
                  QStringLiteral("an arrow stepped %1 times with no button down on it").arg(step.StepsWithNoButtonDown));
    if (step.RealTicks > 0)
        return;
    if (step.Effect == TEffect::TextsUnchanged)
        faults.Expect(FieldTexts() == step.TextsBefore, "the event changed a field's text");
    if (step.Effect == TEffect::OneStep || step.Effect == TEffect::OneStepAfterFocusMove)
        ExpectOneStep(step, faults);
    if (step.ArrowHeld) {
        const TRepeatTimer& repeat = *step.Arrow->RepeatTimer();
        faults.Expect(step.Arrow->IsDown(), "a press on the arrow did not hold it");
        faults.Expect(repeat.IsActive() && repeat.Interval() == TRepeatTimer::FirstDelay,
                      "a press on the arrow did not start its repeat");
    }
}

// The program never moves the dialog: each opening shows it where the user left it, at first
// at its designed place.
class TDialogPlace {
public:
    void Check(TFaults& faults) {
        const bool up = Fapropos->isVisible();
        if (up && !wasUp_)
            faults.Expect(Fapropos->pos() == place_, QStringLiteral("the dialog opened at (%1, %2), not where it was left")
                                                        .arg(Fapropos->pos().x()).arg(Fapropos->pos().y()));
        if (up)
            place_ = Fapropos->pos();
        wasUp_ = up;
    }

private:
    QPoint place_{272, 175};
    bool wasUp_ = false;
};

TRandomUser::TCheck ProgramRules(const THandlerRuns& runs) {
    return [&runs, dialogPlace = TDialogPlace()](const TRandomUser& user, const TStep& step) mutable {
        TFaults faults;
        CheckTheLoopAndTheWindows(user, faults);
        CheckTheDateAndTheDisc(runs, faults);
        CheckTheFields(faults);
        CheckTheRepeatTimers(user, faults);
        CheckTheFocus(faults);
        dialogPlace.Check(faults);
        CheckTheEffect(step, faults);
        return faults.List();
    };
}

class RandomInputTest : public MainWindowTest {};

TEST_F(RandomInputTest, NoSequenceOfEventsBreaksTheWindows) {
    const std::uint64_t seed = Seed();
    const int events = Events();
    std::cout << "[ random   ] seed " << seed << ", " << events << " events" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    const THandlerRuns runs;
    TRandomUser user(seed, events, ProgramRules(runs));
    const QString report = user.Run();
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
    std::cout << "[ random   ] " << user.StepsRun() << " events, " << user.DialogOpenings()
              << " openings of the dialog with " << user.EventsInTheDialogsLoop()
              << " events inside its loop, " << user.ArrowSteps() << " steps by the arrows, "
              << user.RealTicks() << " ticks of the real clock, " << Beeps() << " beeps" << std::endl;
    if (!report.isEmpty())
        return;
    EXPECT_EQ(user.StepsRun(), events);
    EXPECT_FALSE(Fapropos->isVisible());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // A long run that never opened the dialog or stepped an arrow would prove little.
    if (events < 1000)
        return;
    EXPECT_GT(user.DialogOpenings(), 0);
    EXPECT_GT(user.EventsInTheDialogsLoop(), 0);
    EXPECT_GT(user.ArrowSteps(), 0);
}

}  // namespace
