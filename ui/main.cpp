// Pelmira: the phase of the moon on a chosen date.
#include "application.h"
#include "start_up.h"

int main() {
    TApplication application("pelmira");
    StartUp();
    Application->Run();
    return 0;
}
