// A user who works the program's two windows at random, from a seed: keys of every kind,
// clicks, taps (a press and its release waiting together, handled as one), wheel turns, presses
// held on the spin arrows with repeat ticks, moves off the arrow and back, releases on it and
// off it, drags by the title bars, Space and Enter held down, the fields' context menus. One event per step. Each step runs from a zero timer, so that when an event
// opens the About dialog the steps go on inside its modal loop; after every event the events
// it caused are handled and the caller's check runs. The first fault found ends the run.
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>

class TForm;
class TSpinButton;

// A key with its modifiers, and whether it leaves the fields' texts alone wherever the main
// window's focus is.
struct TKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    bool LeavesTextsAlone;
};

// What one event must do to the three fields' texts (year, month, day), beyond what always holds.
enum class TEffect {
    Any,             // it may move the focus out of a field, which may bring the field into range
    TextsUnchanged,
    OneStep,         // the field of the arrow steps once in the arrow's direction, the others stay
    OneStepAfterFocusMove,  // the same, but the field the focus left may be brought into its range
};

struct TStep {
    int Index = 0;
    QString Event;
    TEffect Effect = TEffect::Any;
    const TSpinButton* Arrow = nullptr;  // OneStep: the arrow that steps; ArrowHeld: the one pressed
    bool ArrowHeld = false;              // a press on an arrow of the enabled main window
    std::array<QString, 3> TextsBefore;
    int RealTicks = 0;                   // repeat ticks of the real clock during the step
    int StepsWithNoButtonDown = 0;       // arrow steps during the step but for the one on a release
};

// The texts of the year, month and day fields.
std::array<QString, 3> FieldTexts();

class TRandomUser : public QObject {
public:
    // The faults found once a step has settled; none when everything holds.
    using TCheck = std::function<QStringList(const TRandomUser&, const TStep&)>;

    TRandomUser(std::uint64_t seed, int steps, TCheck check);

    // Runs every step, or up to the first fault, and leaves no button held and the dialog
    // closed. Returns the report of the fault, empty when there was none.
    QString Run();

    // The arrow the left button went down on and still holds, if any.
    const TSpinButton* HeldArrow() const;
    bool PointerOnHeldArrow() const;
    // 0 in the main loop, 1 inside the About dialog's modal loop.
    int ModalDepth() const;

    int StepsRun() const { return index_; }
    int DialogOpenings() const { return openings_; }
    int EventsInTheDialogsLoop() const { return eventsInTheDialog_; }
    int ArrowSteps() const { return arrowSteps_; }
    int RealTicks() const { return realTicks_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct THeldKey {
        Qt::Key Key;
    };
    struct THold {
        QPointer<QWindow> Window;
        QPoint At;  // where the pointer is, in the window's coordinates
        QPointer<QWidget> PressedOn;
    };

    void Step();
    void Finish();
    void Perform(TStep& step);
    void OnMainWindow(TStep& step);
    void WhileTheDialogIsUp(TStep& step);
    void WhileAMenuIsOpen(TStep& step);
    void WhileHolding(TStep& step);

    void Announce(TStep& step, const QString& event);
    void Key(TStep& step, QWindow* window);
    void SendKey(TStep& step, QWindow* window, const TKey& key);
    void Plan();
    void Press(TStep& step, QWidget* form, const QPoint& at);
    void Release(TStep& step);
    void MoveHeld(TStep& step);
    void Tick(TStep& step);
    void TickAStoppedTimer(TStep& step);
    void Elapse(TStep& step, TSpinButton* arrow);
    void Click(TStep& step, QWidget* form, const QPoint& at, Qt::MouseButton button);
    void Tap(TStep& step, QWidget* form, const QPoint& at);
    void Wheel(TStep& step, const QPoint& at);
    void ArrowStepped(const TSpinButton* arrow);
    void Hover(TStep& step, QWidget* form);
    void PressKey(TStep& step, QWindow* window);
    void ReleaseKey(TStep& step);

    QPoint PointIn(const QWidget* widget);
    QPoint PointElsewhere(const QWidget* form, const QWidget* avoid);
    QPoint PointOnTheTitleBar(const TForm* form);
    TSpinButton* RandomArrow();
    TSpinButton* HeldArrowMutable() const;
    int Below(int bound);
    bool Chance(int percent);

    QString Report(const TStep& step, const QStringList& faults) const;

    std::mt19937_64 random_;
    const std::uint64_t seed_;
    const int steps_;
    const TCheck check_;
    const int baseLoopLevel_;
    const bool trace_;
    QTimer next_;
    QTimer watchdog_;
    std::optional<THold> hold_;
    std::optional<THeldKey> heldKey_;
    std::deque<std::function<void(TStep&)>> plan_;
    std::deque<QString> log_;
    QString report_;
    bool finishing_ = false;
    bool elapsing_ = false;  // a tick the user asked for is under way
    bool elapsed_ = false;   // and it has come; any other tick is the real clock's
    int index_ = 0;
    int indexAtLastWatch_ = 0;
    int idleWatches_ = 0;
    int openings_ = 0;
    int eventsInTheDialog_ = 0;
    int arrowSteps_ = 0;
    int realTicks_ = 0;
    const TSpinButton* releasedArrow_ = nullptr;  // may step once, on the release under way
    int stepsWithNoButtonDown_ = 0;
    QEventLoop* loop_ = nullptr;
};
