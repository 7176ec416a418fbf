// The one way the layer draws and measures text, so that what a control measures is what it
// draws. One line of text in a control's font; a bitmap face, which Qt draws neither bold nor
// slanted, is made bold by drawing each glyph twice one pixel apart (advancing one pixel more)
// and italic by shifting its rows to the right, a pixel more every four rows up from the
// baseline. On a denser screen a bitmap face's text is drawn at the layout's pixels, each of
// them then a block of device pixels.
#pragma once

#include <QChar>
#include <QRect>
#include <QSize>
#include <QString>

#include "font.h"

class QFont;
class QPainter;

// Draws text in font's colour within rect (clipped to it), placed by the alignment flags:
// Qt::AlignLeft (default), Qt::AlignHCenter or Qt::AlignRight, with Qt::AlignTop (default),
// Qt::AlignVCenter or Qt::AlignBottom. With Qt::TextShowMnemonic the text is read as a caption
// with an accelerator marker (accelerator.h), whose accelerator is underlined.
void DrawText(QPainter& painter, const QRect& rect, int flags, const QString& text, const TFont& font);

// As DrawText, except when font is drawn in a stand-in face (see DrawnInOwnFace) in which text
// is wider or taller than rect: the text is then drawn at the largest smaller pixel size at
// which it fits, so that a face wider than the layout was made for still shows all of it.
void DrawTextShrunkToFit(QPainter& painter, const QRect& rect, int flags, const QString& text, const TFont& font);

// Whether font is drawn in one of the faces it asks for, at its size. Where none of them is
// installed, or a bitmap face has no glyphs of that size, it is drawn in a stand-in face, whose
// widths the layouts were not made for.
bool DrawnInOwnFace(const TFont& font);

// The size DrawTextShrunkToFit takes for text in a box of this size.
QSize ShrunkTextExtent(const QString& text, const TFont& font, const QSize& box, int flags = 0);

// The size DrawText takes for text: its width, and the font's cell height.
QSize TextExtent(const QString& text, const TFont& font, int flags = 0);

// text as it fits in width: whole, or as long a start of it as fits followed by "...".
QString ElidedText(const QString& text, const TFont& font, int width);

// The font a Qt widget of the layer draws its text in on a screen of the given density: font
// itself, except that a bitmap face, whose glyphs exist at their own pixel sizes only, gives way
// to the scalable faces listed after it (else to the system's face) on a denser screen, where
// it would come out small, and wherever it cannot be drawn at its size.
QFont FontForDensity(const QFont& font, qreal devicePixelRatio);

// The system's caption font of the classic scheme: "MS Sans Serif", Height -11, bold, in the
// caption-text colour.
const TFont& CaptionFont();
