/*
 * Tests drawing text in a TFont through DrawText and TextExtent on a 120 by 20 white RGB image,
 * comparing pure black pixels exactly. The dialog-face tests skip unless its font file exists.
 * They expect a bitmap rendering: only black and white, a 13-pixel cell, bold as each glyph drawn
 * twice, italic as shifted rows. Further tests cover alignment, accelerator underlining, elision,
 * a face registered at run time and the caption font.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>

#include "accelerator.h"
#include "text_drawing.h"

namespace {

const QColor kPaper(255, 255, 255);
const QColor kInk(0, 0, 0);
const QRect kPlace(0, 0, 120, 20);

// Each call draws on a fresh image filled with paper colour, so comparisons between images see
// only the text.
QImage Drawn(const QString& text, const TFont& font, int flags = 0) {
    QImage image(kPlace.size(), QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    DrawText(painter, kPlace, flags, text, font);
    return image;
}

// Coordinates outside the image count as uninked, so callers may look at x - 1 or x - shift
// without bounds checks.
bool Inked(const QImage& image, int x, int y) {
    return image.valid(x, y) && image.pixelColor(x, y) == kInk;
}

// Unites a one-pixel rectangle per ink pixel; an image without ink gives a null rectangle.
QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Inked(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

class DialogFont : public testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")))
            GTEST_SKIP() << "the Wine fonts are not installed";
        // plain keeps the default style; only bold and italic are changed.
        bold.SetStyle(fsBold);
        italic.SetStyle(fsItalic);
    }
    TFont plain;
    TFont bold;
    TFont italic;
};

TEST_F(DialogFont, IsTheBitmapFaceWithAThirteenPixelCell) {
    EXPECT_EQ(QFontInfo(plain.ToQFont()).family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(TextExtent(QStringLiteral("Hello"), plain), QSize(24, 13));
    EXPECT_EQ(TextExtent(QString(), plain).height(), 13);
}

TEST_F(DialogFont, DrawsPureColoursOnly) {
    for (const TFont* font : {&plain, &bold, &italic}) {
        const QImage image = Drawn(QStringLiteral("Pelmira version 1.0 Français"), *font);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_TRUE(image.pixelColor(x, y) == kInk || image.pixelColor(x, y) == kPaper) << x << "," << y;
        // No ink below row 12 keeps every glyph inside the 13-pixel cell.
        EXPECT_LE(InkBounds(image).bottom(), 12);
    }
}

// Bold doubles every glyph one pixel to the right and advances one pixel more.
TEST_F(DialogFont, BoldIsEachGlyphTwiceOnePixelApart) {
    const QString text = QStringLiteral("Hlg&W");
    // Five characters, so bold must be exactly five pixels wider, one per glyph.
    EXPECT_EQ(TextExtent(text, bold).width(), TextExtent(text, plain).width() + text.size());
    for (const QChar character : text) {
        const QImage thin = Drawn(QString(character), plain);
        const QImage thick = Drawn(QString(character), bold);
        for (int y = 0; y < kPlace.height(); ++y)
            for (int x = 0; x < kPlace.width(); ++x)
                ASSERT_EQ(Inked(thick, x, y), Inked(thin, x, y) || Inked(thin, x - 1, y)) << character.toLatin1() << " " << x << "," << y;
    }
}

// In a run each glyph stands where the ones before it, each a pixel wider, end.
TEST_F(DialogFont, BoldRunIsEachGlyphTwiceOnePixelApartAtItsPlace) {
    const QString text = QStringLiteral("Tavrolex Pelmira version 1.0, A propos, Ma\u00eetre \u00e0 \u00e9t\u00e9");
    const QRect wide(0, 0, 400, kPlace.height());
    QImage thick(wide.size(), QImage::Format_RGB32);
    thick.fill(kPaper);
    QImage expected(wide.size(), QImage::Format_RGB32);
    expected.fill(kPaper);
    {
        // Both painters end with this block, so all drawing is done before the images are
        // compared.
        QPainter painter(&thick);
        DrawText(painter, wide, 0, text, bold);
        QPainter reference(&expected);
        // The reference draws each character in plain at left and at left + 1, then advances by
        // its plain width plus one; the sum must equal the bold extent of the whole string.
        int left = 0;
        for (const QChar character : text) {
            for (const int shift : {0, 1})
                DrawText(reference, wide.adjusted(left + shift, 0, 0, 0), 0, QString(character), plain);
            left += TextExtent(QString(character), plain).width() + 1;
        }
        ASSERT_EQ(left, TextExtent(text, bold).width());
    }
    EXPECT_EQ(thick, expected);
}

// Italic shifts the rows right, one pixel more every four rows up from the baseline.
TEST_F(DialogFont, ItalicSlantsTheRowsAboveTheBaseline) {
    const QImage upright = Drawn(QStringLiteral("Hl"), plain);
    const QImage slanted = Drawn(QStringLiteral("Hl"), italic);
    const int ascent = 11;
    for (int y = 0; y < 13; ++y) {
        // With ascent 11, shift is max(0, 10 - y) / 4: rows 7 to 12 stay put, rows 3 to 6 move one
        // pixel, rows 0 to 2 move two.
        const int shift = std::max(0, ascent - 1 - y) / 4;
        for (int x = 0; x < kPlace.width(); ++x)
            ASSERT_EQ(Inked(slanted, x, y), Inked(upright, x - shift, y)) << x << "," << y;
    }
    // The top rows move two pixels, so the italic text is two pixels wider.
    EXPECT_EQ(TextExtent(QStringLiteral("Hl"), italic).width(), TextExtent(QStringLiteral("Hl"), plain).width() + 2);
}

TEST_F(DialogFont, AlignsWithinItsRectangle) {
    const QSize extent = TextExtent(QStringLiteral("FREEWARE"), plain);
    const QRect ink = InkBounds(Drawn(QStringLiteral("FREEWARE"), plain));
    const QRect centred = InkBounds(Drawn(QStringLiteral("FREEWARE"), plain, Qt::AlignHCenter | Qt::AlignVCenter));
    const QRect right = InkBounds(Drawn(QStringLiteral("FREEWARE"), plain, Qt::AlignRight | Qt::AlignBottom));
    // Offsets are taken between ink bounds, not from the rectangle, so the glyphs' side bearings
    // cancel out. Centring uses integer halves of the spare room: a 13-pixel height in 20 moves
    // down 3.
    EXPECT_EQ(centred.left() - ink.left(), (kPlace.width() - extent.width()) / 2);
    EXPECT_EQ(centred.top() - ink.top(), (kPlace.height() - extent.height()) / 2);
    EXPECT_EQ(right.left() - ink.left(), kPlace.width() - extent.width());
    EXPECT_EQ(right.top() - ink.top(), kPlace.height() - extent.height());
}

TEST_F(DialogFont, TheAcceleratorIsUnderlinedAndItsMarkHidden) {
    const int flags = Qt::TextShowMnemonic;
    // A single "&" is a mark and takes no room; "&&" measures as one literal ampersand.
    EXPECT_EQ(TextExtent(QStringLiteral("&Ok"), plain, flags), TextExtent(QStringLiteral("Ok"), plain));
    EXPECT_EQ(TextExtent(QStringLiteral("&&Ok"), plain, flags), TextExtent(QStringLiteral("&Ok"), plain));

    const QImage marked = Drawn(QStringLiteral("&Ok"), plain, flags);
    const QImage unmarked = Drawn(QStringLiteral("Ok"), plain);
    const int oWidth = TextExtent(QStringLiteral("O"), plain).width();
    for (int y = 0; y < kPlace.height(); ++y) {
        for (int x = 0; x < kPlace.width(); ++x) {
            // The underline is row 11 across the width of the O; every other ink pixel must match
            // the unmarked text.
            const bool underline = y == 11 && x < oWidth;
            ASSERT_EQ(Inked(marked, x, y), Inked(unmarked, x, y) || underline) << x << "," << y;
        }
    }

    EXPECT_EQ(Accelerator(QStringLiteral("&A propos...")), QChar(u'A'));
    // A doubled ampersand marks no letter, so no accelerator is found.
    EXPECT_EQ(Accelerator(QStringLiteral("&&Ok")), QChar());
    EXPECT_EQ(Accelerator(QStringLiteral("Ok")), QChar());
}

TEST_F(DialogFont, ElidedTextFitsAndEndsInAnEllipsis) {
    const QString text = QStringLiteral("version 1.0");
    const int whole = TextExtent(text, plain).width();
    EXPECT_EQ(ElidedText(text, plain, whole), text);
    // One pixel short, half the width and a fixed 20 all force elision; what stays before the
    // three dots must be a prefix of the text.
    for (const int width : {whole - 1, whole / 2, 20}) {
        const QString elided = ElidedText(text, plain, width);
        EXPECT_TRUE(elided.endsWith(QStringLiteral("..."))) << width;
        EXPECT_LE(TextExtent(elided, plain).width(), width) << width;
        EXPECT_TRUE(text.startsWith(elided.chopped(3))) << width;
    }
}

TEST(Fonts, ArialIsDrawnByLiberationSans) {
    TFont font;
    font.SetName(QStringLiteral("Arial"));
    // A negative height comes out as a pixel size: -9 gives pixelSize 9.
    font.SetHeight(-9);
    EXPECT_EQ(QFontInfo(font.ToQFont()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.ToQFont().pixelSize(), 9);
}

// What is measured of a font is kept; a face installed meanwhile must still be found.
TEST(Fonts, AFaceInstalledWhileTheProgramRunsIsDrawnInFromThen) {
    const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    ASSERT_TRUE(QFileInfo::exists(tahoma));
    TFont font;
    font.SetName(QStringLiteral("Tahoma"));
    ASSERT_FALSE(DrawnInOwnFace(font)) << "the system itself has a Tahoma";
    const QSize standInExtent = TextExtent(QStringLiteral("Phases de la Lune"), font);
    // Once the file is registered, the same TFont must resolve to the new face, and its extent
    // must change instead of being served from a kept measurement.
    ASSERT_GE(QFontDatabase::addApplicationFont(tahoma), 0);
    EXPECT_TRUE(DrawnInOwnFace(font));
    EXPECT_NE(TextExtent(QStringLiteral("Phases de la Lune"), font), standInExtent);
}

TEST(Fonts, TheCaptionFontIsTheDialogFontInBold) {
    const TFont& caption = CaptionFont();
    EXPECT_EQ(caption.Name(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(caption.Height(), -11);
    EXPECT_EQ(caption.Style(), TFontStyles(fsBold));
    EXPECT_EQ(caption.Color(), clCaptionText);
}

}  // namespace
