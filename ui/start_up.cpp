#include "start_up.h"

#include "application.h"
#include "unit1.h"
#include "unit2.h"

void StartUp() {
    Application->Initialize();
    Application->SetTitle(QStringLiteral("pelmira"));
    Application->SetIcon(QIcon(QStringLiteral(":/pelmira/mainicon.ico")));
    // Form1 is created first, and so becomes the main form.
    Application->CreateForm(Form1);
    Application->CreateForm(Fapropos);
}
