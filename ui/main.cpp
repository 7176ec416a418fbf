// Pelmira: the phase of the moon on a chosen date.
#include "application.h"
#include "unit1.h"
#include "unit2.h"

int main() {
    TApplication application("pelmira");
    Application->Initialize();
    Application->SetTitle(QStringLiteral("pelmira"));
    Application->CreateForm(Form1);
    Application->CreateForm(Fapropos);
    Application->Run();
    return 0;
}
