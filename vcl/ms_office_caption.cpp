/*
 * Implements the caption texts and the title-bar painter. Each text setter emits Changed only on a
 * real change, and the painter rejoins the visible texts and emits CaptionChanged only when the
 * joined string differs from the last one. PaintTitleBar paints the background, then the icon,
 * then the texts, each over the one before. Widths are measured with the same font variants that
 * painting uses, so the texts TextsShown picks are the ones PaintTexts draws.
 */
#include "ms_office_caption.h"


#include <QPainter>

#include <algorithm>

#include "colors.h"
#include "font.h"
#include "form.h"
#include "window_frame.h"
#include "text_drawing.h"

namespace {

// Without an icon, texts start this many pixels inside the text room; with one, they start
// kIconGap pixels after the icon's right edge.
constexpr int kRoomMargin = 2;
constexpr int kIconGap = 2;
// The lowest display depth, in bits per pixel, at which geSmart still paints a gradient, and at
// exactly this depth only for the active form.
constexpr int kLowestGradientDepth = 8;
const QString kBlank = QStringLiteral(" ");

// A linear blend from from at step 0 to to at step steps, rounded to nearest by adding half of
// steps before dividing: from 0 to 255 at step 1 of 2 gives (0*1+255*1+1)/2 = 128. With steps 0, a
// single band, it gives from.
int Interpolated(int from, int to, int step, int steps) {
    if (steps == 0)
        return from;
    return (from * (steps - step) + to * step + steps / 2) / steps;
}

TColor RightColor(bool active) {
    return active ? clActiveCaption : clInactiveCaption;
}

TColor TextColor(bool active) {
    return active ? clCaptionText : clInactiveCaptionText;
}

int BlankWidth() {
    return TextExtent(kBlank, CaptionFont()).width();
}

int TextWidth(const TCaptionText& text) {
    TFont font;
    text.MakeFont(font, clCaptionText);
    return TextExtent(text.Caption(), font).width();
}

// The texts side by side with one blank between neighbours; an empty list gives 0 because the
// blank count is clamped at zero.
int RowWidth(const QList<const TCaptionText*>& texts) {
    int width = 0;
    for (const TCaptionText* text : texts)
        width += TextWidth(*text);
    return width + BlankWidth() * std::max<int>(0, static_cast<int>(texts.size()) - 1);
}

}  // namespace

TCaptionText::TCaptionText(QObject* parent) : QObject(parent) {}

void TCaptionText::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    emit Changed();
}

void TCaptionText::SetFontKind(TFontKind fontKind) {
    if (fontKind == fontKind_)
        return;
    fontKind_ = fontKind;
    emit Changed();
}

void TCaptionText::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    emit Changed();
}

// Starts from the system caption font and only adds styles, so fkSystem keeps whatever style that
// font already has.
void TCaptionText::MakeFont(TFont& font, TColor color) const {
    font.Assign(CaptionFont());
    TFontStyles style = font.Style();
    if (fontKind_ == TFontKind::fkSystemB || fontKind_ == TFontKind::fkSystemBI)
        style |= fsBold;
    if (fontKind_ == TFontKind::fkSystemI || fontKind_ == TFontKind::fkSystemBI)
        style |= fsItalic;
    font.SetStyle(style);
    font.SetColor(color);
}

TMSOfficeCaption::TMSOfficeCaption(QObject* owner)
    : QObject(owner), companyText_(new TCaptionText(this)), appNameText_(new TCaptionText(this)), captionText_(new TCaptionText(this)) {
    for (TCaptionText* text : {companyText_, appNameText_, captionText_})
        connect(text, &TCaptionText::Changed, this, &TMSOfficeCaption::TextsChanged);
    if (auto* form = qobject_cast<TForm*>(owner)) {
        form->Frame().SetTitleBarPainter(this);
        connect(this, &TMSOfficeCaption::CaptionChanged, form, &TForm::SetCaption);
    }
}

// Unlike the text setters, the colour and gradient setters emit nothing; the new value is used at
// the next title-bar paint.
void TMSOfficeCaption::SetColor(TColor color) {
    color_ = color;
}

void TMSOfficeCaption::SetNumColors(int numColors) {
    // At least one band, so PaintBackground divides by a positive count. With 1, BandColor's steps
    // is 0 and the single band is Color.
    numColors_ = std::max(numColors, 1);
}

void TMSOfficeCaption::SetEnabled(TGradientEnabled enabled) {
    enabled_ = enabled;
}

