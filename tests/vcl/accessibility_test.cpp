// What a screen reader learns of the layer's controls: their roles, the names taken from what
// they show, the group box that names the field inside it, and the tree from the form down.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>

#include <vector>

#include "accessible_tree.h"
#include "bevel.h"
#include "button.h"
#include "form.h"
#include "group_box.h"
#include "image.h"
#include "label.h"
#include "shape.h"
#include "spin_edit.h"
#include "spin_edit_field.h"
#include "window_testing.h"

namespace {

// Qt's lookup of the accessible interface for an object, which is the same interface a screen
// reader is given.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString SpokenName(QObject* object) {
    return Accessible(object)->text(QAccessible::Name);
}

// Each test gets a form captioned "Essai" with a 300 by 200 client area. Controls are created as
// children of the client area, so the form owns them through Qt's parent chain.
class AccessibilityTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        App().CreateForm(form_);
        form_->SetCaption("Essai");
        form_->SetClientWidth(300);
        form_->SetClientHeight(200);
    }

    QWidget* Client() const { return form_->ClientArea(); }

    // Builds a captioned group box in the client area with a spin edit inside it. The box can then
    // be reached as the spin edit's parentWidget, which later tests rely on.
    TSpinEdit* SpinEditInGroup(const QString& caption) {
        auto* box = new TGroupBox(Client());
        box->SetCaption(caption);
        return new TSpinEdit(box);
    }

    // CreateForm fills this through its reference argument.
    TForm* form_ = nullptr;
};

struct CaptionCase {
    const char* caption;
    const char* button;     // a button and a group box show an accelerator
    const char* label;      // a label and a form show the caption as it is
};

// Worked cases: "&Ok" names a button "Ok", because the & marks the accelerator; "Noir && blanc"
// becomes "Noir & blanc", because a doubled & is a literal one; the lone & at the end of "Fin&" is
// dropped. Labels and forms keep the raw text, and the accented case checks UTF-8 conversion.
const CaptionCase kCaptionCases[] = {
    {"&Ok", "Ok", "&Ok"},
    {"&A propos...", "A propos...", "&A propos..."},
    {"Noir && blanc", "Noir & blanc", "Noir && blanc"},
    {"Fin&", "Fin", "Fin&"},
    {"année", "année", "année"},
};

TEST_F(AccessibilityTest, CaptionsNameTheirControlsAsTheyAreShown) {
    // One control of each kind is reused across all the cases, so every SetCaption must replace
    // the name the control had before.
    auto* button = new TButton(Client());
    auto* box = new TGroupBox(Client());
    auto* label = new TLabel(Client());
    for (const CaptionCase& c : kCaptionCases) {
        button->SetCaption(QString::fromUtf8(c.caption));
        box->SetCaption(QString::fromUtf8(c.caption));
        label->SetCaption(QString::fromUtf8(c.caption));
        form_->SetCaption(QString::fromUtf8(c.caption));
        EXPECT_EQ(SpokenName(button), QString::fromUtf8(c.button)) << c.caption;
        EXPECT_EQ(SpokenName(box), QString::fromUtf8(c.button)) << c.caption;
        EXPECT_EQ(SpokenName(label), QString::fromUtf8(c.label)) << c.caption;
        EXPECT_EQ(SpokenName(form_), QString::fromUtf8(c.label)) << c.caption;
    }
}

TEST_F(AccessibilityTest, EachKindOfControlSaysWhatItIs) {
    // The form counts as a Window while its border style is the default; setting bsDialog later
    // turns it into a Dialog.
    const std::vector<std::pair<QWidget*, QAccessible::Role>> cases = {
        {form_, QAccessible::Window},
        {new TButton(Client()), QAccessible::PushButton},
        {new TGroupBox(Client()), QAccessible::Grouping},
        {new TLabel(Client()), QAccessible::StaticText},
        {new TShape(Client()), QAccessible::Graphic},
        {new TImage(Client()), QAccessible::Graphic},
        {new TBevel(Client()), QAccessible::Separator},
        {new TSpinEdit(Client()), QAccessible::SpinBox},
    };
    for (const auto& [control, role] : cases)
        EXPECT_EQ(Accessible(control)->role(), role) << control->metaObject()->className();
    form_->SetBorderStyle(bsDialog);
    EXPECT_EQ(Accessible(form_)->role(), QAccessible::Dialog);
}

