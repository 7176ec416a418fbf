// The main window: the moon for the date in the three fields, and the About button.
#pragma once

#include "bevel.h"
#include "button.h"
#include "form.h"
#include "group_box.h"
#include "moon_phase.h"
#include "ms_office_caption.h"
#include "shape.h"
#include "spin_edit.h"

// The main window; its constructor fills it from a layout resource, and the Q_PROPERTY MEMBER
// entries expose each control field by name through Qt's property system.
class TForm1 : public TForm {
    Q_OBJECT
    Q_PROPERTY(TShape* Shape1 MEMBER Shape1)
    Q_PROPERTY(TShape* Shape2 MEMBER Shape2)
    Q_PROPERTY(TButton* Bpropos MEMBER Bpropos)
    Q_PROPERTY(TGroupBox* GroupBox1 MEMBER GroupBox1)
    Q_PROPERTY(TGroupBox* GroupBox2 MEMBER GroupBox2)
    Q_PROPERTY(TGroupBox* GroupBox3 MEMBER GroupBox3)
    Q_PROPERTY(TSpinEdit* SpinEdit1 MEMBER SpinEdit1)
    Q_PROPERTY(TSpinEdit* SpinEdit2 MEMBER SpinEdit2)
    Q_PROPERTY(TSpinEdit* SpinEdit3 MEMBER SpinEdit3)
    Q_PROPERTY(TMSOfficeCaption* MSOfficeCaption1 MEMBER MSOfficeCaption1)
    Q_PROPERTY(TShape* Shape3 MEMBER Shape3)
    Q_PROPERTY(TShape* Shape4 MEMBER Shape4)
    Q_PROPERTY(TBevel* Bevel1 MEMBER Bevel1)

public:
    explicit TForm1(QObject* Owner);

    // Shape1 is the lit disc and Shape2 the shadow disc that Button1Click moves; both are null
    // until assigned.
    TShape* Shape1 = nullptr;
    TShape* Shape2 = nullptr;
    TButton* Bpropos = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    // The year, month and day fields, read in that order by Button1Click and set to today's date
    // by FormCreate.
    TSpinEdit* SpinEdit1 = nullptr;
    TSpinEdit* SpinEdit2 = nullptr;
    TSpinEdit* SpinEdit3 = nullptr;
    TMSOfficeCaption* MSOfficeCaption1 = nullptr;
    TShape* Shape3 = nullptr;
    TShape* Shape4 = nullptr;
    TBevel* Bevel1 = nullptr;

public slots:
    // The change handler of the three fields.
    void Button1Click(QObject* Sender);
    // Stores today's date in SelectedDate and in the three fields.
    void FormCreate(QObject* Sender);
    void BproposClick(QObject* Sender);
};

extern TForm1* Form1;
// Shared date, set from the fields in Button1Click; its parts go in the order day, month, year.
extern TDateParts SelectedDate;
