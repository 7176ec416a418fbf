// The program as its entry starts it: the application object, the main window and then the
// hidden About dialog, on a fixed date, with the beeps counted. The dialog is opened either
// the way the user does, through the About button, or by calling ShowModal, and the test acts
// inside its modal loop; a dialog still up after a generous while is ended with TimedOut, so
// that a fault fails a test instead of hanging it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

#include "running_program.h"

constexpr TModalResult TimedOut = 99;
constexpr int GuardMilliseconds = 5000;

inline QImage GrabbedImage(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class AboutTest : public testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<TRunningProgram>(QDate(2026, 12, 15));
        ASSERT_TRUE(program_->Started());
    }

    void TearDown() override { program_.reset(); }

    // ShowModal's result, whileUp having run inside the modal loop once the dialog was active.
    TModalResult ShowAboutWhile(const std::function<void()>& whileUp) {
        QTimer::singleShot(0, Fapropos, [&whileUp] { RunOnceActive(whileUp); });
        QTimer guard;
        StartGuard(guard);
        return Fapropos->ShowModal();
    }

    // Presses Enter on the main window, whose focus starts on the About button, as a user
    // opens the dialog; true when whileUp ran inside the dialog's loop.
    bool OpenWithTheAboutButtonWhile(const std::function<void()>& whileUp) {
        bool ran = false;
        QTimer opened;
        opened.setSingleShot(true);
        QObject::connect(&opened, &QTimer::timeout, Fapropos, [&] {
            ran = Fapropos->isVisible();
            if (ran)
                RunOnceActive(whileUp);
        });
        opened.start(0);
        QTimer guard;
        StartGuard(guard);
        QTest::keyClick(Form1->windowHandle(), Qt::Key_Return);
        return ran;
    }

    static QWindow* DialogWindow() { return Fapropos->windowHandle(); }
    static QWindow* MainWindow() { return Form1->windowHandle(); }

    // The centre of a control in its window's coordinates, where window-level events land.
    static QPoint CentreInWindow(const QWidget& control) { return control.mapTo(control.window(), control.rect().center()); }

    int Beeps() const { return program_->Beeps(); }
    TApplication& App() { return program_->App(); }
    void DestroyApplication() { program_->DestroyApplication(); }

private:
    static void StartGuard(QTimer& guard) {
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, Fapropos, [] { Fapropos->SetModalResult(TimedOut); });
        guard.start(GuardMilliseconds);
    }

    static void RunOnceActive(const std::function<void()>& whileUp) {
        WaitFor([] { return Fapropos->isActiveWindow(); });
        whileUp();
    }

    std::unique_ptr<TRunningProgram> program_;
};
