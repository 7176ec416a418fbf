// TApplication: the program's application object. It owns the forms, knows the main form,
// runs the message loop and is told to terminate. There is one, reached through the global
// Application while it lives.
//
// The program reads no command line: when no Qt application exists yet, the application
// object constructs one itself from the program name alone and owns it, so a program's entry
// is just `TApplication application("name");` followed by the start-up steps.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "show_state.h"

class QApplication;
class TForm;

class TApplication : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(QIcon Icon READ Icon WRITE SetIcon)

public:
    explicit TApplication(const char* programName = "application");
    ~TApplication() override;

    // Runs the registered initialisation steps; there are none.
    void Initialize() {}

    QString Title() const { return title_; }
    void SetTitle(const QString& title);
    // The application's icon: the one the window system shows for every window of the
    // program (taskbars, window switchers). A form's own Icon is drawn in its title bar only.
    QIcon Icon() const { return icon_; }
    void SetIcon(const QIcon& icon);

    // Creates a form of class T owned by the application object, stores it in reference and
    // then fires its OnCreate (TForm::Loaded). The first form created becomes the main form,
    // which carries the application's title as its icon name: what X11 taskbars and icon
    // boxes show for it. Forms are created hidden.
    template <class T>
    void CreateForm(T*& reference) {
        auto* form = new T(this);
        reference = form;
        forms_.emplace_back(form);
        form->Loaded();
        if (mainForm_ == nullptr)
            SetMainForm(form);
    }

    TForm* MainForm() const { return mainForm_; }

    // The state Run shows the main form in: the one the program was started with, unless set.
    TShowState MainFormShowState() const { return mainFormShowState_; }
    void SetMainFormShowState(TShowState state) { mainFormShowState_ = state; }

    // Shows the main form, then handles events until the application is told to terminate.
    void Run();
    // Handles every waiting event, then returns. May be called from inside an event handler;
    // a quit request found there only marks the application as terminating.
    void ProcessMessages();
    void Terminate();
    bool Terminated() const { return terminated_; }

signals:
    // Emitted once, when the application is told to terminate; message loops end on it.
    void TerminateRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetMainForm(TForm* form);
    void NameMainForm();

    std::string programName_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> ownApplication_;
    // In the order of creation: the first is the main form.
    std::vector<std::unique_ptr<QWidget>> forms_;
    TForm* mainForm_ = nullptr;
    QString title_;
    QIcon icon_;
    TShowState mainFormShowState_ = StartUpShowState();
    bool terminated_ = false;
};

// The application object while it lives, else null.
extern TApplication* Application;
