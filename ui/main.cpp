// Pelmira: the phase of the moon on a chosen date.
#include "start_up.h"

int main() {
    return RunProgram();
}
