#include "unit1.h"

#include "application.h"
#include "date.h"
#include "layout_reader.h"
#include "moon_description.h"
#include "unit2.h"

TForm1* Form1 = nullptr;
TDateParts SelectedDate{};

TForm1::TForm1(QObject* Owner) : TForm(Owner) {
    ReadLayout(this, QStringLiteral(":/pelmira/TFORM1.txt"));
}

void TForm1::FormCreate(QObject*) {
    std::uint16_t year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    SelectedDate = {day, month, year};
    SpinEdit1->SetValue(year);
    SpinEdit2->SetValue(month);
    SpinEdit3->SetValue(day);
}

void TForm1::Button1Click(QObject*) {
    // Each field keeps the low 16 bits: the year -1 is 65535 and 65536 is 0.
    SelectedDate.Year = static_cast<std::uint16_t>(SpinEdit1->Value());
    SelectedDate.Month = static_cast<std::uint16_t>(SpinEdit2->Value());
    SelectedDate.Day = static_cast<std::uint16_t>(SpinEdit3->Value());
    Application->ProcessMessages();  // a nested run may change SelectedDate meanwhile
    Shape2->SetLeft(ShadowLeft(MoonPhase(SelectedDate)));
    // The moon's words go with the drawing, with the window (said with its title when it opens)
    // and with each date field (said when it is entered, asked about or changed); they are the
    // tooltip of both discs.
    const QString moon = MoonDescription(Shape1->Left(), Shape1->Width(), Shape2->Left());
    for (TControl* described : std::initializer_list<TControl*>{Shape1, this, SpinEdit1, SpinEdit2, SpinEdit3})
        described->SetAccessibleDescription(moon);
    Shape1->SetHint(moon);
    Shape2->SetHint(moon);
}

void TForm1::BproposClick(QObject*) {
    Fapropos->ShowModal();
}
