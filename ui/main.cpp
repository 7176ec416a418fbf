// Pelmira: the phase of the moon on a chosen date.
#include "application.h"
#include "session_bus.h"
#include "start_up.h"

int main() {
    UseOnlyARunningSessionBus();
    TApplication application("pelmira");
    StartUp();
    Application->Run();
    return 0;
}
