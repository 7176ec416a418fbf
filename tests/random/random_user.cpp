#include "random_user.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <iostream>
#include <utility>

#include "main_window_fixture.h"
#include "repeat_timer.h"
#include "spin_button.h"
#include "spin_edit.h"
#include "spin_edit_field.h"
#include "title_bar_button.h"
#include "window_frame.h"
#include "unit1.h"
#include "unit2.h"

namespace {

constexpr std::size_t kLogLength = 16;
constexpr int kWatchMilliseconds = 1000;
constexpr int kWatchesWithoutAStep = 20;
constexpr int kIconRoom = 24;  // the main window's icon at the left of its title bar opens the system menu

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// The keys that work in a field without an editor: the caret keys, with and without Shift,
// Delete, the steps and the focus moves. Delete is there three times: only a Delete leaves a
// field empty or out of its range.
const TKey kFieldKeys[] = {
    {Qt::Key_Delete, kNone, false},     {Qt::Key_Delete, kNone, false},
    {Qt::Key_Delete, kNone, false},     {Qt::Key_Up, kNone, false},
    {Qt::Key_Down, kNone, false},       {Qt::Key_Left, kNone, true},
    {Qt::Key_Right, kNone, true},       {Qt::Key_Home, kNone, true},
    {Qt::Key_End, kNone, true},         {Qt::Key_Home, kShift, true},
    {Qt::Key_End, kShift, true},        {Qt::Key_Left, kShift, true},
    {Qt::Key_Right, kShift, true},      {Qt::Key_Tab, kNone, false},
    {Qt::Key_Backtab, kShift, false},
};

// The other keys but the printable ones, Alt+letters and Alt+F4, which come apart. No
// Alt+Space: the system menu it opens could end the program with the next Enter.
const TKey kOtherKeys[] = {
    {Qt::Key_Backspace, kNone, true},   {Qt::Key_Return, kNone, true},
    {Qt::Key_Enter, Qt::KeypadModifier, true},
    {Qt::Key_Escape, kNone, true},      {Qt::Key_Space, kNone, true},
    {Qt::Key_V, kCtrl, true},           {Qt::Key_Insert, kShift, true},
    {Qt::Key_X, kCtrl, true},           {Qt::Key_Delete, kShift, true},
    {Qt::Key_C, kCtrl, true},           {Qt::Key_A, kCtrl, true},
    {Qt::Key_Z, kCtrl, false},          {Qt::Key_Y, kCtrl, false},
    {Qt::Key_Z, kCtrl | kShift, false}, {Qt::Key_Insert, kNone, true},
    {Qt::Key_PageUp, kNone, true},      {Qt::Key_PageDown, kNone, true},
    {Qt::Key_Up, kCtrl, true},          {Qt::Key_Down, kAlt, true},
    {Qt::Key_Return, kShift, true},     {Qt::Key_Return, kCtrl, true},
    {Qt::Key_F2, kNone, true},
};

constexpr char kTyped[] = "abcdefghijklmnopqrstuvwxyz0123456789-+.,;:!?/*=()";

QString KeyName(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    return QKeySequence(QKeyCombination(modifiers & ~Qt::KeypadModifier, key)).toString();
}

QString WidgetName(const QWidget* widget) {
    if (widget == nullptr)
        return QStringLiteral("the title bar");
    if (const auto* arrow = qobject_cast<const TSpinButton*>(widget))
        return arrow->parentWidget()->objectName()
               + (arrow->Direction() == TSpinDirection::Up ? " up arrow" : " down arrow");
    if (qobject_cast<const TSpinEditField*>(widget) != nullptr)
        return widget->parentWidget()->objectName() + " text";
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    const auto* form = qobject_cast<const TForm*>(widget->window());
    if (form != nullptr && form->ClientArea() == widget)
        return QStringLiteral("the client area");
    return QString::fromLatin1(widget->metaObject()->className());
}

QString PointName(const QPoint& at) {
    return QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y());
}

QWidget* FormOf(const QWindow* window) {
    return window == Form1->windowHandle() ? static_cast<QWidget*>(Form1) : Fapropos;
}

QString WindowName(const QWindow* window) {
    return window == Form1->windowHandle() ? QStringLiteral("main window") : QStringLiteral("dialog");
}

