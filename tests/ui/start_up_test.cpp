#include "main_window_fixture.h"

namespace {

struct TStartCase {
    QDate today;
    int year;  // as the year field shows it
    int shadowLeft;
};

// The local clock's 1 March and 31 December of the year before the year 1, which the fields
// count as the year 0 and which QDate calls -1.
const QDate kFirstOfMarchInTheYearZero = QDate::fromJulianDay(1721120);
const QDate kLastOfDecemberInTheYearZero = QDate::fromJulianDay(1721425);

TEST_F(MainWindowTest, OpensOnTodayWithTodaysMoon) {
    const TStartCase cases[] = {
        {QDate(2000, 1, 21), 2000, 119},
        {QDate(1999, 3, 2), 1999, 120},
        {QDate(2000, 7, 16), 2000, 20},
        {QDate(2000, 1, 6), 2000, 70},
        {QDate(2149, 7, 13), 2149, 43},
        // Only the year differs from the fields' design values, so only its change draws.
        {QDate(2000, 1, 1), 2000, ShadowLeftFor(DateOf(2000, 1, 1))},
        {kFirstOfMarchInTheYearZero, 0, 40},
        {kLastOfDecemberInTheYearZero, 0, 107},
        {QDate(1, 1, 1), 1, ShadowLeftFor(DateOf(1, 1, 1))},
    };
    for (const TStartCase& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        Stop();
        Start(c.today);
        EXPECT_EQ(Form1->SpinEdit1->Text(), QString::number(c.year));
        EXPECT_EQ(Form1->SpinEdit2->Text(), QString::number(c.today.month()));
        EXPECT_EQ(Form1->SpinEdit3->Text(), QString::number(c.today.day()));
        EXPECT_EQ(SelectedDate, DateOf(c.year, c.today.month(), c.today.day()));
        EXPECT_EQ(Form1->Shape2->Left(), c.shadowLeft);
        EXPECT_EQ(Form1->Shape1->Left(), 70);
    }
}

TEST_F(MainWindowTest, StartUpMakesTheMainFormAndKeepsTheDialogHidden) {
    EXPECT_EQ(App().MainForm(), Form1);
    EXPECT_EQ(App().Title(), "pelmira");
    EXPECT_FALSE(Fapropos->isVisible());
    EXPECT_FALSE(App().Terminated());
}

TEST_F(MainWindowTest, OpensAtItsDesignedPlaceWithAFixedClientArea) {
    EXPECT_EQ(Form1->pos(), QPoint(200, 108));
    EXPECT_EQ(Form1->ClientArea()->geometry(), QRect(3, 22, 353, 116));
    EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());
}

}  // namespace
