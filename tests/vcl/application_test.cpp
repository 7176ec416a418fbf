/*
 * Tests start-up and shutdown of TApplication and its forms: CreateForm builds a hidden form and
 * fires its OnCreate once, the first form created becomes the main form, Run shows that form in
 * the state asked for and returns once it is closed, and ProcessMessages handles queued events,
 * nesting and quit requests. Most tests use the fixture's App(), and those that need a fresh
 * application build one in scope; the global Application points at whichever one is alive.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include <string>
#include <vector>

#include "font.h"
#include "form.h"
#include "window_frame.h"
#include "window_testing.h"

namespace {

// Counts OnCreate firings and records whether the form was visible at that moment.
class TCountingForm : public TForm {
public:
    explicit TCountingForm(QObject* owner) : TForm(owner) {
        connect(this, &TForm::OnCreate, this, [this] {
            ++CreateCount;
            VisibleAtCreate = isVisible();
        });
    }

    int CreateCount = 0;
    // This starts true, so a form whose handler never ran cannot pass as having been hidden at
    // creation.
    bool VisibleAtCreate = true;
};

using ApplicationTest = ApplicationFixture;

TEST_F(ApplicationTest, FirstCreatedFormIsTheMainFormAndFormsStartHidden) {
    TCountingForm* first = nullptr;
    TCountingForm* second = nullptr;
    App().CreateForm(first);
    App().CreateForm(second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(App().MainForm(), first);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(first->CreateCount, 1);
    EXPECT_EQ(second->CreateCount, 1);
    EXPECT_FALSE(first->VisibleAtCreate);
}

// The forward declaration lets the global pointer exist before the class whose handler reads it.
class TGlobalForm;
TGlobalForm* GlobalForm = nullptr;

// Like a program's form: its creation handler may use the global that holds it.
class TGlobalForm : public TForm {
public:
    explicit TGlobalForm(QObject* owner) : TForm(owner) {
        // This is true only if CreateForm assigned the out reference before it fired OnCreate.
        connect(this, &TForm::OnCreate, this, [this] { GlobalWasSet = GlobalForm == this; });
    }

    bool GlobalWasSet = false;
};

TEST_F(ApplicationTest, CreationHandlerFindsTheFormsGlobalSet) {
    App().CreateForm(GlobalForm);
    EXPECT_TRUE(GlobalForm->GlobalWasSet);
    // Reset so the global does not carry a pointer into later tests.
    GlobalForm = nullptr;
}

TEST_F(ApplicationTest, LoadedFiresOnCreateOnlyOnce) {
    TCountingForm form(nullptr);
    // Calling Loaded a second time must not fire OnCreate again; the form here has no owner and
    // lives on the stack.
    form.Loaded();
    form.Loaded();
    EXPECT_EQ(form.CreateCount, 1);
}

TEST_F(ApplicationTest, TitleNamesTheApplication) {
    App().SetTitle("pelmira");
    EXPECT_EQ(App().Title(), "pelmira");
    EXPECT_EQ(QCoreApplication::applicationName(), "pelmira");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "pelmira");
}

// What X11 taskbars and icon boxes show for the main window, set before or after it exists;
// the other forms keep none of their own.
TEST(ApplicationTitle, IsTheMainFormsIconName) {
    for (const bool titleFirst : {true, false}) {
        SCOPED_TRACE(titleFirst ? "title first" : "forms first");
        // Each round uses its own application, so the title can be set both before and after the
        // forms exist.
        TApplication application;
        if (titleFirst)
            application.SetTitle("pelmira");
        TForm* mainForm = nullptr;
        TForm* other = nullptr;
        application.CreateForm(mainForm);
        application.CreateForm(other);
        if (!titleFirst)
            application.SetTitle("pelmira");
        EXPECT_EQ(mainForm->windowIconText(), "pelmira");
        EXPECT_EQ(other->windowIconText(), "");
    }
}

TEST_F(ApplicationTest, QtWidgetsStartInTheLayersDefaultFont) {
    // Both the application font and a plain QWidget created now must start with the family and
    // pixel size of a default TFont.
    const QFont expected = TFont().ToQFont();
    EXPECT_EQ(QApplication::font().families(), expected.families());
    EXPECT_EQ(QApplication::font().pixelSize(), expected.pixelSize());
    EXPECT_EQ(QWidget().font().families(), expected.families());
}

TEST_F(ApplicationTest, GlobalPointsAtTheLivingApplicationObject) {
    EXPECT_EQ(Application, &App());
}

TEST(ApplicationLifetime, GlobalIsClearedWhenTheApplicationObjectGoes) {
    { TApplication application; }
    EXPECT_EQ(Application, nullptr);
}

struct TClosingWay {
    std::string Name;
    std::function<void(TForm&)> Close;
};

const std::vector<TClosingWay>& ClosingWays() {
    // Built once on first use. Each way receives the form to close, so the table can serve many
    // applications.
    static const std::vector<TClosingWay> ways = {
        {"Close", [](TForm& form) { form.Close(); }},
        {"window system request", [](TForm& form) { form.close(); }},
        {"Alt+F4", [](TForm& form) { QTest::keyClick(form.windowHandle(), Qt::Key_F4, Qt::AltModifier); }},
        {"close button",
         [](TForm& form) {
             const QRect bar = form.Frame().TitleBarRect();
             // Clicks 8 pixels in from the right end of the title bar, at its vertical centre.
             QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(bar.right() - 8, bar.center().y()));
         }},
        {"system menu",
         [](TForm& form) {
             // A right click 30 by 8 pixels into the title bar opens the system menu. If no QMenu
             // popup appears, nothing is triggered, and the 5 s timer in the test then marks the
             // way as failed.
             QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, form.Frame().TitleBarRect().topLeft() + QPoint(30, 8));
             if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                 for (QAction* action : menu->actions())
                     if (action->text() == QStringLiteral("&Fermer"))
                         action->trigger();
         }},
    };
    return ways;
}

// A main form framed as a program's, and a second form, as an application's start-up makes them.
struct TTwoForms {
    explicit TTwoForms(TApplication& application) {
        // The first form created becomes the main form, which gets a single border with the system
        // menu and minimise icons.
        application.CreateForm(Main);
        application.CreateForm(Other);
        Main->SetBorderStyle(bsSingle);
        Main->SetBorderIcons(TBorderIcons(biSystemMenu) | biMinimize);
    }

    TForm* Main = nullptr;
    TForm* Other = nullptr;
};

TEST(ApplicationRun, ShowsTheMainFormAndEndsWhenItCloses) {
    for (const TClosingWay& way : ClosingWays()) {
        SCOPED_TRACE(way.Name);
        TApplication application;
        const TTwoForms forms(application);
        TForm* const mainForm = forms.Main;
        TForm* const other = forms.Other;
        bool shownByRun = false;
        bool closedInTime = true;
        // Queued before Run, this runs in its loop. It checks that only the main form was shown,
        // waits for the form to become active, then closes it.
        QTimer::singleShot(0, mainForm, [&] {
            shownByRun = mainForm->isVisible() && !other->isVisible();
            WaitFor([&] { return mainForm->isActiveWindow(); });
            way.Close(*mainForm);
        });
        // Ends the run after 5 s so that a way which fails to close the form fails the test
        // instead of hanging.
        QTimer::singleShot(5000, &application, [&] {
            closedInTime = false;
            application.Terminate();
        });
        application.Run();
        EXPECT_TRUE(shownByRun);
        EXPECT_TRUE(closedInTime);
        EXPECT_TRUE(application.Terminated());
        EXPECT_FALSE(mainForm->isVisible());
    }
}

TEST(ApplicationRun, ShowsTheMainFormInTheStateAskedFor) {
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
        const TTwoForms forms(application);
        application.SetMainFormShowState(c.state);
        bool shown = false;
        bool minimized = false;
        bool maximized = false;
        QTimer::singleShot(0, forms.Main, [&] {
            shown = forms.Main->isVisible() && !forms.Other->isVisible();
            minimized = forms.Main->isMinimized();
            maximized = forms.Main->isMaximized();
            // Terminate from inside the loop ends Run once the state has been read.
            application.Terminate();
        });
        application.Run();
        EXPECT_TRUE(shown);
        EXPECT_EQ(minimized, c.minimized);
        EXPECT_EQ(maximized, c.maximized);
    }
}

TEST_F(ApplicationTest, ClosingAnotherFormOnlyHidesIt) {
    TForm* mainForm = nullptr;
    TForm* other = nullptr;
    App().CreateForm(mainForm);
    App().CreateForm(other);
    mainForm->show();
    other->show();
    // A form other than the main one only hides when closed, and the program keeps running.
    other->close();
    EXPECT_FALSE(other->isVisible());
    EXPECT_TRUE(mainForm->isVisible());
    EXPECT_FALSE(App().Terminated());
}

TEST_F(ApplicationTest, RunReturnsAtOnceWhenAlreadyTerminated) {
    TForm* mainForm = nullptr;
    App().CreateForm(mainForm);
    App().Terminate();
    App().Run();
    EXPECT_TRUE(App().Terminated());
}

TEST_F(ApplicationTest, ProcessMessagesHandlesWaitingEventsAndMayNest) {
    std::vector<std::string> steps;
    QTimer::singleShot(0, &App(), [&] {
        steps.push_back("outer begins");
        QTimer::singleShot(0, &App(), [&] { steps.push_back("nested"); });
        // The outer handler calls ProcessMessages again, so the timer queued inside it fires
        // during that call; this gives the order outer begins, nested, outer ends.
        App().ProcessMessages();
        steps.push_back("outer ends");
    });
    App().ProcessMessages();
    EXPECT_EQ(steps, (std::vector<std::string>{"outer begins", "nested", "outer ends"}));
}

TEST_F(ApplicationTest, ProcessMessagesHandlesEventsPostedWhileHandling) {
    int handled = 0;
    QMetaObject::invokeMethod(&App(), [&] {
        ++handled;
        // An event posted while an event is being handled is handled within the same
        // ProcessMessages call, which brings the count to 2.
        QMetaObject::invokeMethod(&App(), [&] { ++handled; }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    App().ProcessMessages();
    EXPECT_EQ(handled, 2);
}

TEST_F(ApplicationTest, QuitRequestInsideProcessMessagesOnlyMarksTerminating) {
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    App().ProcessMessages();
    EXPECT_TRUE(App().Terminated());
    // The quit request sets Terminated, yet the Qt event loop keeps working, and WaitFor shows
    // that a later timer still fires.
    bool loopStillRuns = false;
    QTimer::singleShot(0, [&] { loopStillRuns = true; });
    EXPECT_TRUE(WaitFor([&] { return loopStillRuns; }));
}

}  // namespace
