// TKeyboardMove: the system menu's "Déplacer" done from the keyboard. Each arrow key moves the
// window by a step, Enter (or a click anywhere) leaves it where it is, Esc puts it back where
// it was; the window losing the activation ends the move too. While the move runs, the window's
// keys go to it alone.
#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QKeyEvent;
class QWidget;

class TKeyboardMove : public QObject {
public:
    static constexpr int Step = 8;  // pixels an arrow key moves the window

    // A child of window.
    explicit TKeyboardMove(QWidget& window);

    void Start();
    bool Running() const { return origin_.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsTheWindows(const QObject* watched) const;
    void HandleKey(const QKeyEvent& key);
    void End();

    QWidget& window_;
    std::optional<QPoint> origin_;
};
