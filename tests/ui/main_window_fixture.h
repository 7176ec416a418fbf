// The program's two forms as start-up builds them, on a fixed clock with the beeps counted, and
// the main window shown and active. Each test gets a fresh application object and forms.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QTest>
#include <QWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

#include "moon_phase.h"
#include "running_program.h"
#include "spin_button.h"
#include "spin_edit.h"
#include "spin_edit_field.h"

inline const QDate kToday(2000, 1, 21);

inline TDateParts DateOf(int year, int month, int day) {
    return {static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(year)};
}

inline bool operator==(const TDateParts& a, const TDateParts& b) {
    return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year;
}

inline std::ostream& operator<<(std::ostream& out, const TDateParts& date) {
    return out << date.Year << "-" << date.Month << "-" << date.Day;
}

inline int ShadowLeftFor(const TDateParts& date) {
    return ShadowLeft(MoonPhase(date));
}

// The year, month and day fields, in that order.
inline std::array<TSpinEdit*, 3> DateFields() {
    return {Form1->SpinEdit1, Form1->SpinEdit2, Form1->SpinEdit3};
}

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { Start(kToday); }
    void TearDown() override { Stop(); }

    // The start-up of the program's entry, up to the showing that Run does.
    void Start(const QDate& today) {
        program_ = std::make_unique<TRunningProgram>(today);
        ASSERT_TRUE(program_->Started());
        for (TSpinEdit* field : DateFields())
            QObject::connect(field, &TSpinEdit::OnChange, field, [this](QObject* sender) {
                ++changes;
                finished.append(sender);
            });
    }

    void Stop() {
        program_.reset();
        changes = 0;
        finished.clear();
    }

    TApplication& App() { return program_->App(); }
    int Beeps() const { return program_->Beeps(); }

    // Puts a date in the fields as the program would, then starts the counts afresh.
    void ShowDate(int year, int month, int day) {
        Form1->SpinEdit1->SetValue(year);
        Form1->SpinEdit2->SetValue(month);
        Form1->SpinEdit3->SetValue(day);
        program_->ResetBeeps();
        changes = 0;
        finished.clear();
    }

    // Gives a field the focus the way a user does, by clicking its text.
    static void ClickInto(TSpinEdit* field) {
        QTest::mouseClick(field->Field(), Qt::LeftButton, {}, field->Field()->rect().center());
        ASSERT_TRUE(field->Field()->hasFocus());
    }

    // A key typed on the main window goes to whatever has the focus there.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Form1->windowHandle(), key, modifiers);
    }

    // What must hold after any sequence of changes: the date shown is the date drawn.
    static void ExpectDiscFollowsTheFields() {
        EXPECT_EQ(SelectedDate.Year, static_cast<std::uint16_t>(Form1->SpinEdit1->Value()));
        EXPECT_EQ(SelectedDate.Month, static_cast<std::uint16_t>(Form1->SpinEdit2->Value()));
        EXPECT_EQ(SelectedDate.Day, static_cast<std::uint16_t>(Form1->SpinEdit3->Value()));
        EXPECT_EQ(Form1->Shape2->Left(), ShadowLeftFor(SelectedDate));
    }

    // Runs of the change handler, counted as each one returns, and the fields they ran for.
    int changes = 0;
    QList<QObject*> finished;

private:
    std::unique_ptr<TRunningProgram> program_;
};
