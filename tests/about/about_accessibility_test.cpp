// What a screen reader says of the About dialog: each component's name and role, a tree that
// reaches the OK button, and the frames left unspoken.
#include <vector>

#include "about_fixture.h"
#include "accessible_tree.h"

namespace {

using AboutAccessibilityTest = AboutTest;

TEST_F(AboutAccessibilityTest, EachComponentIsSpokenAsTheUserSeesIt) {
    const std::vector<std::pair<QWidget*, TSpoken>> cases = {
        {Fapropos, {"A propos de Pelmira", QAccessible::Dialog}},
        {Fapropos->Image1, {"logo de Pelmira", QAccessible::Graphic}},
        {Fapropos->Label1, {"Pelmira version 1.0 ", QAccessible::StaticText}},
        {Fapropos->Label2, {Fapropos->Label2->Caption(), QAccessible::StaticText}},
        {Fapropos->Label3, {"FREEWARE", QAccessible::StaticText}},
        {Fapropos->Label5, {"Pour des Sharewares et des Freewares Français de qualité :", QAccessible::StaticText}},
        {Fapropos->Label10, {"Adresse postale et electronique :", QAccessible::StaticText}},
        {Fapropos->Label12, {"30/12/97", QAccessible::StaticText}},
        {Fapropos->Button1, {"Ok", QAccessible::PushButton}},
    };
    for (const auto& [widget, spoken] : cases)
        EXPECT_EQ(SpokenOf(widget), spoken) << widget->objectName().toStdString();
    for (TLabel* label : {Fapropos->Label4, Fapropos->Label6, Fapropos->Label7, Fapropos->Label8, Fapropos->Label9,
                          Fapropos->Label11})
        EXPECT_EQ(SpokenOf(label), (TSpoken{label->Caption(), QAccessible::StaticText})) << label->objectName().toStdString();
}

// The dialog has no title-bar buttons, so its children are exactly its picture, its labels and
// its button, in the order of the layout.
TEST_F(AboutAccessibilityTest, TheTreeHoldsThePictureTheLabelsAndTheButtonOnly) {
    TFapropos* const f = Fapropos;
    const QList<QWidget*> expected = {f->Image1, f->Label1, f->Label2, f->Label3, f->Label5, f->Label6, f->Label4,
                                      f->Label7, f->Label8, f->Label9, f->Label10, f->Label11, f->Label12, f->Button1};
    EXPECT_EQ(AccessibleTreeBelow(Fapropos), expected);
}

TEST_F(AboutAccessibilityTest, WhileUpTheFocusedButtonIsReachedAndNamed) {
    QList<QWidget*> reached;
    QWidget* focused = nullptr;
    ShowAboutWhile([&] {
        reached = AccessibleTreeBelow(Fapropos);
        focused = QApplication::focusWidget();
        Fapropos->Close();
    });
    ASSERT_EQ(focused, Fapropos->Button1);
    EXPECT_TRUE(reached.contains(focused));
    EXPECT_EQ(SpokenOf(focused), (TSpoken{"Ok", QAccessible::PushButton}));
}

}  // namespace
