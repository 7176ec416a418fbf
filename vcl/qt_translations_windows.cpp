#include "qt_translations.h"

// A Qt linked into the program has no folder of its own on the user's machine.
QString QtTranslationsFolder() {
    return QStringLiteral(":/qt/translations");
}
