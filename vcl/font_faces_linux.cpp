#include "font_faces.h"

#include <QFontDatabase>
#include <QHash>

namespace {

const QString kDialogFace = QStringLiteral("MS Sans Serif");
const QString kWineFonts = QStringLiteral("/usr/share/wine/fonts/");

// The family a font file of the machine brings, loaded into the application on first use;
// empty when the file is missing. Fontconfig does not search the folder these files live in.
QString ApplicationFamily(const QString& fileName) {
    static QHash<QString, QString> families;
    const auto known = families.constFind(fileName);
    if (known != families.constEnd())
        return *known;
    const int id = QFontDatabase::addApplicationFont(kWineFonts + fileName);
    const QString family = id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    families.insert(fileName, family);
    return family;
}

}  // namespace

QStringList FacesFor(const QString& name) {
    if (name.compare(kDialogFace, Qt::CaseInsensitive) == 0) {
        const QString bitmapFace = ApplicationFamily(QStringLiteral("ms_sans_serif.ttf"));
        if (!bitmapFace.isEmpty())
            return {bitmapFace, QStringLiteral("Liberation Sans")};
        const QString tahoma = ApplicationFamily(QStringLiteral("tahoma.ttf"));
        ApplicationFamily(QStringLiteral("tahomabd.ttf"));
        if (!tahoma.isEmpty())
            return {tahoma, QStringLiteral("Liberation Sans")};
        return {QStringLiteral("Liberation Sans")};
    }
    if (name.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans")};
    return {name};
}
