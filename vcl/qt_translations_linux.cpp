/*
 * On Linux, Qt's translations are read from the folder that the system's Qt reports.
 */
#include "qt_translations.h"

#include <QLibraryInfo>

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
