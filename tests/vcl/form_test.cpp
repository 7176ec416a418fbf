/*
 * Tests the form's own frame and title bar. Covered are client geometry inside the frame, frame
 * and bar painting, title bar buttons by border style and icons, the small icon and a pluggable
 * bar painter. Also the system menu by click, Alt+Space and its letters, keyboard moving, the
 * menu's accessibility and dragging the bar. The fixture makes forms through the application with
 * a 300 by 100 client area, and ShowActive waits until a form is active before input or grabs.
 * Mouse points are in form coordinates, taken from the frame's title bar rectangle and its
 * TitleBarState.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "form.h"
#include "keyboard_move.h"
#include "window_frame.h"
#include "ms_office_caption.h"
#include "title_bar_button.h"
#include "window_metrics.h"
#include "window_testing.h"

namespace {

using namespace WindowMetrics;

// Maximize is absent here, which leaves the maximize button shown but disabled.
const TBorderIcons MainIcons = TBorderIcons(biSystemMenu) | biMinimize;

class FormTest : public ApplicationFixture {
protected:
    TForm& MakeForm(TFormBorderStyle style, TBorderIcons icons, const QString& caption = "W") {
        // Every form gets the same 300 by 100 client area, so fixed spots such as x 200 on the bar
        // fall inside it.
        TForm* form = nullptr;
        App().CreateForm(form);
        form->SetBorderStyle(style);
        form->SetBorderIcons(icons);
        form->SetClientWidth(300);
        form->SetClientHeight(100);
        form->SetCaption(caption);
        return *form;
    }

    static void ShowActive(TForm& form) {
        form.show();
        ASSERT_TRUE(WaitFor([&] { return form.isActiveWindow(); }));
    }

    // A main-window form shown active at (100, 80), to be dragged.
    TForm& ShowDraggableForm() {
        TForm& form = MakeForm(bsSingle, MainIcons);
        form.SetLeft(100);
        form.SetTop(80);
        ShowActive(form);
        return form;
    }

    // A spot of the bar clear of the icon, the caption and the buttons.
    static QPoint PlainBarSpot(const TForm& form) { return form.Frame().TitleBarRect().topLeft() + QPoint(200, 2); }

    // Looks at every title bar button among the form's children; a hidden one counts as absent,
    // and nullptr means none of that kind is shown.
    static const TTitleBarButton* FindButton(const TForm& form, TTitleBarButtonKind kind) {
        for (const TTitleBarButton* button : form.findChildren<TTitleBarButton*>())
            if (button->Kind() == kind && !button->isHidden())
                return button;
        return nullptr;
    }
};

QIcon RedIcon() {
    // A solid 32 by 32 red pixmap, so any red pixel in a grab belongs to the icon.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

TEST_F(FormTest, ClientAreaSitsInsideTheFrameAndTheTitleBar) {
    TForm& form = MakeForm(bsSingle, MainIcons);
    form.SetLeft(200);
    form.SetTop(108);
    form.SetClientWidth(353);
    form.SetClientHeight(116);
    // The client area starts FrameWidth in from the left and below the frame, bar and gap; the
    // form adds two frame widths plus the bar and its gap.
    EXPECT_EQ(form.ClientArea()->geometry(), QRect(FrameWidth, FrameWidth + TitleBarHeight + TitleBarGap, 353, 116));
    EXPECT_EQ(form.size(), QSize(353 + 2 * FrameWidth, 116 + 2 * FrameWidth + TitleBarHeight + TitleBarGap));
    form.show();
    // Left and Top set the outer corner of the window, frame included.
    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(200, 108));
    // From 200 and 108 to 203 and 130: the left frame is 3 pixels and frame, bar and gap together
    // 22.
    EXPECT_EQ(form.ClientArea()->mapToGlobal(QPoint(0, 0)), QPoint(203, 130));
    EXPECT_EQ(form.ClientWidth(), 353);
    EXPECT_EQ(form.ClientHeight(), 116);
}

TEST_F(FormTest, PropertiesAreReachableByTheirLayoutNames) {
    TForm& form = MakeForm(bsSizeable, {});
    // setProperty returns true only for declared properties, so each call proves the name is
    // registered; enum and flag values are given as name strings.
    EXPECT_TRUE(form.setProperty("Caption", "A propos de Pelmira"));
    EXPECT_TRUE(form.setProperty("BorderStyle", "bsDialog"));
    EXPECT_TRUE(form.setProperty("BorderIcons", "biSystemMenu|biMinimize"));
    EXPECT_TRUE(form.setProperty("ClientWidth", 298));
    EXPECT_TRUE(form.setProperty("ClientHeight", 227));
    EXPECT_TRUE(form.setProperty("Left", 272));
    EXPECT_TRUE(form.setProperty("Icon", RedIcon()));
    EXPECT_EQ(form.Caption(), "A propos de Pelmira");
    EXPECT_EQ(form.BorderStyle(), bsDialog);
    EXPECT_EQ(form.BorderIcons(), TBorderIcons(biSystemMenu) | biMinimize);
    EXPECT_EQ(form.ClientArea()->size(), QSize(298, 227));
    EXPECT_EQ(form.Left(), 272);
    EXPECT_FALSE(form.Icon().isNull());
}

TEST_F(FormTest, FixedBorderStylesKeepTheirSize) {
    for (const TFormBorderStyle style : {bsSingle, bsDialog}) {
        TForm& form = MakeForm(style, {});
        // Equal minimum and maximum sizes leave no room to resize.
        EXPECT_EQ(form.minimumSize(), form.maximumSize());
    }
}

TEST_F(FormTest, PaintsTheClassicRaisedFrame) {
    TForm& form = MakeForm(bsSingle, MainIcons);
    ShowActive(form);
    const QImage image = form.grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // The outer ring is face top-left and dark shadow bottom-right, the next ring highlight and
    // shadow, then face at x 2.
    EXPECT_EQ(image.pixelColor(0, 0), ToQColor(clBtnFace));
    EXPECT_EQ(image.pixelColor(1, 1), ToQColor(clBtnHighlight));
    EXPECT_EQ(image.pixelColor(2, 40), ToQColor(clBtnFace));
    EXPECT_EQ(image.pixelColor(right, bottom), ToQColor(cl3DDkShadow));
    EXPECT_EQ(image.pixelColor(right - 1, bottom - 1), ToQColor(clBtnShadow));
    // The row just under the bar is the gap, painted face; (100, 60) lies in the client area.
    EXPECT_EQ(image.pixelColor(100, FrameWidth + TitleBarHeight), ToQColor(clBtnFace));
    EXPECT_EQ(image.pixelColor(100, 60), ToQColor(form.Color()));
}

TEST_F(FormTest, ClientAreaIsFilledWithTheFormColour) {
    TForm& form = MakeForm(bsSingle, MainIcons);
    ShowActive(form);
    const QPoint inside = form.ClientArea()->geometry().center();
    EXPECT_EQ(PixelAt(form, inside), ToQColor(clBtnFace));
    form.SetColor(clTeal);
    EXPECT_EQ(PixelAt(form, inside), ToQColor(clTeal));
}

TEST_F(FormTest, TitleBarShowsTheActivationState) {
    TForm& form = MakeForm(bsSingle, MainIcons, "Wwwww");
    TForm& other = MakeForm(bsSingle, MainIcons);
    ShowActive(form);
    // The text room is read once while active and reused after activation moves; the caption must
    // show there in caption text, then in inactive caption text.
    const QRect textRoom = form.Frame().TitleBarState().TextRoom;
    EXPECT_EQ(PixelAt(form, PlainBarSpot(form)), ToQColor(clActiveCaption));
    EXPECT_TRUE(HasPixelOf(form, textRoom, ToQColor(clCaptionText)));
    ShowActive(other);
    EXPECT_FALSE(form.isActiveWindow());
    EXPECT_EQ(PixelAt(form, PlainBarSpot(form)), ToQColor(clInactiveCaption));
    EXPECT_TRUE(HasPixelOf(form, textRoom, ToQColor(clInactiveCaptionText)));
    // Inactive, no pixel of the bar may keep the active colour.
    EXPECT_FALSE(HasPixelOf(form, form.Frame().TitleBarRect(), ToQColor(clActiveCaption)));
}

TEST_F(FormTest, EmptyCaptionLeavesThePlainBar) {
    TForm& form = MakeForm(bsSingle, MainIcons, "");
    ShowActive(form);
    EXPECT_FALSE(HasPixelOf(form, form.Frame().TitleBarState().TextRoom, ToQColor(clCaptionText)));
}

struct TButtonsCase {
    std::string Name;
    TFormBorderStyle Style;
    TBorderIcons Icons;
    bool Close, Maximize, Minimize;
    bool MaximizeEnabled, MinimizeEnabled;
};

TEST_F(FormTest, TitleBarButtonsFollowTheBorderIcons) {
    // By these cases: without biSystemMenu there are no buttons; a dialog gets only Close; a
    // single border with biMinimize shows both minimize and maximize, maximize enabled only with
    // biMaximize.
    const std::vector<TButtonsCase> cases = {
        {"main window", bsSingle, MainIcons, true, true, true, false, true},
        {"all icons", bsSingle, MainIcons | biMaximize, true, true, true, true, true},
        {"system menu only", bsSingle, biSystemMenu, true, false, false, false, false},
        {"no system menu", bsSingle, TBorderIcons(biMinimize) | biMaximize, false, false, false, false, false},
        {"dialog with system menu", bsDialog, MainIcons, true, false, false, false, false},
        {"dialog without icons", bsDialog, {}, false, false, false, false, false},
    };
    for (const TButtonsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TForm& form = MakeForm(c.Style, c.Icons);
        ShowActive(form);
        const TTitleBarButton* close = FindButton(form, TTitleBarButtonKind::Close);
        const TTitleBarButton* maximize = FindButton(form, TTitleBarButtonKind::Maximize);
        const TTitleBarButton* minimize = FindButton(form, TTitleBarButtonKind::Minimize);
        EXPECT_EQ(close != nullptr, c.Close);
        EXPECT_EQ(maximize != nullptr, c.Maximize);
        EXPECT_EQ(minimize != nullptr, c.Minimize);
        if (maximize != nullptr) {
            EXPECT_EQ(maximize->isEnabled(), c.MaximizeEnabled);
        }
        if (minimize != nullptr) {
            EXPECT_EQ(minimize->isEnabled(), c.MinimizeEnabled);
        }
        const QRect bar = form.Frame().TitleBarRect();
        // The close button sits ButtonMargin in from the bar's right end and top; face and black
        // glyph pixels must appear there exactly when it exists.
        const QRect closeSpot(bar.right() + 1 - ButtonMargin - ButtonWidth, bar.top() + ButtonMargin, ButtonWidth, ButtonHeight);
        EXPECT_EQ(HasPixelOf(form, closeSpot, ToQColor(clBtnFace)), c.Close);
        EXPECT_EQ(HasPixelOf(form, closeSpot, ToQColor(clBlack)), c.Close);
        // The caption room ends before the close button, or within the bar when there is none.
        EXPECT_LE(form.Frame().TitleBarState().TextRoom.right(), (close != nullptr ? closeSpot.left() : bar.right()));
        // Hiding each form keeps it from covering the next case's form.
        form.hide();
    }
}

TEST_F(FormTest, MinimizeButtonMinimizesAndTheDisabledMaximizeButtonDoesNothing) {
    TForm& form = MakeForm(bsSingle, MainIcons);
    ShowActive(form);
    const QPoint maximize = FindButton(form, TTitleBarButtonKind::Maximize)->geometry().center();
    const QPoint minimize = FindButton(form, TTitleBarButtonKind::Minimize)->geometry().center();
    // Clicking the disabled maximize button changes neither state, and minimizing must not end the
    // application.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, maximize);
    EXPECT_FALSE(form.isMaximized());
    EXPECT_FALSE(form.isMinimized());
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, minimize);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(App().Terminated());
}

TEST_F(FormTest, DisabledMaximizeButtonShowsAnEmbossedGlyph) {
    TForm& form = MakeForm(bsSingle, MainIcons);
    ShowActive(form);
    QWidget& maximize = const_cast<TTitleBarButton&>(*FindButton(form, TTitleBarButtonKind::Maximize));
    QWidget& minimize = const_cast<TTitleBarButton&>(*FindButton(form, TTitleBarButtonKind::Minimize));
    // Two pixels in from each edge leaves out the button bevel, so only the glyph counts: maximize
    // has shadow but no black, minimize has black.
    EXPECT_FALSE(HasPixelOf(maximize, maximize.rect().adjusted(2, 2, -2, -2), ToQColor(clBlack)));
    EXPECT_TRUE(HasPixelOf(maximize, maximize.rect().adjusted(2, 2, -2, -2), ToQColor(clBtnShadow)));
    EXPECT_TRUE(HasPixelOf(minimize, minimize.rect().adjusted(2, 2, -2, -2), ToQColor(clBlack)));
}

TEST_F(FormTest, SmallIconWhereTheBorderStyleShowsOne) {
    // Only the single border with the system menu shows the icon; in the other cases the state's
    // icon is null and the spot is not red.
    for (const auto& [style, icons, shown] : std::vector<std::tuple<TFormBorderStyle, TBorderIcons, bool>>{
             {bsSingle, MainIcons, true}, {bsDialog, MainIcons, false}, {bsSingle, TBorderIcons(biMinimize), false}}) {
        TForm& form = MakeForm(style, icons);
        form.SetIcon(RedIcon());
        ShowActive(form);
        const QRect bar = form.Frame().TitleBarRect();
        const QRect iconSpot(bar.left() + SmallIconLeft, bar.top() + 1, SmallIconSize, SmallIconSize);
        EXPECT_EQ(PixelAt(form, iconSpot.center()) == QColor(Qt::red), shown);
        EXPECT_EQ(form.Frame().TitleBarState().Icon.isNull(), !shown);
        form.hide();
    }
}

class TRecordingPainter : public TTitleBarPainter {
public:
    // Fills the bar green and records the rectangle and state it was handed, so a test can check
    // what the form passes in.
    void PaintTitleBar(QPainter& painter, const QRect& bar, const TTitleBarState& state) override {
        painter.fillRect(bar, Qt::green);
        Bar = bar;
        State = state;
    }

    QRect Bar;
    TTitleBarState State;
};

TEST_F(FormTest, AttachedPainterPaintsTheBarAndTheFormAddsTheButtons) {
    TForm& form = MakeForm(bsSingle, MainIcons, "Tavrolex Pelmira version 1.0");
    form.SetIcon(RedIcon());
    TRecordingPainter painter;
    form.Frame().SetTitleBarPainter(&painter);
    ShowActive(form);
    EXPECT_EQ(PixelAt(form, PlainBarSpot(form)), QColor(Qt::green));
    EXPECT_EQ(painter.Bar, form.Frame().TitleBarRect());
    EXPECT_TRUE(painter.State.Active);
    EXPECT_EQ(painter.State.Caption, "Tavrolex Pelmira version 1.0");
    EXPECT_FALSE(painter.State.Icon.isNull());
    // The text room handed to the painter ends left of the minimize button.
    EXPECT_LT(painter.State.TextRoom.right(), FindButton(form, TTitleBarButtonKind::Minimize)->x());
    const TTitleBarButton* close = FindButton(form, TTitleBarButtonKind::Close);
    ASSERT_NE(close, nullptr);
    // The form still paints its buttons over the green bar.
    EXPECT_TRUE(HasPixelOf(form, close->geometry(), ToQColor(clBtnFace)));
    // Detaching restores the default bar, and happens before the local painter is destroyed.
    form.Frame().SetTitleBarPainter(nullptr);
    EXPECT_EQ(PixelAt(form, PlainBarSpot(form)), ToQColor(clActiveCaption));
}

QMenu* OpenPopupMenu() {
    // The open system menu is the application's active popup; nullptr when there is none or it is
    // not a QMenu.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList Texts(const QMenu& menu) {
    QStringList texts;
    // Separators are left out, so the list holds item texts with their "&" marks.
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

TEST_F(FormTest, SystemMenuOpensOnTheBarAndWithAltSpace) {
    TForm& form = MakeForm(bsSingle, MainIcons);
    form.SetIcon(RedIcon());
    ShowActive(form);
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, PlainBarSpot(form));
    QMenu* menu = OpenPopupMenu();
    ASSERT_NE(menu, nullptr);
    // For this form Restaurer and Agrandir are disabled, while Réduire and Fermer are enabled.
    EXPECT_EQ(Texts(*menu), (QStringList{"&Restaurer", "&Déplacer", "&Taille", "Réd&uire", "Agr&andir", "&Fermer"}));
    const auto enabled = [menu](const QString& text) {
        for (const QAction* action : menu->actions())
            if (action->text() == text)
                return action->isEnabled();
        return false;
    };
    EXPECT_FALSE(enabled("&Restaurer"));
    EXPECT_TRUE(enabled("Réd&uire"));
    EXPECT_FALSE(enabled("Agr&andir"));
    EXPECT_TRUE(enabled("&Fermer"));
    // The last item, Fermer, carries Alt+F4 as its shortcut.
    EXPECT_EQ(menu->actions().constLast()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    menu->close();
    ASSERT_TRUE(WaitFor([] { return OpenPopupMenu() == nullptr; }));

    // Alt+Space and a left click on the small icon rectangle must both open the menu; ShowActive
    // at each pass reactivates the form after the popup has closed.
    for (const auto& open : std::vector<std::function<void()>>{
             [&] { QTest::keyClick(form.windowHandle(), Qt::Key_Space, Qt::AltModifier); },
             [&] { QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, SmallIconRect(form.Frame().TitleBarRect()).center()); }}) {
        ShowActive(form);
        open();
        ASSERT_NE(OpenPopupMenu(), nullptr);
        EXPECT_TRUE(Texts(*OpenPopupMenu()).contains("&Fermer"));
        OpenPopupMenu()->close();
        ASSERT_TRUE(WaitFor([] { return OpenPopupMenu() == nullptr; }));
    }
}

// Each item's accelerator letter, typed in the open menu, does what the item does.
TEST_F(FormTest, TheSystemMenusLettersChooseItsItems) {
    const struct {
        Qt::Key Letter;
        std::function<bool(const TForm&)> Done;
    } cases[] = {
        {Qt::Key_U, [](const TForm& form) { return form.isMinimized(); }},
        {Qt::Key_F, [](const TForm& form) { return !form.isVisible(); }},
    };
    // Each letter gets a fresh form, since U minimizes it and F hides it.
    for (const auto& item : cases) {
        SCOPED_TRACE(QKeySequence(item.Letter).toString().toStdString());
        TForm& form = MakeForm(bsSingle, MainIcons);
        ShowActive(form);
        QTest::keyClick(form.windowHandle(), Qt::Key_Space, Qt::AltModifier);
        ASSERT_NE(OpenPopupMenu(), nullptr);
        QTest::keyClick(OpenPopupMenu(), item.Letter);
        // WaitFor allows the chosen action to complete after the key event returns.
        EXPECT_TRUE(WaitFor([&] { return item.Done(form); }));
    }
}

// "Déplacer" chosen from the keyboard: the arrow keys move the window a step each, Enter leaves
// it there and Esc puts it back; once the move is over the keys go to the form again.
TEST_F(FormTest, DeplacerMovesTheWindowWithTheArrowKeys) {
    constexpr int step = TKeyboardMove::Step;
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "Esc" : "Enter");
        TForm& form = ShowDraggableForm();
        QTest::keyClick(form.windowHandle(), Qt::Key_Space, Qt::AltModifier);
        ASSERT_NE(OpenPopupMenu(), nullptr);
        QTest::keyClick(OpenPopupMenu(), Qt::Key_D);
        ASSERT_TRUE(WaitFor([] { return OpenPopupMenu() == nullptr; }));
        // Right, right, down, left, down, up nets one step right and one step down, so the form
        // stands at (100 + step, 80 + step) before Enter or Esc.
        for (const Qt::Key arrow : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up})
            QTest::keyClick(form.windowHandle(), arrow);
        EXPECT_EQ(form.pos(), QPoint(100 + step, 80 + step));
        QTest::keyClick(form.windowHandle(), cancelled ? Qt::Key_Escape : Qt::Key_Return);
        const QPoint end = cancelled ? QPoint(100, 80) : QPoint(100 + step, 80 + step);
        EXPECT_EQ(form.pos(), end);
        // Once the move is over, Right no longer moves the window, and Alt+F4 reaches the form and
        // hides it before the next pass.
        QTest::keyClick(form.windowHandle(), Qt::Key_Right);
        EXPECT_EQ(form.pos(), end);
        QTest::keyClick(form.windowHandle(), Qt::Key_F4, Qt::AltModifier);
        EXPECT_FALSE(form.isVisible());
    }
}

// A click anywhere, as the window system's own keyboard move has it, ends the move there.
TEST_F(FormTest, AClickEndsTheKeyboardMove) {
    TForm& form = ShowDraggableForm();
    // StartMove enters the keyboard move directly, without the menu.
    form.Frame().StartMove();
    QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.ClientArea()->geometry().center());
    QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    // Only the first Down counts: the click ended the move, so the second Down and the Esc do
    // nothing, and Esc does not undo the step.
    EXPECT_EQ(form.pos(), QPoint(100, 80 + TKeyboardMove::Step));
}

// A screen reader meets a menu, named and in its place among the application's windows (else it
// takes the menu for gone and says nothing of it), and its items by their names without the
// accelerator marks.
TEST_F(FormTest, TheSystemMenuIsAMenuToAccessibility) {
    TForm& form = MakeForm(bsSingle, MainIcons);
    ShowActive(form);
    QTest::keyClick(form.windowHandle(), Qt::Key_Space, Qt::AltModifier);
    ASSERT_NE(OpenPopupMenu(), nullptr);
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(OpenPopupMenu());
    ASSERT_NE(menu, nullptr);
    // The menu must be a child of the application's accessible object, found by indexOfChild and
    // reached back through child, with the form listed among the same children.
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    EXPECT_EQ(menu->text(QAccessible::Name), "Système");
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_EQ(menu->parent(), application);
    const int place = application->indexOfChild(menu);
    ASSERT_GE(place, 0);
    EXPECT_EQ(application->child(place), menu);
    EXPECT_GE(application->indexOfChild(QAccessible::queryAccessibleInterface(&form)), 0);
    QStringList items;
    for (int index = 0; index < menu->childCount(); ++index)
        if (menu->child(index)->role() == QAccessible::MenuItem)
            items << menu->child(index)->text(QAccessible::Name);
    // Names lack the "&" of the action texts; the last child's accelerator reads Alt+F4.
    EXPECT_EQ(items, (QStringList{"Restaurer", "Déplacer", "Taille", "Réduire", "Agrandir", "Fermer"}));
    EXPECT_EQ(menu->child(menu->childCount() - 1)->text(QAccessible::Accelerator), "Alt+F4");
    const int withMenu = application->childCount();
    OpenPopupMenu()->close();
    ASSERT_TRUE(WaitFor([] { return OpenPopupMenu() == nullptr; }));
    // Closing the menu removes it from the application's children, one fewer than while open.
    EXPECT_EQ(application->childCount(), withMenu - 1);
}

// The classic bar and the gradient caption bar alike draw the icon exactly where a click opens
// the system menu.
TEST_F(FormTest, TheIconStandsWhereAClickOpensTheSystemMenu) {
    for (const bool gradient : {false, true}) {
        SCOPED_TRACE(gradient ? "gradient caption bar" : "classic bar");
        TForm& form = MakeForm(bsSingle, MainIcons);
        if (gradient)
            new TMSOfficeCaption(&form);
        form.SetIcon(RedIcon());
        ShowActive(form);
        // Along the middle row of IconPlace the red must start at its left and end at its right
        // column, and a click on either edge column opens the menu.
        const QRect place = form.Frame().TitleBarState().IconPlace;
        const QImage image = form.grab().toImage();
        QList<int> redColumns;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, place.center().y()) == QColor(Qt::red))
                redColumns << x;
        ASSERT_FALSE(redColumns.isEmpty());
        EXPECT_EQ(redColumns.first(), place.left());
        EXPECT_EQ(redColumns.last(), place.right());
        for (const int x : {place.left(), place.right()}) {
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(x, place.center().y()));
            ASSERT_NE(OpenPopupMenu(), nullptr) << x;
            OpenPopupMenu()->close();
            ASSERT_TRUE(WaitFor([] { return OpenPopupMenu() == nullptr; }));
        }
        form.hide();
    }
}

TEST_F(FormTest, NoSystemMenuWithoutTheSystemMenuIcon) {
    // A dialog with no border icons: neither a right click on the bar nor Alt+Space opens a menu,
    // and the form stays shown.
    TForm& form = MakeForm(bsDialog, {});
    ShowActive(form);
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, PlainBarSpot(form));
    QTest::keyClick(form.windowHandle(), Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(OpenPopupMenu(), nullptr);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FormTest, DraggingTheTitleBarMovesTheWindow) {
    TForm& form = ShowDraggableForm();
    const QPoint grip = form.Frame().TitleBarRect().topLeft() + QPoint(60, 8);
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(form.windowHandle(), grip + QPoint(-30, 45));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, grip);
    // A move of (-30, 45) from (100, 80) puts the form at (70, 125); the release ends the drag, so
    // the later move leaves it there.
    EXPECT_EQ(form.pos(), QPoint(70, 125));
    QTest::mouseMove(form.windowHandle(), grip + QPoint(10, 10));
    EXPECT_EQ(form.pos(), QPoint(70, 125));
}

// A tap on the bar, press and release in one place, leaves nothing that follows the pointer;
// with the button held, the window stays put until the pointer passes the drag distance.
TEST_F(FormTest, TheTitleBarMovesTheWindowOnlyPastTheDragDistance) {
    TForm& form = ShowDraggableForm();
    const QPoint grip = form.Frame().TitleBarRect().topLeft() + QPoint(60, 8);
    // Press and release in one place start no drag. With the button held, a move of distance - 1
    // leaves the window still, and a move of exactly distance carries it the whole way, not only
    // the excess.
    const int distance = QApplication::startDragDistance();
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(form.windowHandle(), grip + QPoint(30, 30));
    EXPECT_EQ(form.pos(), QPoint(100, 80));
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(form.windowHandle(), grip + QPoint(distance - 1, 0));
    EXPECT_EQ(form.pos(), QPoint(100, 80));
    QTest::mouseMove(form.windowHandle(), grip + QPoint(distance, 0));
    EXPECT_EQ(form.pos(), QPoint(100 + distance, 80));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, grip);
}

TEST_F(FormTest, DraggingTheClientAreaDoesNotMoveTheWindow) {
    TForm& form = ShowDraggableForm();
    const QPoint inside = form.ClientArea()->geometry().center();
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, inside);
    QTest::mouseMove(form.windowHandle(), inside + QPoint(20, 20));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, inside + QPoint(20, 20));
    EXPECT_EQ(form.pos(), QPoint(100, 80));
}

// A press on the bar whose release went to the window while it was hidden leaves no drag
// behind: a later press and move in the client area does not move the window.
TEST_F(FormTest, ADragCutShortByHidingTheWindowEndsWithIt) {
    TForm& form = ShowDraggableForm();
    const QPoint grip = form.Frame().TitleBarRect().topLeft() + QPoint(60, 8);
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, grip);
    // The release goes to the hidden window; after reshowing, a press in the client area must not
    // resume the old drag.
    form.hide();
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, grip);
    ShowActive(form);
    const QPoint inside = form.ClientArea()->geometry().center();
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, inside);
    QTest::mouseMove(form.windowHandle(), inside + QPoint(20, 20));
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, inside + QPoint(20, 20));
    EXPECT_EQ(form.pos(), QPoint(100, 80));
}

}  // namespace