TEST_F(AccessibilityTest, ANewCaptionIsSpokenAtOnce) {
    auto* button = new TButton(Client());
    button->SetCaption("&Ok");
    ASSERT_EQ(SpokenName(button), "Ok");
    // The name is read again right after the caption changes, with no event processing in between.
    button->SetCaption("&Annuler");
    EXPECT_EQ(SpokenName(button), "Annuler");
}

TEST_F(AccessibilityTest, AFieldInAGroupBoxTakesTheBoxsCaption) {
    // The accelerator & is stripped from the box caption. The name appears both on the spin edit
    // and on its field, which is the part that takes the focus.
    TSpinEdit* spinEdit = SpinEditInGroup("&mois");
    EXPECT_EQ(SpokenName(spinEdit), "mois");
    EXPECT_EQ(SpokenName(spinEdit->Field()), "mois");
}

TEST_F(AccessibilityTest, RenamingTheGroupBoxRenamesTheFieldAndItsTextPart) {
    // The field follows later changes to the box caption; it does not keep the name it had when it
    // was created.
    TSpinEdit* spinEdit = SpinEditInGroup("mois");
    auto* box = static_cast<TGroupBox*>(spinEdit->parentWidget());
    box->SetCaption("jour");
    EXPECT_EQ(SpokenName(box), "jour");
    EXPECT_EQ(SpokenName(spinEdit), "jour");
    EXPECT_EQ(SpokenName(spinEdit->Field()), "jour");
}

TEST_F(AccessibilityTest, AnAccessibleNameNamesAControlBeforeItsGroupBox) {
    TSpinEdit* spinEdit = SpinEditInGroup("mois");
    // A name set on the control takes priority over the group box caption, and it does so on the
    // field as well.
    spinEdit->SetAccessibleName("numéro du mois");
    EXPECT_EQ(SpokenName(spinEdit), "numéro du mois");
    EXPECT_EQ(SpokenName(spinEdit->Field()), "numéro du mois");
}

// As Qt does for a spin box in a group box: the box labels the field, the field is labelled by
// the box, and a field named by a name of its own is labelled by nothing.
TEST_F(AccessibilityTest, AGroupBoxLabelsTheFieldItNames) {
    TSpinEdit* named = SpinEditInGroup("mois");
    auto* box = named->parentWidget();
    QAccessibleInterface* const field = Accessible(named->Field());
    // Without a name of its own, the field has exactly one Label relation, and it points to the
    // box; the box's Labelled relation points back to the field.
    const auto labels = field->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first, Accessible(box));
    const auto labelled = Accessible(box)->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first, field);

    // Once the field has its own name, the relation is gone in both directions.
    named->SetAccessibleName("numéro du mois");
    EXPECT_TRUE(field->relations(QAccessible::Label).isEmpty());
    EXPECT_TRUE(Accessible(box)->relations(QAccessible::Labelled).isEmpty());
}

TEST_F(AccessibilityTest, AnAccessibleDescriptionWinsOverTheHint) {
    auto* shape = new TShape(Client());
    shape->SetAccessibleName("lune");
    shape->SetHint("Pleine lune");
    shape->SetAccessibleDescription("éclairée à droite, 62 %");
    // The hint does not touch the name, and the explicit description replaces the hint as the
    // Description text.
    EXPECT_EQ(Accessible(shape)->text(QAccessible::Name), "lune");
    EXPECT_EQ(Accessible(shape)->text(QAccessible::Description), "éclairée à droite, 62 %");
}

// A hint is what a tooltip shows: a graphic control with nothing but a hint stays decoration.
TEST_F(AccessibilityTest, AHintNamesNothing) {
    auto* shape = new TShape(Client());
    shape->SetHint("lune");
    // The form is on screen when the accessible tree below it is read.
    form_->show();
    EXPECT_EQ(SpokenName(shape), "");
    EXPECT_FALSE(AccessibleTreeBelow(form_).contains(shape));
}

