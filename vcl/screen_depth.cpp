#include "screen_depth.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

namespace {

// The shallowest pixel formats Qt draws into: 15 and 16 bits, five or six of them a colour.
constexpr int kFewestBitsPerPixel = 15;

}  // namespace

bool ScreenShowsWindows() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() >= kFewestBitsPerPixel)
        return true;
    std::fprintf(stderr, "%s: the screen has %d bits a pixel; Qt draws windows at %d or more only\n",
                 qPrintable(QCoreApplication::applicationName()), screen->depth(), kFewestBitsPerPixel);
    return false;
}
