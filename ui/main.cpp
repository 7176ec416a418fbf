// Pelmira: the phase of the moon on a chosen date.
#include "application.h"
#include "screen_depth.h"
#include "session_bus.h"
#include "start_up.h"
#include "window_system.h"

int main() {
    ChooseWindowSystem();
    UseOnlyARunningSessionBus();
    TApplication application("pelmira");
    if (!ScreenShowsWindows())
        return 1;
    StartUp();
    Application->Run();
    return 0;
}
