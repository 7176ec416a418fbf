// The program's start-up, run as its entry runs it, with the main window told to quit after
// its first frame: timed as a whole process beside minimal-window.
#include "application.h"
#include "quit_after_first_paint.h"
#include "start_up.h"
#include "unit1.h"

int main() {
    // The program's loop is the application object's, which ends when it is told to terminate.
    QuitAfterFirstPaint quit([] { Application->Terminate(); });
    return RunProgram([&quit] { Form1->installEventFilter(&quit); });
}