// Input that reaches the main window may move its focus and so bring a field into range;
// while the dialog is up the main window takes none.
TEffect EffectOnTheMainWindow() {
    return Form1->isEnabled() ? TEffect::Any : TEffect::TextsUnchanged;
}

std::array<TSpinButton*, 6> Arrows() {
    std::array<TSpinButton*, 6> arrows{};
    for (int i = 0; i < 3; ++i) {
        arrows[2 * i] = DateFields()[i]->UpButton();
        arrows[2 * i + 1] = DateFields()[i]->DownButton();
    }
    return arrows;
}

}  // namespace

std::array<QString, 3> FieldTexts() {
    return {Form1->SpinEdit1->Text(), Form1->SpinEdit2->Text(), Form1->SpinEdit3->Text()};
}

TRandomUser::TRandomUser(std::uint64_t seed, int steps, TCheck check)
    : random_(seed),
      seed_(seed),
      steps_(steps),
      check_(std::move(check)),
      baseLoopLevel_(QThread::currentThread()->loopLevel()),
      trace_(!qEnvironmentVariableIsEmpty("PELMIRA_RANDOM_TRACE")) {
    next_.setSingleShot(true);
    connect(&next_, &QTimer::timeout, this, [this] { Step(); });
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        if (index_ != indexAtLastWatch_) {
            indexAtLastWatch_ = index_;
            idleWatches_ = 0;
            return;
        }
        if (++idleWatches_ < kWatchesWithoutAStep || finishing_)
            return;
        if (report_.isEmpty())
            report_ = QStringLiteral("no event could be sent for %1 s after this one:\n").arg(kWatchesWithoutAStep)
                      + (log_.empty() ? QString() : log_.back());
        finishing_ = true;
        if (Fapropos->isVisible())
            Fapropos->Close();
        next_.start(0);
    });
    for (TSpinButton* arrow : Arrows())
        connect(arrow, &TSpinButton::Step, this, [this, arrow] { ArrowStepped(arrow); });
    for (TSpinButton* arrow : Arrows())
        connect(arrow->RepeatTimer(), &TRepeatTimer::Tick, this, [this] {
            if (elapsing_ && !elapsed_)
                elapsed_ = true;
            else
                ++realTicks_;
        });
}

QString TRandomUser::Run() {
    QEventLoop loop;
    loop_ = &loop;
    Fapropos->installEventFilter(this);
    next_.start(0);
    watchdog_.start(kWatchMilliseconds);
    loop.exec();
    watchdog_.stop();
    next_.stop();
    Fapropos->removeEventFilter(this);
    loop_ = nullptr;
    return report_;
}

const TSpinButton* TRandomUser::HeldArrow() const {
    return HeldArrowMutable();
}

TSpinButton* TRandomUser::HeldArrowMutable() const {
    return hold_ ? qobject_cast<TSpinButton*>(hold_->PressedOn.data()) : nullptr;
}

bool TRandomUser::PointerOnHeldArrow() const {
    const TSpinButton* arrow = HeldArrow();
    return arrow != nullptr && hold_->Window == arrow->window()->windowHandle()
           && arrow->rect().contains(arrow->mapFrom(arrow->window(), hold_->At));
}

int TRandomUser::ModalDepth() const {
    return QThread::currentThread()->loopLevel() - baseLoopLevel_ - 1;
}

// The dialog's modal loop starts: the steps go on inside it. When it has ended, the step that
// opened it goes on and sends the next one.
bool TRandomUser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Fapropos && event->type() == QEvent::ShowToParent) {
        ++openings_;
        releasedArrow_ = nullptr;
        plan_.clear();
        next_.start(0);
    } else if (watched == Fapropos && event->type() == QEvent::HideToParent) {
        next_.stop();
    }
    return false;
}

void TRandomUser::Step() {
    // The last event may have opened the dialog, whose loop then asks for one more.
    if (finishing_ || index_ >= steps_) {
        Finish();
        return;
    }
    TStep step;
    step.Index = ++index_;
    if (ModalDepth() == 1)
        ++eventsInTheDialog_;
    step.TextsBefore = FieldTexts();
    const int realTicksBefore = realTicks_;
    const int stepsWithNoButtonDownBefore = stepsWithNoButtonDown_;
    Perform(step);
    // What the event caused, then what that posted in turn.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    step.RealTicks = realTicks_ - realTicksBefore;
    step.StepsWithNoButtonDown = stepsWithNoButtonDown_ - stepsWithNoButtonDownBefore;
    const QStringList faults = check_(*this, step);
    if ((step.Effect == TEffect::OneStep || step.Effect == TEffect::OneStepAfterFocusMove)
        && step.TextsBefore != FieldTexts())
        ++arrowSteps_;
    if (!faults.isEmpty() && report_.isEmpty())
        report_ = Report(step, faults);
    if (!faults.isEmpty() || index_ >= steps_)
        finishing_ = true;
    next_.start(0);
}

