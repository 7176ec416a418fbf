// What a form hands to whoever paints its title bar, and the interface of a component that
// takes that painting over from the form's classic bar.
#pragma once

#include <QIcon>
#include <QRect>
#include <QString>

class QPainter;

struct TTitleBarState {
    bool Active = false;      // the form is the active window
    QIcon Icon;               // the form's icon, null where the border style shows none
    QRect IconPlace;          // where the small icon stands, and where a click opens the system
                              // menu; null with no icon
    QString Caption;          // the form's caption
    int ColorDepth = 24;      // bits per pixel of the display
    QRect TextRoom;           // the part of the bar free for icon and texts, left of the buttons
};

class TTitleBarPainter {
public:
    virtual ~TTitleBarPainter() = default;
    // Paints the bar's background, icon and texts within bar; the form adds the buttons.
    virtual void PaintTitleBar(QPainter& painter, const QRect& bar, const TTitleBarState& state) = 0;
};
