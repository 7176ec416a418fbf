// The smallest Qt Widgets window program, the yardstick for the program's start-up time and
// memory: it shows an empty window of the main window's size and quits after its first frame.
#include <QApplication>
#include <QWidget>

#include "quit_after_first_paint.h"

int main() {
    int argc = 1;
    char name[] = "minimal-window";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QWidget window;
    window.resize(353, 116);
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return application.exec();
}