// Ends the run with the dialog closed and the mouse button up, somewhere that clicks nothing.
void TRandomUser::Finish() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        QCoreApplication::processEvents();
    }
    if (Fapropos->isVisible()) {
        Fapropos->Close();
        return;
    }
    if (heldKey_) {
        const THeldKey key = *heldKey_;
        heldKey_.reset();
        QTest::keyRelease(Form1->windowHandle(), key.Key);
    }
    if (hold_) {
        const THold hold = *hold_;
        hold_.reset();
        if (!hold.Window.isNull()) {
            const QPoint neutral = Form1->Shape4->mapTo(Form1, Form1->Shape4->rect().center());
            const QPoint at = hold.Window == Form1->windowHandle() ? neutral : QPoint(4, 4);
            QTest::mouseMove(hold.Window, at);
            QTest::mouseRelease(hold.Window, Qt::LeftButton, {}, at);
        }
    }
    QCoreApplication::processEvents();
    loop_->quit();
}

void TRandomUser::Perform(TStep& step) {
    if (heldKey_ && Chance(25)) {
        ReleaseKey(step);
    } else if (!plan_.empty()) {
        const std::function<void(TStep&)> next = plan_.front();
        plan_.pop_front();
        next(step);
    } else if (QApplication::activePopupWidget() != nullptr) {
        WhileAMenuIsOpen(step);
    } else if (hold_) {
        WhileHolding(step);
    } else if (Fapropos->isVisible()) {
        WhileTheDialogIsUp(step);
    } else {
        OnMainWindow(step);
    }
}

void TRandomUser::OnMainWindow(TStep& step) {
    if (Chance(4)) {
        Plan();
        return Perform(step);
    }
    const int roll = Below(100);
    if (roll < 50)
        Key(step, Form1->windowHandle());
    else if (roll < 60)
        Press(step, Form1, PointIn(RandomArrow()));
    else if (roll < 66)
        Tap(step, Form1, PointIn(Chance(85) ? static_cast<QWidget*>(RandomArrow()) : Form1->Bpropos));
    else if (roll < 76)
        Press(step, Form1, PointElsewhere(Form1, nullptr));
    else if (roll < 84)
        Click(step, Form1, PointIn(DateFields()[Below(3)]->Field()), Qt::LeftButton);
    else if (roll < 86)
        Click(step, Form1, PointIn(Form1->Bpropos), Qt::LeftButton);
    else if (roll < 88)
        Click(step, Form1, PointIn(RandomArrow()), Qt::RightButton);
    else if (roll < 90)
        Click(step, Form1, PointElsewhere(Form1, nullptr), Qt::MiddleButton);
    else if (roll < 91)
        Press(step, Form1, PointOnTheTitleBar(Form1));
    else if (roll < 92 && !heldKey_)
        PressKey(step, Form1->windowHandle());
    else if (roll < 93)
        Click(step, Form1, PointIn(DateFields()[Below(3)]->Field()), Qt::RightButton);
    else if (roll < 94)
        TickAStoppedTimer(step);
    else if (roll < 96)
        Wheel(step, Chance(60) ? PointIn(DateFields()[Below(3)]) : PointElsewhere(Form1, nullptr));
    else
        Hover(step, Form1);
}

