/*
 * Checks that a press on a push button, a spin field's up arrow or a title-bar minimise button is
 * held only until something interrupts it, and clicks only on a left release over the widget. The
 * fixture builds a form with those widgets and a spare widget that can take the mouse. It counts
 * button clicks, spin changes and title-bar clicks in one counter, then activates the form with
 * focus on the push button. Tests compare a widget's grabbed picture with the one taken before the
 * press to tell a held state from a raised one.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <functional>

#include "button.h"
#include "form.h"
#include "spin_button.h"
#include "spin_edit.h"
#include "title_bar_button.h"
#include "window_testing.h"

namespace {

// A window with the three kinds of pressable widget: a push button, a spin field's up arrow
// and the minimise button of the title bar.
class PressTrackerTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        App().CreateForm(form_);
        form_->SetBorderStyle(bsSingle);
        form_->SetBorderIcons(TBorderIcons(biSystemMenu) | biMinimize);
        form_->SetClientWidth(200);
        form_->SetClientHeight(100);
        button_ = new TButton(form_->ClientArea());
        button_->SetBounds(10, 10, 81, 25);
        button_->SetCaption("&Ok");
        spin_ = new TSpinEdit(form_->ClientArea());
        spin_->SetBounds(100, 10, 65, 22);
        grabber_ = new QWidget(form_->ClientArea());
        grabber_->setGeometry(10, 60, 20, 20);
        // The minimise button is one of the title-bar buttons the form's border icons create, and
        // it is found among them by kind.
        for (TTitleBarButton* button : form_->findChildren<TTitleBarButton*>())
            if (button->Kind() == TTitleBarButtonKind::Minimize)
                minimize_ = button;
        QObject::connect(button_, &TControl::OnClick, form_, [this] { ++clicks_; });
        // A press and release on the up arrow changes the spin value, so its change signal counts
        // as that arrow's click.
        QObject::connect(spin_, &TSpinEdit::OnChange, form_, [this] { ++clicks_; });
        // Counted only: the button's own minimising would take the window away mid-test.
        QObject::disconnect(minimize_, &TTitleBarButton::Clicked, form_, nullptr);
        QObject::connect(minimize_, &TTitleBarButton::Clicked, form_, [this] { ++clicks_; });
        Activate(*form_);
        button_->setFocus();
    }

    // Waits until the window is really active. On failure the assertion returns only from this
    // helper, not from the calling test.
    static void Activate(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    TForm* form_ = nullptr;
    TButton* button_ = nullptr;
    TSpinEdit* spin_ = nullptr;
    TTitleBarButton* minimize_ = nullptr;
    QWidget* grabber_ = nullptr;
    // A second top-level window; activating it takes activation away from the form.
    QWidget elsewhere_;
    int clicks_ = 0;
};

// Whatever ends a hold, the widget comes back raised, and the release that follows clicks
// nothing.
TEST_F(PressTrackerTest, EveryInterruptionEndsTheHoldOfEveryKindOfButton) {
    const struct {
        const char* what;
        QWidget* widget;
    } targets[] = {
        {"push button", button_},
        {"spin arrow", spin_->UpButton()},
        {"title-bar button", minimize_},
    };
    const struct {
        const char* what;
        std::function<void()> interrupt;
        std::function<void()> restore;
    } interruptions[] = {
        {"window disabled", [&] { form_->setEnabled(false); }, [&] { form_->setEnabled(true); }},
        {"window hidden", [&] { form_->hide(); }, [&] { Activate(*form_); }},
        {"window deactivated", [&] { Activate(elsewhere_); }, [&] { Activate(*form_); }},
        {"mouse taken by another widget",
         [&] {
             grabber_->grabMouse();
             QTest::mouseRelease(grabber_, Qt::LeftButton);
         },
         [&] { grabber_->releaseMouse(); }},
    };
    for (const auto& target : targets) {
        // Picture of the widget unpressed, taken once per target and compared after every
        // interruption.
        const QImage raised = target.widget->grab().toImage();
        for (const auto& interruption : interruptions) {
            SCOPED_TRACE(std::string(target.what) + ", " + interruption.what);
            clicks_ = 0;
            QTest::mousePress(target.widget, Qt::LeftButton);
            ASSERT_NE(target.widget->grab().toImage(), raised) << "the press did not hold it";
            interruption.interrupt();
            interruption.restore();
            // Focus is put back where it was when the raised picture was taken, so both pictures
            // are taken in the same focus state.
            button_->setFocus();
            EXPECT_EQ(target.widget->grab().toImage(), raised);
            QTest::mouseRelease(target.widget, Qt::LeftButton);
            EXPECT_EQ(clicks_, 0);
            // No widget may still be holding the mouse once the hold has ended.
            EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        }
    }
}

TEST_F(PressTrackerTest, AReleaseOnTheWidgetClicksItOnceAndAnyOtherNever) {
    for (QWidget* widget : {static_cast<QWidget*>(button_), static_cast<QWidget*>(spin_->UpButton()),
                            static_cast<QWidget*>(minimize_)}) {
        SCOPED_TRACE(widget->metaObject()->className());
        clicks_ = 0;
        QTest::mousePress(widget, Qt::LeftButton);
        QTest::mouseRelease(widget, Qt::LeftButton);
        EXPECT_EQ(clicks_, 1);
        QTest::mousePress(widget, Qt::LeftButton);
        // A release at (-5,-5) lies outside the widget, and a right-button press and release is
        // not a click, so the count stays at one.
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(-5, -5));
        QTest::mousePress(widget, Qt::RightButton);
        QTest::mouseRelease(widget, Qt::RightButton);
        EXPECT_EQ(clicks_, 1);
    }
}

}  // namespace
