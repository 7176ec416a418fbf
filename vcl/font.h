// A control's font: a face name, a height in pixels (negative: the character height without
// the internal leading, as layouts store it), a colour and a style.
#pragma once

#include <QFont>
#include <QObject>
#include <QString>

#include "vcl_types.h"

class TFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(Vcl::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(Vcl::TFontStyles Style READ Style WRITE SetStyle)
    Q_PROPERTY(Vcl::TFontCharset Charset READ Charset WRITE SetCharset)

public:
    explicit TFont(QObject* parent = nullptr);

    QString Name() const { return name_; }
    void SetName(const QString& name);
    int Height() const { return height_; }
    void SetHeight(int height);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset charset);

    void Assign(const TFont& other);

    // The Qt font that draws this one: in the faces that draw the named one here (font_faces.h),
    // sized in pixels, without antialiasing as on the classic screen. A bitmap face ignores bold
    // and italic: DrawText emulates them.
    QFont ToQFont() const;

signals:
    void Changed();

private:
    QString name_ = QStringLiteral("MS Sans Serif");
    int height_ = -11;
    TColor color_ = clWindowText;
    TFontStyles style_;
    TFontCharset charset_ = DEFAULT_CHARSET;
};