void TRandomUser::WhileTheDialogIsUp(TStep& step) {
    const int roll = Below(100);
    if (roll < 45)
        Key(step, Fapropos->windowHandle());
    else if (roll < 55)
        Key(step, Form1->windowHandle());
    else if (roll < 59)
        Click(step, Fapropos, PointIn(Fapropos->Button1), Qt::LeftButton);
    else if (roll < 62)
        Tap(step, Fapropos, PointIn(Fapropos->Button1));
    else if (roll < 70)
        Press(step, Fapropos, Chance(50) ? PointIn(Fapropos->Button1) : PointElsewhere(Fapropos, nullptr));
    else if (roll < 76)
        Click(step, Fapropos, PointElsewhere(Fapropos, Fapropos->Button1), Qt::LeftButton);
    else if (roll < 82)
        Click(step, Form1, PointElsewhere(Form1, nullptr), Qt::LeftButton);
    else if (roll < 88)
        Press(step, Form1, PointIn(RandomArrow()));
    else if (roll < 92)
        TickAStoppedTimer(step);
    else if (roll < 95)
        Press(step, Fapropos, PointOnTheTitleBar(Fapropos));
    else if (roll < 97 && !heldKey_)
        PressKey(step, Fapropos->windowHandle());
    else
        Hover(step, Chance(50) ? static_cast<QWidget*>(Form1) : Fapropos);
}

// The context menu of a field is up: keys go to it, a click picks one of its entries or lands
// elsewhere and closes it.
void TRandomUser::WhileAMenuIsOpen(TStep& step) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const int roll = Below(100);
    if (menu != nullptr && roll < 25) {
        const QList<QAction*> actions = menu->actions();
        QAction* action = actions.at(Below(static_cast<int>(actions.size())));
        const QPoint at = menu->actionGeometry(action).center();
        Announce(step, QStringLiteral("click on \"%1\" in the menu").arg(action->text()));
        step.Effect = TEffect::TextsUnchanged;
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, at);
    } else if (roll < 45) {
        Click(step, Form1, PointElsewhere(Form1, nullptr), Qt::LeftButton);
    } else {
        const TKey keys[] = {{Qt::Key_Escape, kNone, true}, {Qt::Key_Down, kNone, true},
                             {Qt::Key_Up, kNone, true},     {Qt::Key_Return, kNone, true},
                             {Qt::Key_A, kNone, true},      {Qt::Key_C, kNone, true}};
        SendKey(step, Form1->windowHandle(), keys[Below(static_cast<int>(std::size(keys)))]);
        step.Effect = TEffect::TextsUnchanged;
    }
}

void TRandomUser::WhileHolding(TStep& step) {
    const int roll = Below(100);
    if (roll < 35)
        Tick(step);
    else if (roll < 50)
        MoveHeld(step);
    else if (roll < 70)
        Release(step);
    else if (Fapropos->isVisible() && Chance(75))
        Key(step, Fapropos->windowHandle());
    else
        Key(step, Form1->windowHandle());
}

void TRandomUser::Announce(TStep& step, const QString& event) {
    step.Event = event;
    log_.push_back(QStringLiteral("#%1 %2").arg(step.Index).arg(event));
    if (log_.size() > kLogLength)
        log_.pop_front();
    if (trace_)
        std::cerr << log_.back().toStdString() << std::endl;
}

void TRandomUser::Key(TStep& step, QWindow* window) {
    const bool toTheMainWindow = window == Form1->windowHandle();
    const int roll = Below(100);
    if (roll < 20) {
        const char typed = kTyped[Below(static_cast<int>(sizeof kTyped) - 1)];
        Announce(step, QStringLiteral("type '%1' on the ").arg(QLatin1Char(typed)) + WindowName(window));
        step.Effect = TEffect::TextsUnchanged;
        QTest::keyClick(window, typed);
    } else if (roll < 26) {
        SendKey(step, window, {static_cast<Qt::Key>(Qt::Key_A + Below(26)), kShift, true});
    } else if (roll < 36) {
        // The two accelerators, Alt+A and Alt+O, half of the time.
        const int pick = Below(4);
        const auto any = static_cast<Qt::Key>(Qt::Key_A + Below(26));
        const auto letter = pick == 0 ? Qt::Key_A : pick == 1 ? Qt::Key_O : any;
        SendKey(step, window, {letter, kAlt, false});
    } else if (roll < 39 && (!toTheMainWindow || !Form1->isEnabled())) {
        // On the dialog it closes it; on the main window only while the dialog keeps it disabled.
        SendKey(step, window, {Qt::Key_F4, kAlt, true});
    } else if (roll < 80) {
        SendKey(step, window, kFieldKeys[Below(static_cast<int>(std::size(kFieldKeys)))]);
    } else {
        SendKey(step, window, kOtherKeys[Below(static_cast<int>(std::size(kOtherKeys)))]);
    }
}

