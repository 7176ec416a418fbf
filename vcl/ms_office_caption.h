// TMSOfficeCaption: paints its owner form's title bar in place of the classic one: a
// left-to-right gradient from Color to the system caption colour in NumColors bands, the
// window's small icon, then three texts left-aligned, each in a variant of the system caption
// font. It keeps the caption the form should carry: the visible texts joined by single blanks.
//
// The gradient: band i of n covers x from i*W/n to (i+1)*W/n of the bar's width W, its colour
// interpolated linearly per channel and rounded, band 0 exactly Color and band n-1 exactly the
// active caption colour (inactive caption colour while the form is inactive). With Enabled at
// geSmart the bar is a plain fill in that right-hand colour on a display of fewer than 8 bits
// per pixel, and on one of exactly 8 while the form is inactive; geNever always fills plain,
// geAlways never does.
//
// When the room is too narrow for all texts, the first is dropped, then the next; the text that
// reaches the end of the room is cut short with "...".
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include "title_bar.h"
#include "vcl_types.h"

class TFont;

// One of the bar's texts. FontKind names a variant of the system caption font: fkSystem is
// that font unchanged (bold in the classic scheme), the others add bold, italic or both.
class TCaptionText : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TFontKind FontKind READ FontKind WRITE SetFontKind)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)

public:
    enum class TFontKind { fkSystem, fkSystemB, fkSystemI, fkSystemBI };
    Q_ENUM(TFontKind)

    explicit TCaptionText(QObject* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TFontKind FontKind() const { return fontKind_; }
    void SetFontKind(TFontKind fontKind);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // The text's font in the given colour.
    void MakeFont(TFont& font, TColor color) const;

signals:
    void Changed();

private:
    QString caption_;
    TFontKind fontKind_ = TFontKind::fkSystem;
    bool visible_ = true;
};

class TMSOfficeCaption : public QObject, public TTitleBarPainter {
    Q_OBJECT
    Q_PROPERTY(Vcl::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int NumColors READ NumColors WRITE SetNumColors)
    Q_PROPERTY(TGradientEnabled Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TCaptionText* CompanyText READ CompanyText)
    Q_PROPERTY(TCaptionText* AppNameText READ AppNameText)
    Q_PROPERTY(TCaptionText* CaptionText READ CaptionText)

public:
    enum class TGradientEnabled { geAlways, geNever, geSmart };
    Q_ENUM(TGradientEnabled)

    // owner is the form whose title bar this paints: when it is a TForm, this becomes its
    // title-bar painter and its caption follows CaptionChanged.
    explicit TMSOfficeCaption(QObject* owner);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    int NumColors() const { return numColors_; }
    void SetNumColors(int numColors);
    TGradientEnabled Enabled() const { return enabled_; }
    void SetEnabled(TGradientEnabled enabled);
    TCaptionText* CompanyText() const { return companyText_; }
    TCaptionText* AppNameText() const { return appNameText_; }
    TCaptionText* CaptionText() const { return captionText_; }

    void PaintTitleBar(QPainter& painter, const QRect& bar, const TTitleBarState& state) override;

    // The caption the form should carry: the visible, non-empty texts joined by single blanks.
    QString JoinedCaption() const;

    // The texts the bar shows in the state's text room (after the icon, if any), in order.
    QList<const TCaptionText*> TextsShown(const TTitleBarState& state) const;

    bool PaintsGradient(const TTitleBarState& state) const;
    QColor BandColor(int band, bool active) const;

signals:
    void CaptionChanged(const QString& caption);

private:
    QList<const TCaptionText*> VisibleTexts() const;
    int TextsLeft(const TTitleBarState& state) const;
    void PaintBackground(QPainter& painter, const QRect& bar, bool gradient, bool active) const;
    void PaintTexts(QPainter& painter, const QRect& bar, const TTitleBarState& state) const;
    void TextsChanged();

    TColor color_ = clActiveCaption;
    int numColors_ = 64;
    TGradientEnabled enabled_ = TGradientEnabled::geSmart;
    TCaptionText* companyText_;
    TCaptionText* appNameText_;
    TCaptionText* captionText_;
    QString joinedCaption_;
};
