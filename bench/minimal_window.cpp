// The smallest Qt Widgets window program, the yardstick for the program's start-up time and
// memory: it shows an empty window of the main window's size and quits after its first frame.
// Built with WITH_TEXT (minimal-text-window) the window holds a line edit showing a number:
// what that adds is what Qt charges any window for its first text (the font database, one
// face, the text shaper), which the program cannot show its texts without.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "quit_after_first_paint.h"

int main() {
    int argc = 1;
    char name[] = "minimal-window";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QWidget window;
    window.resize(353, 116);
#ifdef WITH_TEXT
    QLineEdit field(QStringLiteral("1997"), &window);
    field.setGeometry(8, 16, 65, 22);
#endif
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return application.exec();
}
