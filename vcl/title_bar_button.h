// A button of a form's title bar: close, maximise or minimise, in the classic look. It clicks
// when the left mouse button is pressed and released on it, and is drawn sunken while held
// with the pointer on it; a disabled one shows its glyph
// embossed and takes no input.
#pragma once

#include <QWidget>

class TPressTracker;

enum class TTitleBarButtonKind { Close, Maximize, Minimize };

// The French name of the window command a button gives: "Fermer", "Agrandir" or "Réduire", as
// the system menu shows it and a screen reader speaks the button.
QString CommandName(TTitleBarButtonKind kind);

class TTitleBarButton : public QWidget {
    Q_OBJECT

public:
    TTitleBarButton(TTitleBarButtonKind kind, QWidget* parent);

    TTitleBarButtonKind Kind() const { return kind_; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TTitleBarButtonKind kind_;
    TPressTracker* press_;
};