void TRandomUser::SendKey(TStep& step, QWindow* window, const TKey& key) {
    Announce(step, KeyName(key.Key, key.Modifiers) + QStringLiteral(" on the ") + WindowName(window));
    const bool reachesTheMainWindow = window == Form1->windowHandle() && Form1->isEnabled();
    step.Effect = key.LeavesTextsAlone || !reachesTheMainWindow ? TEffect::TextsUnchanged : TEffect::Any;
    QTest::keyClick(window, key.Key, key.Modifiers);
}

// A few events in a row that reach what single random events seldom do: a Delete in front of
// a digit, which may leave a 0 or an empty field, and often Tab or Shift+Tab then, or a tap
// that takes the focus away (a clamp waiting for the tap's press), or an arrow held for many
// repeat ticks.
void TRandomUser::Plan() {
    const auto key = [this](const TKey& key) {
        plan_.push_back([this, key](TStep& step) { SendKey(step, Form1->windowHandle(), key); });
    };
    if (Chance(50)) {
        TSpinEdit* field = DateFields()[Below(3)];
        plan_.push_back([this, field](TStep& step) {
            Click(step, Form1, PointIn(field->Field()), Qt::LeftButton);
        });
        // Most often to a round value first, where a Delete in front leaves a 0 out of range.
        if (field->MinValue() != field->MaxValue() && Chance(60)) {
            const int round = 10 * (1 + Below(field->MaxValue() / 10));
            const int steps = round - field->Value();
            for (int i = 0; i < std::abs(steps); ++i)
                key({steps > 0 ? Qt::Key_Up : Qt::Key_Down, kNone, false});
        }
        key({Qt::Key_Home, kNone, true});
        for (int right = Below(3); right > 0; --right)
            key({Qt::Key_Right, kNone, true});
        key({Qt::Key_Delete, kNone, false});
        const int then = Below(100);
        if (then < 30)
            key(Chance(50) ? TKey{Qt::Key_Tab, kNone, false} : TKey{Qt::Key_Backtab, kShift, false});
        else if (then < 70)
            plan_.push_back([this](TStep& step) {
                Tap(step, Form1, PointIn(Chance(85) ? static_cast<QWidget*>(RandomArrow()) : Form1->Bpropos));
            });
        return;
    }
    plan_.push_back([this](TStep& step) { Press(step, Form1, PointIn(RandomArrow())); });
    for (int ticks = 5 + Below(30); ticks > 0; --ticks)
        plan_.push_back([this](TStep& step) { Tick(step); });
    plan_.push_back([this](TStep& step) { Release(step); });
}

void TRandomUser::Press(TStep& step, QWidget* form, const QPoint& at) {
    QWidget* target = form->childAt(at);
    auto* arrow = qobject_cast<TSpinButton*>(target);
    Announce(step, QStringLiteral("press on %1 at %2 of the %3")
                       .arg(WidgetName(target), PointName(at), WindowName(form->windowHandle())));
    step.Effect = EffectOnTheMainWindow();
    if (arrow != nullptr && Form1->isEnabled()) {
        step.ArrowHeld = true;
        step.Arrow = arrow;
    }
    hold_ = THold{form->windowHandle(), at, target};
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, at);
}

void TRandomUser::Release(TStep& step) {
    if (!hold_)
        return Hover(step, Form1);
    const THold hold = *hold_;
    TSpinButton* arrow = HeldArrowMutable();
    Announce(step, QStringLiteral("release %1 at %2 of the %3")
                       .arg(WidgetName(hold.PressedOn), PointName(hold.At), WindowName(hold.Window)));
    step.Arrow = arrow;
    if (!Form1->isEnabled())
        step.Effect = TEffect::TextsUnchanged;
    else if (arrow != nullptr)
        step.Effect = arrow->IsDown() ? TEffect::OneStep : TEffect::TextsUnchanged;
    else if (qobject_cast<TSpinEditField*>(hold.PressedOn.data()) != nullptr)
        step.Effect = TEffect::TextsUnchanged;
    else
        step.Effect = TEffect::Any;
    // A release on the About button opens the dialog, and the steps inside it hold nothing.
    hold_.reset();
    releasedArrow_ = arrow;
    if (!hold.Window.isNull())
        QTest::mouseRelease(hold.Window, Qt::LeftButton, {}, hold.At);
    releasedArrow_ = nullptr;
}

