// The moon's words as the tooltip of its drawing: the pointer resting on either disc shows
// them, in the window's font, and they follow the date while shown; nothing else of the window
// has a tooltip.
#include <vector>

#include "main_window_fixture.h"
#include "moon_description.h"
#include "text_drawing.h"
#include "tooltip_testing.h"

namespace {

using MoonTooltipTest = MainWindowTest;

std::string TooltipAt(QWidget* control, const QPoint& point) {
    RestPointer(Form1, control->mapTo(Form1, point));
    return ShownTooltip();
}

std::string ShownMoon() {
    return MoonDescription(Form1->Shape1->Left(), Form1->Shape1->Width(), Form1->Shape2->Left()).toStdString();
}

// On the fixed date the shadow stands right of the moon, overlapping it by one column.
TEST_F(MoonTooltipTest, EitherDiscShowsTheMoonsWordsInTheWindowsFont) {
    ASSERT_GT(Form1->Shape2->Left(), Form1->Shape1->Left() + 30);
    for (const QPoint point : {QPoint(10, 30), QPoint(0, 0)}) {
        EXPECT_EQ(TooltipAt(Form1->Shape1, point), ShownMoon()) << "white disc at " << point.x();
        ASSERT_TRUE(NoTooltipShown());
    }
    for (const QPoint point : {QPoint(40, 30), QPoint(Form1->Shape2->Width() - 3, 60)}) {
        EXPECT_EQ(TooltipAt(Form1->Shape2, point), ShownMoon()) << "black disc at " << point.x();
        const QWidget* tip = TooltipWindow();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->font().families(), FontForDensity(Form1->Font()->ToQFont(), Form1->devicePixelRatio()).families());
        EXPECT_EQ(tip->font().pixelSize(), 11);
        ASSERT_TRUE(NoTooltipShown());
    }
}

TEST_F(MoonTooltipTest, NothingElseOfTheWindowHasATooltip) {
    std::vector<std::pair<QWidget*, QPoint>> elsewhere = {
        {Form1->Bpropos, Form1->Bpropos->rect().center()},
        {Form1->GroupBox1, QPoint(4, 4)},
        {Form1->Shape3, QPoint(100, 4)},
        {Form1->Shape4, QPoint(8, 50)},
        {Form1->Bevel1, QPoint(1, 100)},
        {Form1->ClientArea(), QPoint(40, 100)},
    };
    for (TSpinEdit* field : DateFields()) {
        elsewhere.emplace_back(field->Field(), field->Field()->rect().center());
        elsewhere.emplace_back(field, QPoint(field->width() - 4, 4));
    }
    for (const auto& [control, point] : elsewhere) {
        EXPECT_EQ(TooltipAt(control, point), "") << control->objectName().toStdString();
        ASSERT_TRUE(NoTooltipShown());
    }
}

TEST_F(MoonTooltipTest, TheShownWordsFollowTheDate) {
    const std::string first = TooltipAt(Form1->Shape1, QPoint(25, 30));
    ASSERT_EQ(first, ShownMoon());
    Form1->SpinEdit1->SetValue(2001);
    EXPECT_NE(ShownMoon(), first);
    EXPECT_EQ(ShownTooltip(), ShownMoon());
    Form1->SpinEdit2->SetValue(7);
    EXPECT_EQ(ShownTooltip(), ShownMoon());
}

}  // namespace
