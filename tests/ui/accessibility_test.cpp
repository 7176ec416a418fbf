// What a screen reader says of the main window: each control's name and role, the date fields'
// values, and a tree that reaches every control the keyboard reaches, each with a name.
#include <vector>

#include "accessibility.h"
#include "accessible_tree.h"
#include "main_window_fixture.h"
#include "moon_description.h"

namespace {

using AccessibilityTest = MainWindowTest;

// Each spin edit is checked twice, as the composite and as the edit that Field() returns. Both
// must speak the same name and SpinBox role, so a screen reader says the same thing whichever of
// the two it lands on. Each group box carries the name of the field it frames.
TEST_F(AccessibilityTest, EachControlIsSpokenAsTheUserSeesIt) {
    const std::vector<std::pair<QWidget*, TSpoken>> cases = {
        {Form1, {"Tavrolex Pelmira version 1.0", QAccessible::Window}},
        {Form1->Shape1, {"lune", QAccessible::Graphic}},
        {Form1->Shape2, {"ombre de la lune", QAccessible::Graphic}},
        {Form1->Bpropos, {"A propos...", QAccessible::PushButton}},
        {Form1->GroupBox1, {"année", QAccessible::Grouping}},
        {Form1->SpinEdit1, {"année", QAccessible::SpinBox}},
        {Form1->SpinEdit1->Field(), {"année", QAccessible::SpinBox}},
        {Form1->GroupBox2, {"mois", QAccessible::Grouping}},
        {Form1->SpinEdit2, {"mois", QAccessible::SpinBox}},
        {Form1->SpinEdit2->Field(), {"mois", QAccessible::SpinBox}},
        {Form1->GroupBox3, {"jour", QAccessible::Grouping}},
        {Form1->SpinEdit3, {"jour", QAccessible::SpinBox}},
        {Form1->SpinEdit3->Field(), {"jour", QAccessible::SpinBox}},
    };
    // A failure prints the TSpoken through its operator<<, which gives the name and the role in
    // hex, followed by the widget's objectName.
    for (const auto& [widget, spoken] : cases)
        EXPECT_EQ(SpokenOf(widget), spoken) << widget->objectName().toStdString();
}

TEST_F(AccessibilityTest, TheTreeReachesEveryFocusableControlAndNamesEverything) {
    const QList<QWidget*> reached = AccessibleTreeBelow(Form1);
    // A focusable widget counts as reached when the widget that AccessiblePresenter gives for it
    // is in the tree; that need not be the focusable widget itself.
    for (QWidget* widget : FocusableWidgets(Form1))
        EXPECT_TRUE(reached.contains(&AccessiblePresenter(*widget))) << widget->metaObject()->className();
    for (QWidget* widget : reached)
        EXPECT_FALSE(SpokenOf(widget).Name.isEmpty()) << widget->metaObject()->className();
    // The two shapes take no focus, so the check above would not cover them. The casts give the
    // braced list a single element type.
    for (QWidget* graphic : {static_cast<QWidget*>(Form1->Shape1), static_cast<QWidget*>(Form1->Shape2)})
        EXPECT_TRUE(reached.contains(graphic)) << graphic->objectName().toStdString();
}

TEST_F(AccessibilityTest, TheBarsAndTheLineAreNotSpoken) {
    const QList<QWidget*> reached = AccessibleTreeBelow(Form1);
    // The explicit list type converts all three members to QWidget*. None of them may appear
    // anywhere in the tree.
    for (QWidget* decoration : std::initializer_list<QWidget*>{Form1->Shape3, Form1->Shape4, Form1->Bevel1})
        EXPECT_FALSE(reached.contains(decoration)) << decoration->objectName().toStdString();
}

TEST_F(AccessibilityTest, TheTitleBarButtonsAreSpokenInFrench) {
    QStringList buttons;
    QAccessibleInterface* const window = QAccessible::queryAccessibleInterface(Form1);
    // Only the window's direct children with the PushButton role are taken, in the tree's child
    // order.
    for (int index = 0; index < window->childCount(); ++index)
        if (window->child(index)->role() == QAccessible::PushButton)
            buttons << window->child(index)->text(QAccessible::Name);
    // QStringList equality compares in order, so the About button must come first and the three
    // title bar buttons must follow in exactly this order.
    EXPECT_EQ(buttons, QStringList({"A propos...", "Fermer", "Agrandir", "Réduire"}));
}

// The disc spans x 70 to 119; the shadow's left edge goes from 20 to 120.
TEST_F(AccessibilityTest, TheMoonIsDescribedByTheSideLitAndTheShareOfTheDiscShown) {
    // MoonDescription is given the disc's left, 70, and its width, 50 (70 + 50 - 1 = 119). At 70
    // the shadow covers the disc and 0 % shows; at 20 and 120 the disc shows whole. Positions
    // mirrored about 70 give the same share with the other side lit: 21 and 119 give 99 %, 45 and
    // 95 give 61 %, 69 and 71 give 3 %.
    const std::vector<std::pair<int, QString>> cases = {
        {20, "Pleine lune, entièrement éclairée, 100 %"},
        {21, "Pleine lune, éclairée à droite, 99 %"},
        {41, "Premier quartier, éclairée à droite, 69 %"},
        {45, "Premier quartier, éclairée à droite, 61 %"},
        {49, "Premier quartier, éclairée à droite, 52 %"},
        {69, "Nouvelle lune, éclairée à droite, 3 %"},
        {70, "Nouvelle lune, dans l'ombre, 0 %"},
        {71, "Nouvelle lune, éclairée à gauche, 3 %"},
        {95, "Dernier quartier, éclairée à gauche, 61 %"},
        {119, "Pleine lune, éclairée à gauche, 99 %"},
        {120, "Pleine lune, entièrement éclairée, 100 %"},
    };
    for (const auto& [shadowLeft, description] : cases)
        EXPECT_EQ(MoonDescription(70, 50, shadowLeft), description) << shadowLeft;
}

// Every position the shadow takes, by the name of the phase it shows: the moon waxes while the
// shadow moves out to the left (lit on the right), and wanes while it comes in from the right.
TEST_F(AccessibilityTest, EachShadowPositionNamesItsPhase) {
    struct TNamedRange {
        int First, Last;
        QString Name;
    };
    // The phase name is the text before the first ", " of the description. The ranges must cover
    // 20 to 120 with no gap or overlap.
    const std::vector<TNamedRange> ranges = {
        {20, 24, "Pleine lune"},
        {25, 40, "Lune gibbeuse croissante"},
        {41, 49, "Premier quartier"},
        {50, 68, "Premier croissant"},
        {69, 71, "Nouvelle lune"},
        {72, 90, "Dernier croissant"},
        {91, 99, "Dernier quartier"},
        {100, 115, "Lune gibbeuse décroissante"},
        {116, 120, "Pleine lune"},
    };
    int expectedLeft = 20;
    for (const auto& [first, last, name] : ranges) {
        EXPECT_EQ(first, expectedLeft) << name.toStdString();
        for (int shadowLeft = first; shadowLeft <= last; ++shadowLeft)
            EXPECT_EQ(MoonDescription(70, 50, shadowLeft).section(QStringLiteral(", "), 0, 0), name) << shadowLeft;
        expectedLeft = last + 1;
    }
    // Reaching 121 after the last range shows that the ranges stop at 120, covering all 101
    // positions.
    EXPECT_EQ(expectedLeft, 121);
}

TEST_F(AccessibilityTest, TheMoonsDescriptionFollowsEveryDateShown) {
    // The interface is taken once, before any date is shown, and must still give each new date's
    // description.
    QAccessibleInterface* const moon = QAccessible::queryAccessibleInterface(Form1->Shape1);
    for (const auto& [year, month, day] : std::vector<std::array<int, 3>>{{2000, 1, 21}, {2000, 1, 28}, {2000, 2, 5}, {1997, 12, 30}}) {
        ShowDate(year, month, day);
        // The expected text is built from ShadowLeftFor of the date and the disc at 70, width 50.
        EXPECT_EQ(moon->text(QAccessible::Description), MoonDescription(70, 50, ShadowLeftFor(DateOf(year, month, day))))
            << year << "-" << month << "-" << day;
    }
    EXPECT_EQ(moon->text(QAccessible::Name), "lune");
}

// The window says the moon with its title as it opens, and a date field when it is entered,
// asked about or changed.
TEST_F(AccessibilityTest, TheWindowAndEachDateFieldDescribeTheMoon) {
    ShowDate(2000, 1, 28);
    const QString moon = MoonDescription(70, 50, ShadowLeftFor(DateOf(2000, 1, 28)));
    // Here the inner edits, not the composite spin edits, are asked for the description.
    for (QWidget* described : std::initializer_list<QWidget*>{Form1, Form1->SpinEdit1->Field(), Form1->SpinEdit2->Field(), Form1->SpinEdit3->Field()})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(described)->text(QAccessible::Description), moon)
            << described->objectName().toStdString();
}

TEST_F(AccessibilityTest, EachDateFieldsValueIsTheNumberItShows) {
    // This is one step up in the month. The expected values show the month at 2, beside a year and
    // a day that were not touched.
    ClickInto(Form1->SpinEdit2);
    Key(Qt::Key_Up);
    const std::vector<std::pair<TSpinEdit*, QString>> cases = {
        {Form1->SpinEdit1, "2000"}, {Form1->SpinEdit2, "2"}, {Form1->SpinEdit3, "21"}};
    for (const auto& [field, value] : cases) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value), value);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field->Field())->text(QAccessible::Value), value);
    }
}

}  // namespace
