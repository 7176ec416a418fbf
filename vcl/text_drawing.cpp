#include "text_drawing.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include <algorithm>

#include "accelerator.h"
#include "colors.h"
#include "shallow_surface.h"

namespace {

const QString kEllipsis = QStringLiteral("...");
constexpr int kItalicRowsPerPixel = 4;

// What is shown of a text, and which of its characters is underlined as the accelerator.
TMarkedCaption Shown(const QString& text, int flags) {
    if ((flags & Qt::TextShowMnemonic) == 0)
        return {text};
    return ReadMarkedCaption(text);
}

// A font as drawn: the Qt font, and the styles the layer draws itself.
struct Face {
    QFont font;
    QFontMetrics metrics;
    bool ownFace;  // drawn in one of the faces the font asks for, not in a stand-in
    bool bitmap;
    bool emulatedBold;
    bool emulatedItalic;
    bool underline;
    bool strikeOut;
};

constexpr int kSmallestShrunkPixelSize = 6;

QFont Upright(QFont font) {
    font.setBold(false);
    font.setItalic(false);
    return font;
}

// The family that draws font. It is asked of the upright font: a style picks no other family,
// and a bitmap face is drawn upright anyway, so no face is loaded for a bold or italic alone.
QString DrawnFamily(const QFont& font) {
    return QFontInfo(Upright(font)).family();
}

// Whether a bitmap face is drawn in the size of glyphs the font was matched to: its sizes are its
// cells' heights. Qt on Windows asks for a raster face's cell height as the character height,
// and is given the next size up, whose cell is taller.
bool DrawnAtItsSize(const QFont& font) {
    const QFont upright = Upright(font);
    return QFontMetrics(upright).height() == QFontInfo(upright).pixelSize();
}

// font in the scalable faces it lists, or where it lists none, in the system's own face.
QFont WithoutBitmapFaces(QFont font) {
    QStringList scalable;
    for (const QString& family : font.families())
        if (QFontDatabase::isSmoothlyScalable(family))
            scalable << family;
    if (scalable.isEmpty())
        scalable << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    font.setFamilies(scalable);
    return font;
}

// The font drawn at its own size, or at pixelSize when that is given. A bitmap face that cannot
// be drawn at that size gives way to a scalable face, a stand-in.
Face MakeFace(const TFont& font, int pixelSize) {
    QFont qfont = font.ToQFont();
    if (pixelSize > 0)
        qfont.setPixelSize(pixelSize);
    QString drawn = DrawnFamily(qfont);
    bool ownFace = qfont.families().contains(drawn, Qt::CaseInsensitive);
    if (!QFontDatabase::isSmoothlyScalable(drawn) && !DrawnAtItsSize(qfont)) {
        qfont = WithoutBitmapFaces(qfont);
        drawn = DrawnFamily(qfont);
        ownFace = false;
    }
    const bool bitmap = !QFontDatabase::isSmoothlyScalable(drawn);
    const bool bold = font.Style().testFlag(fsBold);
    const bool italic = font.Style().testFlag(fsItalic);
    if (bitmap)
        qfont = Upright(qfont);
    qfont.setUnderline(false);
    qfont.setStrikeOut(false);
    return {qfont, QFontMetrics(qfont), ownFace, bitmap, bitmap && bold, bitmap && italic,
            font.Style().testFlag(fsUnderline), font.Style().testFlag(fsStrikeOut)};
}

// The faces made so far, by what makes them: every control measures and draws in one of a few
// fonts, and Qt works a font out afresh for every QFont. They live as long as the application
// and are made again when its set of fonts changes.
class TFaceCache : public QObject {
public:
    explicit TFaceCache(QObject* application) : QObject(application) {
        connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { faces_.clear(); });
    }

    const Face& FaceOf(const TFont& font, int pixelSize) {
        const QString key = QStringLiteral("%1|%2|%3|%4").arg(font.Name()).arg(font.Height()).arg(pixelSize).arg(font.Style().toInt());
        auto found = faces_.find(key);
        if (found == faces_.end())
            found = faces_.insert(key, MakeFace(font, pixelSize));
        return *found;
    }

private:
    QHash<QString, Face> faces_;
};

