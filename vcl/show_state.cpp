#include "show_state.h"

#include <QWidget>

namespace {

constexpr std::uint16_t kShowMaximized = 3;
constexpr std::uint16_t kShowMinimizedNotActivated = 7;

}  // namespace

TShowState ShowStateOfCommand(std::uint16_t command) {
    switch (command) {
    case kShowMinimizedNotActivated: return TShowState::MinimizedNotActivated;
    case kShowMaximized: return TShowState::Maximized;
    default: return TShowState::Normal;
    }
}

// Shown minimised from hidden, a window is not activated: Qt asks the window system for that
// state at once, before it is mapped (SW_SHOWMINNOACTIVE on Windows).
void ShowInState(QWidget& window, TShowState state) {
    switch (state) {
    case TShowState::MinimizedNotActivated: window.showMinimized(); return;
    case TShowState::Maximized: window.showMaximized(); return;
    case TShowState::Normal: window.show(); return;
    }
}