// A press runs once the call that asked for it has returned, since it may open a modal window.
TEST_F(AccessibilityTest, ButtonsArePressedWithTheirAcceleratorAsKeyBinding) {
    auto* button = new TButton(Client());
    button->SetCaption("&Ok");
    int clicks = 0;
    QObject::connect(button, &TButton::OnClick, button, [&] { ++clicks; });
    QAccessibleActionInterface* const actions = Accessible(button)->actionInterface();
    // Press must be the first action, and "&Ok" gives it the key binding Alt+O.
    ASSERT_EQ(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());
    EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Alt+O"});
    actions->doAction(QAccessibleActionInterface::pressAction());
    // doAction only queues the click, so the count stays at zero until the events are processed.
    EXPECT_EQ(clicks, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);

    form_->show();
    QApplication::setActiveWindow(form_);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    // A focused button reports itself as the default button.
    EXPECT_TRUE(Accessible(button)->state().defaultButton) << "Enter clicks the focused button";
}

TEST_F(AccessibilityTest, TitleBarButtonsArePressed) {
    form_->show();
    QAccessibleInterface* const window = Accessible(form_);
    QAccessibleInterface* minimize = nullptr;
    // The title-bar buttons appear as children of the form's accessible interface, and the
    // minimise one is found by its name "Réduire"; the loop keeps the last match.
    for (int index = 0; index < window->childCount(); ++index)
        if (window->child(index)->text(QAccessible::Name) == "Réduire")
            minimize = window->child(index);
    ASSERT_NE(minimize, nullptr);
    minimize->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Like a button's press, this press takes effect only once the events are processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form_->isMinimized());
}

TEST_F(AccessibilityTest, AControlNamedByItsCaptionIsDescribedByItsHint) {
    auto* button = new TButton(Client());
    button->SetCaption("&Ok");
    button->SetHint("ferme la fenêtre");
    EXPECT_EQ(SpokenName(button), "Ok");
    // When the caption names a control, its hint becomes the description.
    EXPECT_EQ(Accessible(button)->text(QAccessible::Description), "ferme la fenêtre");
}

TEST_F(AccessibilityTest, ASpinFieldsValueIsItsText) {
    auto* spinEdit = new TSpinEdit(Client());
    spinEdit->SetValue(-12);
    // The value is the text of the number, sign included, on both the spin edit and its field, and
    // the field takes the spin box role.
    EXPECT_EQ(Accessible(spinEdit)->text(QAccessible::Value), "-12");
    EXPECT_EQ(Accessible(spinEdit->Field())->text(QAccessible::Value), "-12");
    EXPECT_EQ(Accessible(spinEdit->Field())->role(), QAccessible::SpinBox);
}

// The form's children are the controls placed in its client area, then its title-bar buttons;
// graphic controls without a name are left out, named ones are in.
TEST_F(AccessibilityTest, TheTreeRunsFromTheFormToItsControlsWithoutDecoration) {
    // The named shape is in the tree, while the unnamed shape and the bevel are left out.
    auto* named = new TShape(Client());
    named->SetAccessibleName("lune");
    new TShape(Client());
    new TBevel(Client());
    auto* button = new TButton(Client());
    button->SetCaption("&Ok");
    TSpinEdit* spinEdit = SpinEditInGroup("mois");
    auto* box = spinEdit->parentWidget();
    form_->show();

    QAccessibleInterface* const window = Accessible(form_);
    QStringList names;
    for (int index = 0; index < window->childCount(); ++index) {
        QAccessibleInterface* const child = window->child(index);
        names << child->text(QAccessible::Name);
        // Each child's parent link and indexOfChild must agree with the index it was reached by,
        // so the tree can be walked both ways.
        EXPECT_EQ(child->parent(), window) << child->text(QAccessible::Name).toStdString();
        EXPECT_EQ(window->indexOfChild(child), index);
    }
    // The controls come in the order they were created, then the title-bar buttons.
    EXPECT_EQ(names, QStringList({"lune", "Ok", "mois", "Fermer", "Agrandir", "Réduire"}));

    // The field is one spin button, presented by the text part that holds its focus.
    QAccessibleInterface* const group = Accessible(box);
    ASSERT_EQ(group->childCount(), 1);
    QAccessibleInterface* const field = group->child(0);
    EXPECT_EQ(field->object(), spinEdit->Field());
    EXPECT_EQ(field->role(), QAccessible::SpinBox);
    EXPECT_EQ(field->parent(), group);
    // The field is a leaf, so its arrows do not appear as accessible children.
    EXPECT_EQ(field->childCount(), 0) << "the arrows are no stops of their own";
}

}  // namespace