Face FaceOf(const TFont& font, int pixelSize = 0) {
    static QPointer<TFaceCache> cache;
    if (cache.isNull())
        cache = new TFaceCache(qGuiApp);
    return cache->FaceOf(font, pixelSize);
}

int ItalicShift(const Face& face, int row) {
    return std::max(0, face.metrics.ascent() - 1 - row) / kItalicRowsPerPixel;
}

int Advance(const Face& face, QChar character) {
    return face.metrics.horizontalAdvance(character) + (face.emulatedBold ? 1 : 0);
}

int UprightWidth(const Face& face, const QString& characters) {
    if (!face.emulatedBold)
        return face.metrics.horizontalAdvance(characters);
    int width = 0;
    for (const QChar character : characters)
        width += Advance(face, character);
    return width;
}

int Width(const Face& face, const QString& characters) {
    const int overhang = face.emulatedItalic && !characters.isEmpty() ? ItalicShift(face, 0) : 0;
    return UprightWidth(face, characters) + overhang;
}

// Underlines and strike-outs are one pixel thick, as on the classic screen at these sizes.
void DrawLine(QPainter& painter, int left, int width, int y, const QColor& color) {
    painter.fillRect(QRect(left, y, width, 1), color);
}

// Draws the shown text upright with its top-left corner at origin.
void DrawUpright(QPainter& painter, QPoint origin, const Face& face, const TMarkedCaption& shown, const QColor& color) {
    const int baseline = origin.y() + face.metrics.ascent();
    painter.setFont(face.font);
    painter.setPen(color);
    if (face.emulatedBold) {
        // Each glyph twice, one pixel apart, and each advance a pixel longer: the whole run
        // drawn twice with a pixel between letters, unkerned as the glyphs are measured.
        QFont spaced = face.font;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        spaced.setKerning(false);
        painter.setFont(spaced);
        painter.drawText(origin.x(), baseline, shown.Shown);
        painter.drawText(origin.x() + 1, baseline, shown.Shown);
    } else {
        painter.drawText(origin.x(), baseline, shown.Shown);
    }
    const int underlineRow = baseline + std::max(face.metrics.underlinePos(), 1) - 1;
    const int width = UprightWidth(face, shown.Shown);
    if (face.underline)
        DrawLine(painter, origin.x(), width, underlineRow, color);
    if (face.strikeOut)
        DrawLine(painter, origin.x(), width, baseline - face.metrics.strikeOutPos(), color);
    if (shown.Accelerator >= 0) {
        const int left = UprightWidth(face, shown.Shown.left(shown.Accelerator));
        const int accelerator = Advance(face, shown.Shown[shown.Accelerator]);
        DrawLine(painter, origin.x() + left, accelerator, underlineRow, color);
    }
}

// Draws the text upright into an image at the layout's pixels first, then row by row, each row
// shifted when the face is slanted; on a denser screen each pixel of the image becomes a block.
void DrawThroughImage(QPainter& painter, QPoint origin, const Face& face, const TMarkedCaption& shown, const QColor& color) {
    QImage upright(QSize(UprightWidth(face, shown.Shown), face.metrics.height()), QImage::Format_ARGB32_Premultiplied);
    if (upright.isNull())
        return;
    upright.fill(Qt::transparent);
    {
        QPainter imagePainter(&upright);
        DrawUpright(imagePainter, QPoint(0, 0), face, shown, color);
    }
    if (!face.emulatedItalic) {
        painter.drawImage(origin, upright);
        return;
    }
    for (int row = 0; row < upright.height(); ++row)
        painter.drawImage(QPoint(origin.x() + ItalicShift(face, row), origin.y() + row), upright, QRect(0, row, upright.width(), 1));
}