void TRandomUser::MoveHeld(TStep& step) {
    THold& hold = *hold_;
    const QWidget* form = FormOf(hold.Window);
    const bool onto = !hold.PressedOn.isNull() && Chance(50);
    hold.At = onto ? PointIn(hold.PressedOn) : PointElsewhere(form, hold.PressedOn);
    Announce(step, QStringLiteral("move the held pointer %1 %2 to %3")
                       .arg(onto ? "onto" : "off", WidgetName(hold.PressedOn), PointName(hold.At)));
    step.Effect = TEffect::TextsUnchanged;
    if (!hold.Window.isNull())
        QTest::mouseMove(hold.Window, hold.At);
}

void TRandomUser::Tick(TStep& step) {
    TSpinButton* arrow = HeldArrowMutable();
    if (arrow == nullptr)
        arrow = RandomArrow();
    Elapse(step, arrow);
}

void TRandomUser::TickAStoppedTimer(TStep& step) {
    Elapse(step, RandomArrow());
}

// A tick of the arrow's repeat timer, as if its clock had come round.
void TRandomUser::Elapse(TStep& step, TSpinButton* arrow) {
    const bool down = arrow->IsDown();
    Announce(step, QStringLiteral("repeat tick of the %1 %2")
                       .arg(down ? "pressed" : "idle", WidgetName(arrow)));
    step.Arrow = arrow;
    step.Effect = down ? TEffect::OneStep : TEffect::TextsUnchanged;
    elapsing_ = true;
    elapsed_ = false;
    arrow->RepeatTimer()->Elapse();
    elapsing_ = false;
}

void TRandomUser::Click(TStep& step, QWidget* form, const QPoint& at, Qt::MouseButton button) {
    const char* name = button == Qt::LeftButton    ? "click"
                       : button == Qt::RightButton ? "right click"
                                                   : "middle click";
    Announce(step, QStringLiteral("%1 on %2 at %3 of the %4")
                       .arg(name, WidgetName(form->childAt(at)), PointName(at), WindowName(form->windowHandle())));
    step.Effect = EffectOnTheMainWindow();
    QTest::mouseClick(form->windowHandle(), button, {}, at);
}

// A press and its release queued together: the release waits while the press is handled, and
// whatever the press runs, such as the change of a field the focus leaves, may handle it.
void TRandomUser::Tap(TStep& step, QWidget* form, const QPoint& at) {
    QWidget* target = form->childAt(at);
    auto* arrow = qobject_cast<TSpinButton*>(target);
    Announce(step, QStringLiteral("tap on %1 at %2 of the %3")
                       .arg(WidgetName(target), PointName(at), WindowName(form->windowHandle())));
    step.Effect = EffectOnTheMainWindow();
    if (arrow != nullptr && Form1->isEnabled()) {
        step.Effect = TEffect::OneStepAfterFocusMove;
        step.Arrow = arrow;
    }
    releasedArrow_ = arrow;
    ::Tap(form->windowHandle(), at);
    releasedArrow_ = nullptr;
    // Time passes after the tap: the arrow's repeat timer comes round, if it runs.
    if (arrow != nullptr)
        plan_.push_front([this, arrow](TStep& next) { Elapse(next, arrow); });
}

// An arrow steps while the left button holds it, and once more on its release; any other step
// is one that no button is down for.
void TRandomUser::ArrowStepped(const TSpinButton* arrow) {
    if (arrow == HeldArrow())
        return;
    if (arrow == releasedArrow_) {
        releasedArrow_ = nullptr;
        return;
    }
    ++stepsWithNoButtonDown_;
}

// A turn of the wheel, a notch or a touchpad's part of one, up or down.
void TRandomUser::Wheel(TStep& step, const QPoint& at) {
    const int angles[] = {120, -120, 240, -240, 40, -40, 15};
    const int angle = angles[Below(static_cast<int>(std::size(angles)))];
    QWidget* under = Form1->childAt(at);
    Announce(step, QStringLiteral("turn the wheel by %1 over %2 at %3 of the main window")
                       .arg(angle).arg(WidgetName(under), PointName(at)));
    const bool overAField = under != nullptr && (qobject_cast<TSpinEdit*>(under) != nullptr
                                                 || qobject_cast<TSpinEdit*>(under->parentWidget()) != nullptr);
    step.Effect = overAField ? TEffect::Any : TEffect::TextsUnchanged;
    TurnWheel(Form1, at, angle);
}

