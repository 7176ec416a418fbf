// TModalSession: one modal showing of a form. While it runs, the program's other visible
// windows are disabled (they repaint but take no input), the form is the innermost modal form,
// which takes the activation back whenever the window system hands it to a window the session
// disabled, and a nested event loop runs until the form's modal result is set or the
// application terminates. At its end the form is hidden, the other windows are enabled again,
// each with its focused control, and the window that was active before is activated.
//
// Sessions nest: a modal form may show another one modally.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "vcl_types.h"

class QEventLoop;
class TForm;

class TModalSession {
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
    // Called when a window becomes active. The window system may activate a window that a
    // modal session disabled, on a click into it: the innermost modal form then takes the
    // activation back, as its owner's stand-in, and this returns true.
    static bool TakeActivationBack(QWidget& window);
    // Called when a window was minimised: the innermost modal form and the windows its
    // session disabled go down together.
    static void Minimized(QWidget& window);
    // Called when a window was restored from minimised. When it is one that the innermost
    // session disabled, or its modal form, the others come back too, the modal form is
    // activated, and this returns true.
    static bool Restored(QWidget& window);

private:
    struct TDisabledWindow {
        QPointer<QWidget> Window;
        QPointer<QWidget> Focus;
    };

    void TieToOwner();
    std::vector<QWidget*> WindowsTogether() const;
    bool Involves(const QWidget& window) const;
    void DisableOtherWindows();
    void EnableOtherWindows();
    void ActivatePreviousWindow();

    TForm& form_;
    TModalSession* const outer_;
    const QPointer<QWidget> previouslyActive_;
    std::vector<TDisabledWindow> disabled_;
    QEventLoop* loop_ = nullptr;
};
