// Runs the tests of the program's windows on a screen of twice the usual density, offscreen:
// Qt scales every window by 2 before the application exists, so one layout pixel covers 2 x 2
// device pixels.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