void TRandomUser::Hover(TStep& step, QWidget* form) {
    const QPoint at = PointElsewhere(form, nullptr);
    Announce(step, QStringLiteral("move the pointer over %1 at %2 of the %3")
                       .arg(WidgetName(form->childAt(at)), PointName(at), WindowName(form->windowHandle())));
    step.Effect = TEffect::TextsUnchanged;
    QTest::mouseMove(form->windowHandle(), at);
}

// Space or Enter held down while other events come, then let go on whichever window has the
// keyboard then: Enter opens or closes the dialog as it goes down, Space as it comes up.
void TRandomUser::PressKey(TStep& step, QWindow* window) {
    const Qt::Key key = Chance(50) ? Qt::Key_Space : Qt::Key_Return;
    Announce(step, KeyName(key, kNone) + QStringLiteral(" goes down on the ") + WindowName(window));
    step.Effect = TEffect::TextsUnchanged;
    heldKey_ = THeldKey{key};
    QTest::keyPress(window, key);
}

void TRandomUser::ReleaseKey(TStep& step) {
    const THeldKey key = *heldKey_;
    QWindow* window = Fapropos->isVisible() ? Fapropos->windowHandle() : Form1->windowHandle();
    Announce(step, KeyName(key.Key, kNone) + QStringLiteral(" comes up on the ") + WindowName(window));
    step.Effect = TEffect::TextsUnchanged;
    heldKey_.reset();
    QTest::keyRelease(window, key.Key);
}

// A point of the form's title bar off its icon and its buttons, where a press drags the window.
QPoint TRandomUser::PointOnTheTitleBar(const TForm* form) {
    const QRect bar = form->Frame().TitleBarRect();
    int right = bar.right();
    for (const TTitleBarButton* button : form->findChildren<TTitleBarButton*>())
        if (button->isVisible())
            right = std::min(right, button->mapTo(form, QPoint()).x() - 2);
    const int left = bar.left() + kIconRoom;
    return QPoint(left + Below(right - left), bar.top() + Below(bar.height()));
}

// A point inside widget, in its window's coordinates.
QPoint TRandomUser::PointIn(const QWidget* widget) {
    const QPoint inside(Below(widget->width()), Below(widget->height()));
    return widget->mapTo(widget->window(), inside);
}

// A point of the form's client area, off avoid when it is given; never on the title bar, whose
// buttons would close or minimise the window.
QPoint TRandomUser::PointElsewhere(const QWidget* form, const QWidget* avoid) {
    const QWidget* client = static_cast<const TForm*>(form)->ClientArea();
    QPoint at = PointIn(client);
    for (int attempt = 0; avoid != nullptr && attempt < 20; ++attempt) {
        if (!avoid->rect().contains(avoid->mapFrom(form, at)))
            break;
        at = PointIn(client);
    }
    return at;
}

TSpinButton* TRandomUser::RandomArrow() {
    return Arrows()[Below(6)];
}

int TRandomUser::Below(int bound) {
    return static_cast<int>(random_() % static_cast<std::uint64_t>(bound));
}

bool TRandomUser::Chance(int percent) {
    return Below(100) < percent;
}

QString TRandomUser::Report(const TStep& step, const QStringList& faults) const {
    QString report = QStringLiteral("seed %1 (PELMIRA_RANDOM_SEED=%1 repeats it), event #%2: %3\n")
                         .arg(seed_).arg(step.Index).arg(step.Event);
    for (const QString& fault : faults)
        report += QStringLiteral("  fault: ") + fault + '\n';
    report += QStringLiteral("  texts before: \"%1\" \"%2\" \"%3\", after: \"%4\" \"%5\" \"%6\"; "
                             "SelectedDate %7-%8-%9; Shape2.Left %10; focus on %11; dialog %12\n")
                  .arg(step.TextsBefore[0], step.TextsBefore[1], step.TextsBefore[2])
                  .arg(Form1->SpinEdit1->Text(), Form1->SpinEdit2->Text(), Form1->SpinEdit3->Text())
                  .arg(SelectedDate.Year).arg(SelectedDate.Month).arg(SelectedDate.Day)
                  .arg(Form1->Shape2->Left())
                  .arg(WidgetName(QApplication::focusWidget()))
                  .arg(Fapropos->isVisible() ? "up" : "hidden");
    report += QStringLiteral("  last events:\n");
    for (const QString& line : log_)
        report += QStringLiteral("    ") + line + '\n';
    return report;
}
