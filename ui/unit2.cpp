#include "unit2.h"

#include "layout_reader.h"

TFapropos* Fapropos = nullptr;

TFapropos::TFapropos(QObject* Owner) : TForm(Owner) {
    ReadLayout(this, QStringLiteral(":/pelmira/TFAPROPOS.txt"));
}

void TFapropos::Button1Click(QObject*) {
    Fapropos->Close();  // the one dialog, whichever instance was clicked
}