void TMSOfficeCaption::TextsChanged() {
    const QString joined = JoinedCaption();
    // A change that leaves the joined string the same, such as a new FontKind, emits nothing.
    if (joined == joinedCaption_)
        return;
    joinedCaption_ = joined;
    emit CaptionChanged(joined);
}

QList<const TCaptionText*> TMSOfficeCaption::VisibleTexts() const {
    QList<const TCaptionText*> texts;
    for (const TCaptionText* text : {companyText_, appNameText_, captionText_})
        if (text->Visible() && !text->Caption().isEmpty())
            texts << text;
    return texts;
}

QString TMSOfficeCaption::JoinedCaption() const {
    QStringList captions;
    for (const TCaptionText* text : VisibleTexts())
        captions << text->Caption();
    return captions.join(kBlank);
}

int TMSOfficeCaption::TextsLeft(const TTitleBarState& state) const {
    return state.Icon.isNull() ? state.TextRoom.left() + kRoomMargin : state.IconPlace.right() + 1 + kIconGap;
}

QList<const TCaptionText*> TMSOfficeCaption::TextsShown(const TTitleBarState& state) const {
    const int room = state.TextRoom.right() + 1 - TextsLeft(state);
    QList<const TCaptionText*> texts = VisibleTexts();
    // Drops leading texts until the rest fit, but always keeps the last one, which PaintTexts
    // elides. With widths 80, 60 and 100, a 4 px blank and a room of 170, the row of 248 loses its
    // first text, and the remaining 164 fits.
    while (texts.size() > 1 && RowWidth(texts) > room)
        texts.removeFirst();
    return texts;
}

bool TMSOfficeCaption::PaintsGradient(const TTitleBarState& state) const {
    switch (enabled_) {
    case TGradientEnabled::geAlways: return true;
    case TGradientEnabled::geNever: return false;
    case TGradientEnabled::geSmart: break;
    }
    // At depth 16 geSmart paints a gradient, at 8 only while the form is active, at 4 never.
    if (state.ColorDepth < kLowestGradientDepth)
        return false;
    return state.ColorDepth > kLowestGradientDepth || state.Active;
}

QColor TMSOfficeCaption::BandColor(int band, bool active) const {
    const QColor from = ToQColor(color_);
    const QColor to = ToQColor(RightColor(active));
    // Steps is one less than the band count, so the last band lands exactly on the right-hand
    // colour.
    const int steps = numColors_ - 1;
    return {Interpolated(from.red(), to.red(), band, steps), Interpolated(from.green(), to.green(), band, steps),
            Interpolated(from.blue(), to.blue(), band, steps)};
}

void TMSOfficeCaption::PaintBackground(QPainter& painter, const QRect& bar, bool gradient, bool active) const {
    if (!gradient) {
        painter.fillRect(bar, ToQColor(RightColor(active)));
        return;
    }
    const int width = bar.width();
    for (int band = 0; band < numColors_; ++band) {
        // Integer edges make the bands tile the bar with no gap or overlap: with W=100 and n=3
        // they span 0–33, 33–66 and 66–100.
        const int left = band * width / numColors_;
        const int right = (band + 1) * width / numColors_;
        painter.fillRect(QRect(bar.left() + left, bar.top(), right - left, bar.height()), BandColor(band, active));
    }
}

void TMSOfficeCaption::PaintTexts(QPainter& painter, const QRect& bar, const TTitleBarState& state) const {
    const int right = state.TextRoom.right() + 1;
    int left = TextsLeft(state);
    for (const TCaptionText* text : TextsShown(state)) {
        // Stops once earlier texts have used up the room.
        if (left >= right)
            break;
        TFont font;
        text->MakeFont(font, TextColor(state.Active));
        const QString shown = ElidedText(text->Caption(), font, right - left);
        const QRect place(left, bar.top(), right - left, bar.height());
        DrawText(painter, place, Qt::AlignLeft | Qt::AlignVCenter, shown, font);
        // Advances by the drawn width, which may be elided, plus one blank, the same spacing
        // RowWidth measures.
        left += TextExtent(shown, font).width() + BlankWidth();
    }
}

void TMSOfficeCaption::PaintTitleBar(QPainter& painter, const QRect& bar, const TTitleBarState& state) {
    PaintBackground(painter, bar, PaintsGradient(state), state.Active);
    if (!state.Icon.isNull())
        state.Icon.paint(&painter, state.IconPlace);
    PaintTexts(painter, bar, state);
}
