// Runs a test program's tests offscreen, unless the command line names another platform
// (-platform xcb, which Qt obeys before the environment), inside one Qt application that outlives each test's
// application object: a test's TApplication finds this one and uses it. Built with
// OFFSCREEN_SCALE_FACTOR, the screen has that many device pixels to a layout pixel; Qt reads
// the factor only before the application exists.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef OFFSCREEN_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", OFFSCREEN_SCALE_FACTOR);
#endif
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
