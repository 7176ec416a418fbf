// The program's own start-up, step for step as its entry runs it, with the main window told
// to quit after its first frame: timed as a whole process beside minimal-window.
#include "application.h"
#include "quit_after_first_paint.h"
#include "screen_depth.h"
#include "session_bus.h"
#include "start_up.h"
#include "unit1.h"
#include "window_system.h"

int main() {
    ChooseWindowSystem();
    UseOnlyARunningSessionBus();
    TApplication application("pelmira");
    if (!ScreenShowsWindows())
        return 1;
    StartUp();
    // The program's loop is the application object's, which ends when it is told to terminate.
    QuitAfterFirstPaint quit([] { Application->Terminate(); });
    Form1->installEventFilter(&quit);
    Application->Run();
    return 0;
}
