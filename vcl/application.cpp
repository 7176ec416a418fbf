#include "application.h"

#include <QApplication>
#include <QEventLoop>

#include "font.h"
#include "form.h"
#include "icon_name.h"
#include "missed_activation.h"
#include "window_system.h"

TApplication* Application = nullptr;

TApplication::TApplication(const char* programName) : programName_(programName) {
    argv_[0] = programName_.data();
    if (QCoreApplication::instance() == nullptr)
        ownApplication_ = std::make_unique<QApplication>(argc_, argv_);
    // Closing a window hides it; only the main form's closing ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Controls are drawn in the layer's default font; making it Qt's as well spares loading a
    // second face that a Qt widget would lay out its first text in before it gets its own.
    QApplication::setFont(TFont().ToQFont());
    qApp->installEventFilter(this);
    CatchMissedActivations(*this);
    Application = this;
}

TApplication::~TApplication() {
    if (Application == this)
        Application = nullptr;
    forms_.clear();
    // Qt 6.4's Wayland plugin can deadlock while it closes its connection: one of its two event
    // threads may quit with a read still announced, and the other then waits for it forever.
    // The compositor drops all of a client's windows when its socket closes, so on Wayland the
    // Qt application, which holds the connection, is left for the end of the process to close.
    if (ownApplication_ && RunsOnWayland())
        static_cast<void>(ownApplication_.release());
}

void TApplication::SetTitle(const QString& title) {
    title_ = title;
    // The application's name, not a display name: under X11 Qt appends a display name to
    // every window's title, and the main window's title must stay its caption.
    QCoreApplication::setApplicationName(title);
    NameMainForm();
}

void TApplication::SetMainForm(TForm* form) {
    mainForm_ = form;
    NameMainForm();
}

void TApplication::NameMainForm() {
    if (mainForm_ != nullptr)
        SetIconName(*mainForm_, title_);
}

void TApplication::SetIcon(const QIcon& icon) {
    icon_ = icon;
    QGuiApplication::setWindowIcon(icon);
}

void TApplication::Run() {
    if (!forms_.empty() && !terminated_)
        ShowInState(*forms_.front(), mainFormShowState_);
    while (!terminated_) {
        QEventLoop loop;
        connect(this, &TApplication::TerminateRequested, &loop, &QEventLoop::quit);
        // A Qt-level exit makes every loop return at once from then on.
        if (loop.exec() < 0)
            Terminate();
    }
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
}

void TApplication::Terminate() {
    if (terminated_)
        return;
    terminated_ = true;
    emit TerminateRequested();
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Quit && watched == qApp) {
        Terminate();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
