// The About dialog: the product, its version and date, and the maker's addresses.
#pragma once

#include "bevel.h"
#include "button.h"
#include "form.h"
#include "image.h"
#include "label.h"

// The About dialog; its constructor fills it from a layout resource, and the Q_PROPERTY MEMBER
// entries expose each field by name through Qt's property system.
class TFapropos : public TForm {
    Q_OBJECT
    Q_PROPERTY(TImage* Image1 MEMBER Image1)
    Q_PROPERTY(TButton* Button1 MEMBER Button1)
    Q_PROPERTY(TLabel* Label1 MEMBER Label1)
    Q_PROPERTY(TLabel* Label2 MEMBER Label2)
    Q_PROPERTY(TLabel* Label3 MEMBER Label3)
    Q_PROPERTY(TBevel* Bevel1 MEMBER Bevel1)
    Q_PROPERTY(TLabel* Label5 MEMBER Label5)
    Q_PROPERTY(TLabel* Label6 MEMBER Label6)
    Q_PROPERTY(TLabel* Label4 MEMBER Label4)
    Q_PROPERTY(TLabel* Label7 MEMBER Label7)
    Q_PROPERTY(TLabel* Label8 MEMBER Label8)
    Q_PROPERTY(TLabel* Label9 MEMBER Label9)
    Q_PROPERTY(TBevel* Bevel2 MEMBER Bevel2)
    Q_PROPERTY(TLabel* Label10 MEMBER Label10)
    Q_PROPERTY(TBevel* Bevel3 MEMBER Bevel3)
    Q_PROPERTY(TBevel* Bevel4 MEMBER Bevel4)
    Q_PROPERTY(TLabel* Label11 MEMBER Label11)
    Q_PROPERTY(TLabel* Label12 MEMBER Label12)

public:
    explicit TFapropos(QObject* Owner);

    // Pointers to the dialog's controls, null until assigned.
    TImage* Image1 = nullptr;
    TButton* Button1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TBevel* Bevel1 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TBevel* Bevel2 = nullptr;
    TLabel* Label10 = nullptr;
    TBevel* Bevel3 = nullptr;
    TBevel* Bevel4 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;

public slots:
    // Closes the dialog held in the global Fapropos rather than the Sender's form, so it needs
    // Fapropos set first.
    void Button1Click(QObject* Sender);
};

// The one About dialog, created by StartUp after Form1 and shown modally by TForm1::BproposClick.
extern TFapropos* Fapropos;
