// TWindowFrame: the frame and title bar a form shows around its client area, its Qt window
// being frameless. It draws the 3-D edge and the title bar (by the attached TTitleBarPainter,
// or by the classic bar when none is attached), holds the close, maximise and minimise
// buttons, opens the system menu from the bar's icon or a right click, and moves the form by
// a drag on the bar. Its shape follows the form's border style and icons. It watches the form
// itself: its painting, resizing, activation and the mouse on the form outside the controls.
#pragma once

#include <QObject>

#include "classic_title_bar.h"
#include "keyboard_move.h"
#include "title_bar_drag.h"

class QMouseEvent;
class QPoint;
class QSize;
class TForm;
class TTitleBarButton;

class TWindowFrame : public QObject {
    Q_OBJECT

public:
    // A child of form, which it watches from now on.
    explicit TWindowFrame(TForm& form);

    // The room the frame takes around the client area, and where the client area stands.
    QSize DecorationSize() const;
    QRect ClientRect() const;
    // The form's border style or border icons changed.
    void BorderChanged();

    // Null restores the classic bar. The painter is not owned.
    void SetTitleBarPainter(TTitleBarPainter* painter);
    void InvalidateTitleBar();
    QRect TitleBarRect() const;
    TTitleBarState TitleBarState() const;

    void ShowSystemMenu(const QPoint& globalPosition);
    void ShowSystemMenu();
    // The system menu's move: from the keyboard where the program places its windows, else
    // the compositor's.
    void StartMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HasFrame() const;
    bool HasTitleBar() const;
    bool HasSystemMenu() const;
    bool ShowsIcon() const;
    void Paint();
    void PlaceButtons();
    int ButtonsLeft() const;
    void MousePressed(const QMouseEvent& event);
    void MouseReleased(const QMouseEvent& event);
    void ToggleMaximized();

    TForm& form_;
    TTitleBarButton* closeButton_;
    TTitleBarButton* maximizeButton_;
    TTitleBarButton* minimizeButton_;
    TClassicTitleBar classicTitleBar_;
    TTitleBarPainter* titleBarPainter_ = nullptr;
    TTitleBarDrag drag_;
    TKeyboardMove* keyboardMove_;
};
