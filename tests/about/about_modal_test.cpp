/*
 * Runs the About dialog modally and checks three things. The main window Form1 must keep
 * repainting while it ignores input, terminating the application must end the run with cancel, and
 * the dialog must reopen where it was dragged. OpenWithTheAboutButtonWhile and ShowAboutWhile run
 * a callback while the dialog is up, and each callback here ends the run itself, by a key, a close
 * or Terminate. MainWindowState snapshots the selected date, the three spin values, Shape2's left
 * edge and the window position, so comparing before and after catches any effect the input had.
 */
#include <QPaintEvent>

#include "spin_button.h"
#include "spin_edit_field.h"

#include "about_fixture.h"
#include "window_frame.h"

namespace {

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    // The counter is parented to the watched widget, so it is deleted with it unless deleted
    // first.
    explicit TPaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Count;
        // Returning false lets the paint reach the widget; the filter only counts.
        return false;
    }
};

struct TMainWindowState {
    TDateParts Date;
    int Year, Month, Day, ShadowLeft;
    QPoint Position;

    // TDateParts is compared field by field, by its Day, Month and Year.
    bool operator==(const TMainWindowState& other) const {
        return Date.Day == other.Date.Day && Date.Month == other.Date.Month && Date.Year == other.Date.Year &&
               Year == other.Year && Month == other.Month && Day == other.Day && ShadowLeft == other.ShadowLeft &&
               Position == other.Position;
    }
};

// SpinEdit1, SpinEdit2 and SpinEdit3 fill Year, Month and Day in field order.
TMainWindowState MainWindowState() {
    return {SelectedDate, Form1->SpinEdit1->Value(), Form1->SpinEdit2->Value(), Form1->SpinEdit3->Value(),
            Form1->Shape2->Left(), Form1->pos()};
}

// The main window keeps its look while the dialog is up: all but the About button, which
// has lost the focus to the dialog, is drawn as before, and its caption is not greyed.
void ExpectTheSameLook(const QImage& whileUp, const QImage& before) {
    // Every pixel outside the About button's rectangle must match exactly. Inside a 6-pixel inset,
    // which leaves out the button's frame, there must be some black caption pixel and no pixel in
    // the disabled grey.
    const QRect about = Form1->Bpropos->geometry();
    int differences = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (!about.contains(x, y) && whileUp.pixel(x, y) != before.pixel(x, y))
                ++differences;
    EXPECT_EQ(differences, 0);
    const QColor ink(0, 0, 0);
    const QColor grey(128, 128, 128);
    bool inked = false;
    bool greyed = false;
    const QRect caption = about.adjusted(6, 6, -6, -6);
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x) {
            inked = inked || whileUp.pixelColor(x, y) == ink;
            greyed = greyed || whileUp.pixelColor(x, y) == grey;
        }
    EXPECT_TRUE(inked);
    EXPECT_FALSE(greyed);
}

