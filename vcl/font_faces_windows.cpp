#include "font_faces.h"

namespace {

const QString kDialogFace = QStringLiteral("MS Sans Serif");

}  // namespace

// "MS Sans Serif" is the system's bitmap face, whose 8-point glyphs Qt cannot ask for (see
// text_drawing.cpp); the system's own TrueType cut of it, Microsoft Sans Serif, follows it.
QStringList FacesFor(const QString& name) {
    if (name.compare(kDialogFace, Qt::CaseInsensitive) == 0)
        return {name, QStringLiteral("Microsoft Sans Serif")};
    return {name};
}
