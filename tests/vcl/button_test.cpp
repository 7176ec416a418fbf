/*
 * Drives the push button with real mouse, focus and paint events on a shown form. The fixture
 * builds a 200 by 100 client area holding two buttons and counts each button's OnClick in a map.
 * It waits for the form to be the active window before any test runs. Pointer events go to the
 * form's window handle, so each button point is first mapped into form coordinates. Paint checks
 * read grabbed images at fixed pixels against system colours.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWindow>

#include <map>

#include "button.h"
#include "form.h"
#include "window_testing.h"

namespace {

class ButtonTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        App().CreateForm(form_);
        form_->SetClientWidth(200);
        form_->SetClientHeight(100);
        first_ = MakeButton("&Ok", 10);
        second_ = MakeButton("&Non", 100);
        form_->show();
        // Mouse clicks and focus checks need an active form; a fatal failure here keeps the test
        // body from running.
        ASSERT_TRUE(WaitFor([this] { return form_->isActiveWindow(); }));
    }

    // Buttons share top 20 and size 81 by 25; only the left edge and caption differ. The lambda
    // captures the button pointer, so each click raises that button's own counter, which
    // operator[] creates at zero.
    TButton* MakeButton(const QString& caption, int left) {
        auto* button = new TButton(form_->ClientArea());
        button->SetBounds(left, 20, 81, 25);
        button->SetCaption(caption);
        QObject::connect(button, &TControl::OnClick, form_, [this, button] { ++clicks_[button]; });
        return button;
    }

    // QTest sends pointer events to the form's window, so a point in a button's coordinates is
    // translated into the form's.
    QPoint InForm(TButton* button, const QPoint& point) const { return button->mapTo(form_, point); }

    TForm* form_ = nullptr;
    TButton* first_ = nullptr;
    TButton* second_ = nullptr;
    std::map<TButton*, int> clicks_;
};

TEST_F(ButtonTest, IsATabStopByDefault) {
    EXPECT_TRUE(first_->TabStop());
    EXPECT_EQ(first_->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

TEST_F(ButtonTest, ClicksOnPressAndReleaseInside) {
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, InForm(second_, second_->rect().center()));
    EXPECT_EQ(clicks_[second_], 1);
    EXPECT_EQ(form_->focusWidget(), second_);
}

// A press moves the focus to the button. Where the control the focus leaves runs a handler
// that lets waiting input be handled, the release of a quick click is handled inside that
// move: the button still clicks once and is not left pushed in.
TEST_F(ButtonTest, ATapWhoseReleaseComesInsideTheFocusMoveClicksOnce) {
    first_->setFocus();
    // The handler runs while focus is leaving first_, and processEvents there delivers the pending
    // release in the middle of the focus change.
    QObject::connect(qApp, &QApplication::focusChanged, form_, [this](QWidget* old, QWidget*) {
        if (old == first_)
            QCoreApplication::processEvents();
    });
    Tap(second_);
    EXPECT_EQ(clicks_[second_], 1);
    EXPECT_EQ(form_->focusWidget(), second_);
    // Highlight at (1, 1) is the raised look; pushed in, that pixel is the shadow colour (see the
    // held-down test).
    EXPECT_EQ(second_->grab().toImage().pixelColor(1, 1), ToQColor(clBtnHighlight));
}

TEST_F(ButtonTest, ReleasingOutsideDoesNotClick) {
    const QPoint inside = InForm(first_, first_->rect().center());
    // The release lands 40 pixels below the centre, at about y 52 in a 25-pixel-high button, so
    // press and release are not both inside.
    QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, inside);
    QTest::mouseMove(form_->windowHandle(), inside + QPoint(0, 40));
    QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, inside + QPoint(0, 40));
    EXPECT_EQ(clicks_[first_], 0);
}

TEST_F(ButtonTest, RightButtonDoesNotClick) {
    QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {}, InForm(first_, first_->rect().center()));
    EXPECT_EQ(clicks_[first_], 0);
}

// A button's modal result starts as mrNone, and clicking such a button leaves the form's value
// alone: first mrNone, then the mrOk set by hand. Only second_, given mrCancel, overwrites it.
TEST_F(ButtonTest, ClickHandsItsOwnModalResultToTheForm) {
    first_->Click();
    EXPECT_EQ(form_->ModalResult(), mrNone);
    form_->SetModalResult(mrOk);
    first_->Click();
    EXPECT_EQ(form_->ModalResult(), mrOk);
    form_->SetModalResult(mrNone);
    second_->SetModalResult(mrCancel);
    second_->Click();
    EXPECT_EQ(form_->ModalResult(), mrCancel);
}

// With focus elsewhere there are two rings: highlight top-left and dark shadow bottom-right
// outside, face at (1, 1) and shadow at the inner bottom-right corner; (4, 4) is plain face with
// no focus mark.
TEST_F(ButtonTest, UnfocusedButtonShowsTheRaisedBevel) {
    second_->setFocus();
    const QImage image = first_->grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    EXPECT_EQ(image.pixelColor(0, 0), ToQColor(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(1, 1), ToQColor(clBtnFace));
    EXPECT_EQ(image.pixelColor(right, bottom), ToQColor(cl3DDkShadow));
    EXPECT_EQ(image.pixelColor(right - 1, bottom - 1), ToQColor(clBtnShadow));
    EXPECT_EQ(image.pixelColor(4, 4), ToQColor(clBtnFace));
}

// Focus adds a dark border on all sides and moves the raised bevel one pixel in; along row 4 the
// focus mark alternates black and face pixel by pixel.
TEST_F(ButtonTest, FocusedButtonShowsTheDefaultBorderAndTheFocusMark) {
    first_->setFocus();
    const QImage image = first_->grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    EXPECT_EQ(image.pixelColor(0, 0), ToQColor(cl3DDkShadow));
    EXPECT_EQ(image.pixelColor(right, 0), ToQColor(cl3DDkShadow));
    EXPECT_EQ(image.pixelColor(1, 1), ToQColor(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(right - 1, bottom - 1), ToQColor(cl3DDkShadow));
    EXPECT_EQ(image.pixelColor(4, 4), ToQColor(clBlack));
    EXPECT_EQ(image.pixelColor(5, 4), ToQColor(clBtnFace));
    EXPECT_EQ(image.pixelColor(6, 4), ToQColor(clBlack));
}

// Text is drawn smoothed: its darkest pixels stand for it.
bool HasInk(QWidget& widget, const QRect& area) {
    const QImage image = widget.grab().toImage();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 64)
                return true;
    return false;
}

TEST_F(ButtonTest, CaptionIsDrawnWithoutTheAmpersand) {
    // "&&" draws one literal ampersand and a lone "&" is only a mark, so the first shows ink and
    // the second none. All buttons are 81 by 25, so the face rectangle taken from first_ fits each
    // of them.
    TButton* marked = MakeButton("&&", 10);
    TButton* plain = MakeButton("&", 100);
    marked->show();
    plain->show();
    const QRect face = first_->rect().adjusted(6, 6, -6, -6);
    EXPECT_TRUE(HasInk(*first_, face));
    EXPECT_TRUE(HasInk(*marked, face));
    EXPECT_FALSE(HasInk(*plain, face));
}

// Embossed text uses only shadow and highlight, neither dark enough to count as ink.
TEST_F(ButtonTest, DisabledButtonDrawsItsCaptionEmbossed) {
    first_->setEnabled(false);
    const QRect face = first_->rect().adjusted(6, 6, -6, -6);
    EXPECT_FALSE(HasInk(*first_, face));
    EXPECT_TRUE(HasPixelOf(*first_, face, ToQColor(clBtnShadow)));
    EXPECT_TRUE(HasPixelOf(*first_, face, ToQColor(clBtnHighlight)));
}

// The image is grabbed between press and release, while the button is held; pushed in, both (1, 1)
// and the inner bottom-right corner are shadow.
TEST_F(ButtonTest, HeldDownButtonLooksPushedIn) {
    second_->setFocus();
    QTest::mousePress(form_->windowHandle(), Qt::LeftButton, {}, InForm(first_, first_->rect().center()));
    const QImage image = first_->grab().toImage();
    QTest::mouseRelease(form_->windowHandle(), Qt::LeftButton, {}, InForm(first_, first_->rect().center()));
    EXPECT_EQ(image.pixelColor(0, 0), ToQColor(cl3DDkShadow));
    EXPECT_EQ(image.pixelColor(1, 1), ToQColor(clBtnShadow));
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), ToQColor(clBtnShadow));
}

}  // namespace
