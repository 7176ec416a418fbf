#include "font.h"

#include "font_faces.h"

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
