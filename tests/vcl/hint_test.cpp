// A control's hint in the platform's tooltip: shown while the pointer rests on a control whose
// ShowHint is on (its parent's unless set), for the topmost such control at the pointer, in
// the form's font, hidden once the pointer leaves the control, and renewed while shown.
#include <gtest/gtest.h>

#include <vector>

#include "bevel.h"
#include "button.h"
#include "form.h"
#include "shape.h"
#include "text_drawing.h"
#include "tooltip_testing.h"
#include "window_testing.h"

namespace {

class HintTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        App().CreateForm(form_);
        form_->SetClientWidth(300);
        form_->SetClientHeight(200);
        form_->Font()->SetHeight(-13);
    }

    void ShowForm() {
        form_->show();
        form_->Activate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
        ASSERT_TRUE(NoTooltipShown());
    }

    QWidget* Client() const { return form_->ClientArea(); }

    TShape* AddShape(const QRect& bounds, const QString& hint) {
        auto* shape = new TShape(Client());
        shape->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        shape->SetHint(hint);
        shape->SetShowHint(true);
        return shape;
    }

    // The tooltip after the pointer has rested at a point of the client area.
    std::string TooltipAt(const QPoint& clientPoint) {
        RestPointer(form_, Client()->mapTo(form_, clientPoint));
        return ShownTooltip();
    }

    TForm* form_ = nullptr;
};

TEST_F(HintTest, ShowHintIsTheParentsUntilSetAndAFormsIsOffByDefault) {
    auto* shape = new TShape(Client());
    EXPECT_FALSE(form_->ShowHint());
    EXPECT_TRUE(shape->ParentShowHint());
    EXPECT_FALSE(shape->ShowHint());
    form_->SetShowHint(true);
    EXPECT_TRUE(shape->ShowHint());
    shape->SetShowHint(false);
    EXPECT_FALSE(shape->ParentShowHint());
    EXPECT_FALSE(shape->ShowHint());
    shape->SetParentShowHint(true);
    EXPECT_TRUE(shape->ShowHint());
}

// A shape on the left with its hint; a second one with a hint it does not show; a bevel across
// the first (a graphic control, through which the pointer goes), and a button over its right
// part (which stops the pointer).
TEST_F(HintTest, TheTopmostControlThatShowsItsHintAtThePointerShowsIt) {
    AddShape({10, 10, 100, 60}, "lune");
    AddShape({150, 10, 50, 60}, "soleil")->SetShowHint(false);
    auto* bevel = new TBevel(Client());
    bevel->SetBounds(40, 0, 2, 200);
    auto* button = new TButton(Client());
    button->SetBounds(80, 40, 60, 25);
    button->SetCaption("&Ok");
    button->SetHint("bouton");
    ShowForm();

    const std::vector<std::pair<QPoint, std::string>> cases = {
        {{20, 20}, "lune"},     {{41, 20}, "lune"}, {{109, 15}, "lune"}, {{160, 20}, ""},
        {{90, 50}, ""},         {{5, 5}, ""},       {{250, 150}, ""},
    };
    for (const auto& [point, hint] : cases) {
        EXPECT_EQ(TooltipAt(point), hint) << point.x() << "," << point.y();
        ASSERT_TRUE(NoTooltipShown());
    }
}

TEST_F(HintTest, TheTooltipIsInTheFormsFont) {
    AddShape({10, 10, 100, 60}, "lune");
    ShowForm();
    ASSERT_EQ(TooltipAt({20, 20}), "lune");
    const QWidget* tip = TooltipWindow();
    ASSERT_NE(tip, nullptr);
    const QFont expected = FontForDensity(form_->Font()->ToQFont(), form_->devicePixelRatio());
    EXPECT_EQ(tip->font().families(), expected.families());
    EXPECT_EQ(tip->font().pixelSize(), 13);
}

TEST_F(HintTest, AHintChangedWhileShownShowsAtOnceAndAnEmptyOneHidesTheTooltip) {
    TShape* shape = AddShape({10, 10, 100, 60}, "lune");
    TShape* other = AddShape({150, 10, 50, 60}, "soleil");
    ShowForm();
    ASSERT_EQ(TooltipAt({20, 20}), "lune");
    other->SetHint("étoile");
    EXPECT_EQ(ShownTooltip(), "lune");
    shape->SetHint("Pleine lune");
    EXPECT_EQ(ShownTooltip(), "Pleine lune");
    shape->SetHint("");
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
}

TEST_F(HintTest, TheTooltipGoesOnceThePointerLeavesTheControl) {
    AddShape({10, 10, 100, 60}, "lune");
    ShowForm();
    ASSERT_EQ(TooltipAt({20, 20}), "lune");
    MovePointer(form_, Client()->mapTo(form_, QPoint(100, 60)));
    EXPECT_EQ(ShownTooltip(), "lune");
    MovePointer(form_, Client()->mapTo(form_, QPoint(120, 60)));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
}

}  // namespace
