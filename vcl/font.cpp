#include "font.h"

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

// The faces that draw a named face here, best first.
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

}  // namespace

TFont::TFont(QObject* parent) : QObject(parent) {}

void TFont::SetName(const QString& name) {
    if (name == name_)
        return;
    name_ = name;
    emit Changed();
}

void TFont::SetHeight(int height) {
    if (height == height_)
        return;
    height_ = height;
    emit Changed();
}

void TFont::SetColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
    emit Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == style_)
        return;
    style_ = style;
    emit Changed();
}

void TFont::SetCharset(TFontCharset charset) {
    charset_ = charset;
}

void TFont::Assign(const TFont& other) {
    name_ = other.name_;
    height_ = other.height_;
    color_ = other.color_;
    style_ = other.style_;
    charset_ = other.charset_;
    emit Changed();
}

QFont TFont::ToQFont() const {
    QFont font;
    font.setFamilies(FacesFor(name_));
    // The texts drawn are the program's own, all in the faces named: no face is looked for
    // character by character, a search that sorts all of the system's fonts at a font's first use.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setPixelSize(height_ < 0 ? -height_ : height_);
    font.setBold(style_.testFlag(fsBold));
    font.setItalic(style_.testFlag(fsItalic));
    font.setUnderline(style_.testFlag(fsUnderline));
    font.setStrikeOut(style_.testFlag(fsStrikeOut));
    return font;
}
