/*
 * Checks that disabling a whole form leaves its pixels unchanged, while controls disabled on their
 * own still paint differently. The form holds one button and one spin edit in its client area and
 * is created by the application fixture before each test. Images grabbed before and after each
 * change are compared whole or cropped to a control.
 */
#include <gtest/gtest.h>

#include "button.h"
#include "form.h"
#include "spin_edit.h"
#include "window_testing.h"

namespace {

class TControlsForm : public TForm {
public:
    explicit TControlsForm(QObject* owner)
        : TForm(owner), Button(new TButton(ClientArea())), Spin(new TSpinEdit(ClientArea())) {
        SetBorderStyle(bsSingle);
        SetBorderIcons(TBorderIcons(biSystemMenu) | biMinimize);
        SetClientWidth(200);
        SetClientHeight(80);
        Button->SetBounds(8, 8, 75, 25);
        Button->SetCaption("&Ok");
        Spin->SetBounds(100, 8, 80, 22);
    }

    TButton* Button;
    TSpinEdit* Spin;
};

class DisabledWindowTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        App().CreateForm(form_);
    }

    TControlsForm* form_ = nullptr;
};

// As a window that a modal form disables: it takes no input, but looks as before.
TEST_F(DisabledWindowTest, AWindowDisabledAsAWholeKeepsItsLook) {
    const QImage before = form_->grab().toImage();
    form_->setEnabled(false);
    EXPECT_EQ(form_->grab().toImage(), before);
}

TEST_F(DisabledWindowTest, ADisabledControlStillLooksDisabled) {
    const QImage before = form_->grab().toImage();
    form_->Button->setEnabled(false);
    form_->Spin->setEnabled(false);
    form_->setEnabled(false);
    // Control geometry is relative to the client area, so each rectangle is shifted by the client
    // area's position to crop the same spot from the form-wide grabs.
    const QImage after = form_->grab().toImage();
    EXPECT_NE(after.copy(form_->Button->geometry().translated(form_->ClientArea()->pos())),
              before.copy(form_->Button->geometry().translated(form_->ClientArea()->pos())));
    EXPECT_NE(after.copy(form_->Spin->geometry().translated(form_->ClientArea()->pos())),
              before.copy(form_->Spin->geometry().translated(form_->ClientArea()->pos())));
}

}  // namespace
