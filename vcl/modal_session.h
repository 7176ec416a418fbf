// TModalSession: one modal showing of a form. While it runs, the program's other visible
// windows are disabled (they repaint but take no input), the form is the innermost modal form,
// which takes the activation back whenever the window system hands it to a window the session
// disabled, and a nested event loop runs until the form's modal result is set or the
// application terminates. The session watches the form and the windows it disabled itself:
// the form and those windows are minimised and restored together, and a restored one hands
// the activation to the form. At its end the form is hidden, the other windows are enabled again,
// each with its focused control, and the window that was active before is activated.
//
// Sessions nest: a modal form may show another one modally.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "vcl_types.h"

class QEventLoop;
class TForm;

class TModalSession : public QObject {
public:
    explicit TModalSession(TForm& form);
    ~TModalSession();
    TModalSession(const TModalSession&) = delete;
    TModalSession& operator=(const TModalSession&) = delete;

    // Shows the form and waits; returns its modal result, or mrCancel when the application is
    // told to terminate meanwhile.
    TModalResult Run();
    // The form's modal result changed: a non-zero one ends the wait.
    void ModalResultChanged();

    // The form of the innermost running session, or null.
    static TForm* InnermostForm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TDisabledWindow {
        QPointer<QWidget> Window;
        QPointer<QWidget> Focus;
    };

    void TieToOwner();
    void Activated(QWidget& window);
    static void HandOverFrom(QWidget& window);
    void WindowStateChanged(QWidget& window, Qt::WindowStates oldState);
    std::vector<QWidget*> WindowsTogether() const;
    void DisableOtherWindows();
    void EnableOtherWindows();
    void ActivatePreviousWindow();

    TForm& form_;
    TModalSession* const outer_;
    const QPointer<QWidget> previouslyActive_;
    std::vector<TDisabledWindow> disabled_;
    QEventLoop* loop_ = nullptr;
};
