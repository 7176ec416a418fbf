// Where Qt's own translations (qtbase_fr.qm and its kin) are read from: on Linux the system's,
// which match the system's Qt (qt6-translations-l10n); on Windows the program's resources, into
// which its build puts the French one (resources/CMakeLists.txt).
#pragma once

#include <QString>

QString QtTranslationsFolder();