int AlignedLeft(const QRect& rect, int flags, int width) {
    if ((flags & Qt::AlignHCenter) != 0)
        return rect.left() + (rect.width() - width) / 2;
    if ((flags & Qt::AlignRight) != 0)
        return rect.left() + rect.width() - width;
    return rect.left();
}

int AlignedTop(const QRect& rect, int flags, int height) {
    if ((flags & Qt::AlignVCenter) != 0)
        return rect.top() + (rect.height() - height) / 2;
    if ((flags & Qt::AlignBottom) != 0)
        return rect.top() + rect.height() - height;
    return rect.top();
}

// The face that draws characters in box: the font's own size, or in a stand-in face that makes
// them larger than box, the largest smaller size at which they fit.
Face ShrunkFace(const TFont& font, const QString& characters, const QSize& box) {
    Face face = FaceOf(font);
    if (face.ownFace)
        return face;
    for (int size = face.font.pixelSize() - 1; size >= kSmallestShrunkPixelSize; --size) {
        if (Width(face, characters) <= box.width() && face.metrics.height() <= box.height())
            break;
        face = FaceOf(font, size);
    }
    return face;
}

void DrawShown(QPainter& painter, const QRect& rect, int flags, const TMarkedCaption& shown, const Face& face, const TFont& font) {
    const QPoint origin(AlignedLeft(rect, flags, Width(face, shown.Shown)), AlignedTop(rect, flags, face.metrics.height()));
    const QColor color = ToQColor(font.Color());
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    // A bitmap face has glyphs at its own pixel sizes only: drawn straight on a denser screen
    // they would come out small and spread apart. On a 16-bit surface Qt garbles one-bit glyphs.
    const bool denser = painter.device() != nullptr && painter.device()->devicePixelRatio() != 1;
    if (face.emulatedItalic || (face.bitmap && denser) || GarblesOneBitGlyphs(painter))
        DrawThroughImage(painter, origin, face, shown, color);
    else
        DrawUpright(painter, origin, face, shown, color);
    painter.restore();
}

}  // namespace

void DrawText(QPainter& painter, const QRect& rect, int flags, const QString& text, const TFont& font) {
    DrawShown(painter, rect, flags, Shown(text, flags), FaceOf(font), font);
}

void DrawTextShrunkToFit(QPainter& painter, const QRect& rect, int flags, const QString& text, const TFont& font) {
    const TMarkedCaption shown = Shown(text, flags);
    DrawShown(painter, rect, flags, shown, ShrunkFace(font, shown.Shown, rect.size()), font);
}

bool DrawnInOwnFace(const TFont& font) {
    return FaceOf(font).ownFace;
}

QSize ShrunkTextExtent(const QString& text, const TFont& font, const QSize& box, int flags) {
    const TMarkedCaption shown = Shown(text, flags);
    const Face face = ShrunkFace(font, shown.Shown, box);
    return {Width(face, shown.Shown), face.metrics.height()};
}

QSize TextExtent(const QString& text, const TFont& font, int flags) {
    const Face face = FaceOf(font);
    return {Width(face, Shown(text, flags).Shown), face.metrics.height()};
}

QString ElidedText(const QString& text, const TFont& font, int width) {
    const Face face = FaceOf(font);
    if (Width(face, text) <= width)
        return text;
    for (qsizetype kept = text.size() - 1; kept > 0; --kept) {
        const QString candidate = text.left(kept) + kEllipsis;
        if (Width(face, candidate) <= width)
            return candidate;
    }
    return kEllipsis;
}

QFont FontForDensity(const QFont& font, qreal devicePixelRatio) {
    const bool bitmap = !QFontDatabase::isSmoothlyScalable(DrawnFamily(font));
    if (!bitmap || (devicePixelRatio == 1 && DrawnAtItsSize(font)))
        return font;
    return WithoutBitmapFaces(font);
}

const TFont& CaptionFont() {
    static TFont font;
    static const bool styled = [] {
        font.SetStyle(fsBold);
        font.SetColor(clCaptionText);
        return true;
    }();
    Q_UNUSED(styled)
    return font;
}