// What a user might do on the main window, all delivered to its window as a user's input is.
void TryEverythingOnTheMainWindow() {
    // Each event goes to the main window's QWindow, the way window-system input arrives, with
    // button points mapped into Form1's coordinates. The events cover keys that would activate,
    // close or move focus, clicks on the spin controls, a right click on the title bar and a 40,40
    // drag of it.
    QWindow* main = Form1->windowHandle();
    QTest::mouseClick(main, Qt::LeftButton, {}, Form1->Bpropos->mapTo(Form1, Form1->Bpropos->rect().center()));
    QTest::keyClick(main, Qt::Key_Return);
    QTest::keyClick(main, Qt::Key_Space);
    QTest::keyClick(main, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(main, Qt::Key_Tab);
    QTest::keyClick(main, Qt::Key_Up);
    QTest::keyClick(main, Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(main, Qt::Key_Space, Qt::AltModifier);
    QTest::mouseClick(main, Qt::LeftButton, {}, Form1->SpinEdit2->UpButton()->mapTo(Form1, QPoint(4, 4)));
    QTest::mouseClick(main, Qt::LeftButton, {}, Form1->SpinEdit1->Field()->mapTo(Form1, QPoint(4, 4)));
    QTest::keyClick(main, Qt::Key_Down);
    QTest::mouseClick(main, Qt::RightButton, {}, Form1->Frame().TitleBarRect().center());
    const QPoint grip = Form1->Frame().TitleBarRect().topLeft() + QPoint(60, 8);
    QTest::mousePress(main, Qt::LeftButton, {}, grip);
    QTest::mouseMove(main, grip + QPoint(40, 40));
    QTest::mouseRelease(main, Qt::LeftButton, {}, grip + QPoint(40, 40));
    Form1->close();  // the window system's close request, as a window manager's close box sends
    // Delivers whatever these events queued before the caller reads the state.
    QCoreApplication::processEvents();
}

// While the dialog is up, Form1 must be disabled, repaint when asked, look as before and ignore
// all the input. Activating Form1 must hand activation back to the dialog, with Button1 focused,
// no result set and no popup open, after which Return ends the run. Afterwards Form1 is enabled
// and active again, with focus on the About button, no termination and no beep, and Alt+F4 now
// terminates.
TEST_F(AboutTest, WhileUpTheMainWindowRepaintsButTakesNoInput) {
    const TMainWindowState before = MainWindowState();
    const QImage mainClientBefore = GrabbedImage(*Form1->ClientArea());
    bool mainDisabled = false;
    bool repainted = false;
    bool unchanged = false;
    bool dialogStillUp = false;
    QImage mainClientWhileUp;
    const bool opened = OpenWithTheAboutButtonWhile([&] {
        mainDisabled = !Form1->isEnabled();
        auto* paints = new TPaintCounter(Form1);
        Form1->update();
        // WaitFor polls until a paint is counted, so update(), which only schedules a repaint, has
        // time to be delivered.
        repainted = WaitFor([paints] { return paints->Count > 0; });
        // Deleting the counter removes its filter before the grab and the input that follow.
        delete paints;
        mainClientWhileUp = GrabbedImage(*Form1->ClientArea());
        TryEverythingOnTheMainWindow();
        unchanged = MainWindowState() == before && Form1->isVisible();
        // A window system that activates a window on a click into it.
        Form1->activateWindow();
        dialogStillUp = WaitFor([] { return Fapropos->isActiveWindow(); }) && Fapropos->isVisible() &&
                        Fapropos->ModalResult() == mrNone && Fapropos->focusWidget() == Fapropos->Button1 &&
                        QApplication::activePopupWidget() == nullptr;
        QTest::keyClick(DialogWindow(), Qt::Key_Return);
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(mainDisabled);
    EXPECT_TRUE(repainted);
    ExpectTheSameLook(mainClientWhileUp, mainClientBefore);
    EXPECT_TRUE(unchanged);
    EXPECT_TRUE(dialogStillUp);
    EXPECT_FALSE(Fapropos->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(WaitFor([] { return Form1->isActiveWindow(); }));
    EXPECT_EQ(Form1->focusWidget(), Form1->Bpropos);
    EXPECT_FALSE(App().Terminated());
    EXPECT_EQ(Beeps(), 0);
    // The main window takes input again: Alt+F4 on it now ends the program.
    QTest::keyClick(MainWindow(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(App().Terminated());
}

// The callback only terminates. The call must still return true, reaching the next line proves it
// came back, and the dialog must be hidden and Form1 enabled again.
TEST_F(AboutTest, TerminatingWhileUpEndsTheWaitAtOnceWithCancel) {
    bool returnedToTheButton = false;
    const bool opened = OpenWithTheAboutButtonWhile([&] { App().Terminate(); });
    returnedToTheButton = true;
    EXPECT_TRUE(opened);
    EXPECT_TRUE(returnedToTheButton);
    EXPECT_FALSE(Fapropos->isVisible());
    EXPECT_TRUE(App().Terminated());
    EXPECT_TRUE(Form1->isEnabled());
}

// ShowAboutWhile must report mrCancel when the application is terminated during the run.
TEST_F(AboutTest, TerminatingWhileUpMakesShowModalReturnCancel) {
    EXPECT_EQ(ShowAboutWhile([&] { App().Terminate(); }), mrCancel);
    EXPECT_FALSE(Fapropos->isVisible());
}

// The first opening is at the stored 272,175 even though Form1 was moved to 420,330. Dragging the
// title bar by -100,60 moves the dialog to 172,235, and Space on the focused button closes it.
// Openings 2 and 3 close with Alt+O, the accelerator of the "&Ok" caption. Each must reopen at
// 172,235 with an image equal to the first.
TEST_F(AboutTest, OpensAtItsOwnPlaceThenWhereTheUserLeftItWithTheSameContents) {
    Form1->move(420, 330);
    QPoint firstPosition;
    QImage firstLook;
    QPoint draggedTo;
    EXPECT_TRUE(OpenWithTheAboutButtonWhile([&] {
        firstPosition = Fapropos->pos();
        firstLook = GrabbedImage(*Fapropos);
        const QPoint grip = Fapropos->Frame().TitleBarRect().topLeft() + QPoint(150, 8);
        QTest::mousePress(DialogWindow(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(DialogWindow(), grip + QPoint(-100, 60));
        // The window has followed the pointer, which is over the grip again.
        QTest::mouseRelease(DialogWindow(), Qt::LeftButton, {}, grip);
        draggedTo = Fapropos->pos();
        QTest::keyClick(DialogWindow(), Qt::Key_Space);
    }));
    EXPECT_EQ(firstPosition, QPoint(272, 175));
    EXPECT_EQ(draggedTo, QPoint(172, 235));
    EXPECT_EQ(Form1->pos(), QPoint(420, 330));
    for (int opening = 2; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        QPoint position;
        QImage look;
        EXPECT_TRUE(OpenWithTheAboutButtonWhile([&] {
            position = Fapropos->pos();
            look = GrabbedImage(*Fapropos);
            QTest::keyClick(DialogWindow(), Qt::Key_O, Qt::AltModifier);
        }));
        EXPECT_EQ(position, QPoint(172, 235));
        EXPECT_EQ(look, firstLook);
    }
}

}  // namespace
