// Pelmira: the phase of the moon on a chosen date.
#include "application.h"
#include "session_bus.h"
#include "start_up.h"
#include "window_system.h"

int main() {
    ChooseWindowSystem();
    UseOnlyARunningSessionBus();
    TApplication application("pelmira");
    StartUp();
    Application->Run();
    return 0;
}
