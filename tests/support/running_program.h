// The program started as its entry starts it, for the tests of its windows: the application
// object, the main window and then the hidden About dialog, on a fixed date, with the beeps
// counted and the main window shown and active. Ending it frees the application with both forms
// and puts every global back as it was before start-up.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QTest>

#include <functional>
#include <memory>

#include "application.h"
#include "beep.h"
#include "date.h"
#include "start_up.h"
#include "unit1.h"
#include "unit2.h"
#include "widget_testing.h"

class TRunningProgram {
public:
    // Starts the program; the caller checks Started().
    explicit TRunningProgram(const QDate& today) {
        SetClock([today] { return today; });
        SetBeepSound([this] { ++beeps_; });
        application_ = std::make_unique<TApplication>("pelmira");
        StartUp();
        Form1->show();
        started_ = QTest::qWaitForWindowExposed(Form1) && WaitFor([] { return Form1->isActiveWindow(); });
    }

    ~TRunningProgram() {
        for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr; popup = QApplication::activePopupWidget())
            popup->close();
        application_.reset();
        Form1 = nullptr;
        Fapropos = nullptr;
        SelectedDate = {};
        SetClock({});
        SetBeepSound({});
    }

    TRunningProgram(const TRunningProgram&) = delete;
    TRunningProgram& operator=(const TRunningProgram&) = delete;

    bool Started() const { return started_; }
    TApplication& App() { return *application_; }
    // Frees the application object, and with it the forms, while the test goes on.
    void DestroyApplication() { application_.reset(); }

    int Beeps() const { return beeps_; }
    void ResetBeeps() { beeps_ = 0; }

private:
    std::unique_ptr<TApplication> application_;
    int beeps_ = 0;
    bool started_ = false;
};
