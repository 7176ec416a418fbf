#include <gtest/gtest.h>

#include <QTimer>

#include "application.h"
#include "form.h"
#include "show_state.h"

namespace {

TEST(ShowState, OnlyMinimisedNotActivatedAndMaximisedChangeHowTheWindowIsShown) {
    const struct {
        std::uint16_t command;
        TShowState state;
    } cases[] = {
        {7, TShowState::MinimizedNotActivated}, {3, TShowState::Maximized}, {0, TShowState::Normal},
        {1, TShowState::Normal}, {2, TShowState::Normal}, {4, TShowState::Normal}, {5, TShowState::Normal},
        {6, TShowState::Normal}, {8, TShowState::Normal}, {10, TShowState::Normal}, {0xFFFF, TShowState::Normal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowStateOfCommand(c.command), c.state) << c.command;
}

TEST(ShowState, RunShowsTheMainFormInTheStateAskedFor) {
    const struct {
        const char* what;
        TShowState state;
        bool minimized;
        bool maximized;
    } cases[] = {
        {"normal", TShowState::Normal, false, false},
        {"minimised", TShowState::MinimizedNotActivated, true, false},
        {"maximised", TShowState::Maximized, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TApplication application;
        TForm* mainForm = nullptr;
        TForm* other = nullptr;
        application.CreateForm(mainForm);
        application.CreateForm(other);
        mainForm->SetBorderStyle(bsSingle);
        application.SetMainFormShowState(c.state);
        bool visible = false;
        bool minimized = false;
        bool maximized = false;
        QTimer::singleShot(0, mainForm, [&] {
            visible = mainForm->isVisible() && !other->isVisible();
            minimized = mainForm->isMinimized();
            maximized = mainForm->isMaximized();
            application.Terminate();
        });
        application.Run();
        EXPECT_TRUE(visible);
        EXPECT_EQ(minimized, c.minimized);
        EXPECT_EQ(maximized, c.maximized);
    }
}

}  // namespace
