// The smallest window with a line of text in it: minimal-window with a line edit showing a
// number. What it adds to minimal-window is what Qt charges any window for its first text (the
// font database, one face, the text shaper); the program cannot show its texts for less.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "quit_after_first_paint.h"

int main() {
    int argc = 1;
    char name[] = "minimal-text-window";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QWidget window;
    window.resize(353, 116);
    QLineEdit field(QStringLiteral("1997"), &window);
    field.setGeometry(8, 16, 65, 22);
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return application.exec();
}
