/*
 * Checks a caption-bar painter that fills a title bar with a stepped colour gradient and lays a
 * row of up to three caption texts over it. The CaptionBar fixture sets a maroon start colour and
 * three texts with their font kinds. It then paints into a green-filled image, so any pixel the
 * bar does not draw stays green, and the tests read pixel colours back. Painting is driven by a
 * title-bar state that gives activity, colour depth, text room and an optional icon. The text
 * tests also ask which texts fit and what caption string the visible texts join to, and they are
 * skipped when a particular font file is missing.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPainter>
#include <QSignalSpy>

#include "ms_office_caption.h"
#include "paint_surface.h"
#include "text_drawing.h"

namespace {

using TFontKind = TCaptionText::TFontKind;
using TGradientEnabled = TMSOfficeCaption::TGradientEnabled;

// Expected pixel values: the maroon start of the gradient, then the caption and caption-text
// colours of an active and an inactive window.
const QColor kMaroon(128, 0, 0);
const QColor kActiveCaption(0, 0, 128);
const QColor kInactiveCaption(128, 128, 128);
const QColor kActiveText(255, 255, 255);
const QColor kInactiveText(192, 192, 192);
// Height of every painted image and every text room, so each band is checked over all of its rows.
constexpr int kBarHeight = 18;

// The main window's caption bar, as its layout sets it up.
class CaptionBar : public testing::Test {
protected:
    void SetUp() override {
        caption.SetColor(clMaroon);
        Set(caption.CompanyText(), QStringLiteral("Tavrolex"), TFontKind::fkSystemBI);
        Set(caption.AppNameText(), QStringLiteral("Pelmira"), TFontKind::fkSystemB);
        Set(caption.CaptionText(), QStringLiteral("version 1.0"), TFontKind::fkSystem);
    }

    static void Set(TCaptionText* text, const QString& words, TFontKind kind) {
        text->SetCaption(words);
        text->SetFontKind(kind);
    }

    // The text room starts at the bar's left edge. The gradient tests pass a width of 0, so no
    // text lands on the bands they check. Depth defaults to 24 bits, where the table below expects
    // the smart setting to draw the gradient.
    static TTitleBarState State(bool active, int width, int depth = 24) {
        TTitleBarState state;
        state.Active = active;
        state.ColorDepth = depth;
        state.TextRoom = QRect(0, 0, width, kBarHeight);
        return state;
    }

    // Paints the whole image as the bar; the green fill shows through anywhere the painter leaves
    // alone.
    QImage Painted(const TTitleBarState& state, int width) {
        QImage image(width, kBarHeight, QImage::Format_RGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        caption.PaintTitleBar(painter, image.rect(), state);
        return image;
    }

    // The width the texts need, from the first shown one on, with blanks between them.
    static int RowWidth(std::initializer_list<const TCaptionText*> texts) {
        int width = 0;
        for (const TCaptionText* text : texts) {
            TFont font;
            text->MakeFont(font, clCaptionText);
            width += TextExtent(text->Caption(), font).width();
        }
        // Each text is measured in the font its kind makes from the caption text colour. Each gap
        // is one blank of the caption font, and n texts need n-1 gaps, so three texts get two
        // blanks.
        return width + TextExtent(QStringLiteral(" "), CaptionFont()).width() * (static_cast<int>(texts.size()) - 1);
    }

    // Left inset of the first text inside the text room. Room widths below add it in front of the
    // row width.
    static constexpr int kTextsLeft = 2;

    TMSOfficeCaption caption{nullptr};
};

TEST_F(CaptionBar, DefaultsAreSixtyFourSmartBandsFromTheActiveCaptionColour) {
    // A separately constructed caption, not the fixture's configured one, so the defaults can be
    // read.
    TMSOfficeCaption fresh(nullptr);
    EXPECT_EQ(fresh.NumColors(), 64);
    EXPECT_EQ(fresh.Enabled(), TGradientEnabled::geSmart);
    EXPECT_EQ(fresh.Color(), clActiveCaption);
    EXPECT_EQ(fresh.CaptionText()->FontKind(), TFontKind::fkSystem);
    EXPECT_TRUE(fresh.CaptionText()->Visible());
}

// On a 640-pixel bar each of the 64 bands is 10 pixels wide; the first is maroon, the last the
// caption colour of the window's state, and the bands in between step steadily from one to the
// other.
TEST_F(CaptionBar, GradientRunsInSixtyFourBandsToTheStatesCaptionColour) {
    for (const bool active : {true, false}) {
        const QImage image = Painted(State(active, 0), 640);
        const QColor right = active ? kActiveCaption : kInactiveCaption;
        for (int band = 0; band < 64; ++band) {
            const QColor colour = PixelAt(image, band * 10, 0);
            for (int x = band * 10; x < band * 10 + 10; ++x)
                for (int y = 0; y < kBarHeight; ++y)
                    ASSERT_EQ(image.pixelColor(x, y), colour) << active << " " << x << "," << y;
            if (band > 0) {
                // Neighbouring bands must differ, so two bands never merge into one 20-pixel
                // block.
                ASSERT_NE(colour, image.pixelColor(band * 10 - 1, 0)) << band;
            }
            // Linear steps over 63 intervals from maroon to the state colour, rounded. For the
            // active colour at band 32, red 128-128*32/63+0.5 gives 63 and blue 128*32/63+0.5
            // gives 65. Red and blue together may be off by 2; green is not compared.
            const QColor expected(128 + (right.red() - 128) * band / 63.0 + 0.5, right.green() * band / 63.0 + 0.5, right.blue() * band / 63.0 + 0.5);
            ASSERT_LE(std::abs(colour.red() - expected.red()) + std::abs(colour.blue() - expected.blue()), 2) << band;
        }
        EXPECT_EQ(PixelAt(image, 0, 0), kMaroon);
        EXPECT_EQ(PixelAt(image, 639, 0), right);
    }
}

// At 100 pixels the 64 bands cannot all be the same width. Counting colour changes along the top
// row, plus one for the first band, must still find all 64, with both end colours exact.
TEST_F(CaptionBar, BandsShareUnevenWidths) {
    const QImage image = Painted(State(true, 0), 100);
    EXPECT_EQ(PixelAt(image, 0, 0), kMaroon);
    EXPECT_EQ(PixelAt(image, 99, 0), kActiveCaption);
    int bands = 1;
    for (int x = 1; x < 100; ++x)
        bands += image.pixelColor(x, 0) != image.pixelColor(x - 1, 0) ? 1 : 0;
    EXPECT_EQ(bands, 64);
}

struct DepthCase {
    int depth;
    bool active;
    TGradientEnabled enabled;
    bool gradient;
};

// In the smart setting the gradient is kept at 16 and 24 bits, kept at 8 bits only for an active
// window, and dropped at 4 bits; always and never override the depth. Without the gradient the bar
// is one fill of the state colour, so the left and middle pixels equal the right end. With it, the
// left pixel is maroon and the middle differs from the right.
TEST_F(CaptionBar, PlainFillOnPoorDisplaysUnlessAlwaysOrNever) {
    const DepthCase cases[] = {
        {24, true, TGradientEnabled::geSmart, true},   {24, false, TGradientEnabled::geSmart, true},
        {16, false, TGradientEnabled::geSmart, true},  {8, true, TGradientEnabled::geSmart, true},
        {8, false, TGradientEnabled::geSmart, false},  {4, true, TGradientEnabled::geSmart, false},
        {4, false, TGradientEnabled::geSmart, false},  {4, false, TGradientEnabled::geAlways, true},
        {24, true, TGradientEnabled::geNever, false},
    };
    for (const DepthCase& c : cases) {
        // The fixture is shared across cases, so each case sets the gradient setting itself rather
        // than relying on the previous one.
        caption.SetEnabled(c.enabled);
        const QImage image = Painted(State(c.active, 0, c.depth), 640);
        const QColor right = c.active ? kActiveCaption : kInactiveCaption;
        EXPECT_EQ(PixelAt(image, 0, 0), c.gradient ? kMaroon : right) << c.depth << " " << c.active;
        EXPECT_EQ(PixelAt(image, 320, 9) == right, !c.gradient) << c.depth << " " << c.active;
        EXPECT_EQ(PixelAt(image, 639, 17), right) << c.depth << " " << c.active;
    }
}

// A 32-pixel icon is scaled into its 16-pixel place at (2,1). Within the first 24 columns, yellow
// must appear exactly in columns 2 to 17 and rows 1 to 16.
TEST_F(CaptionBar, DrawsTheIconAtSmallSizeInItsPlace) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::yellow);
    TTitleBarState state = State(true, 0);
    state.Icon = QIcon(pixmap);
    state.IconPlace = QRect(2, 1, 16, 16);
    const QImage image = Painted(state, 300);
    for (int y = 0; y < kBarHeight; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(PixelAt(image, x, y) == QColor(Qt::yellow), x >= 2 && x < 18 && y >= 1 && y < 17) << x << "," << y;
}

class CaptionTexts : public CaptionBar {
protected:
    void SetUp() override {
        // The text assertions depend on glyph metrics, so without this font file the tests are
        // skipped before the fixture's own setup runs.
        if (!QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")))
            GTEST_SKIP() << "the Wine fonts are not installed";
        CaptionBar::SetUp();
    }

    // The columns where the text colour of the state shows.
    static QList<int> TextColumns(const QImage& image, QColor text) {
        // Each column is listed once, in increasing order, as soon as one of its pixels matches;
        // an empty list means no text was drawn.
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) == text) {
                    columns << x;
                    break;
                }
        return columns;
    }
};

TEST_F(CaptionTexts, ShowsTheThreeTextsInTheCaptionTextColourOfTheState) {
    // The room is exactly as wide as the three texts need, so all three are drawn and the last
    // glyph column falls within the final 5 pixels.
    const int width = kTextsLeft + RowWidth({caption.CompanyText(), caption.AppNameText(), caption.CaptionText()});
    for (const bool active : {true, false}) {
        const QImage image = Painted(State(active, width), width);
        const QList<int> columns = TextColumns(image, active ? kActiveText : kInactiveText);
        ASSERT_FALSE(columns.isEmpty());
        EXPECT_GE(columns.first(), kTextsLeft);
        EXPECT_GT(columns.last(), width - 6);
        EXPECT_LT(columns.last(), width);
    }
}

// Each text is drawn in its kind of the caption font: "Tavrolex" bold and italic, the others
// bold (the caption font itself is bold).
TEST_F(CaptionTexts, DrawsEachTextInItsFont) {
    const int width = 400;
    // Only the company text stays visible in the image under test.
    caption.AppNameText()->SetVisible(false);
    caption.CaptionText()->SetVisible(false);
    const QImage image = Painted(State(true, width), width);

    QImage expected(width, kBarHeight, QImage::Format_RGB32);
    expected.fill(Qt::green);
    QPainter painter(&expected);
    // The reference bar is plain and carries no text; the company text is then drawn by hand in
    // bold italic at the same inset. Only text-coloured columns are compared, so the different
    // backgrounds do not matter.
    caption.SetEnabled(TGradientEnabled::geNever);
    caption.CompanyText()->SetVisible(false);
    caption.PaintTitleBar(painter, expected.rect(), State(true, width));
    caption.SetEnabled(TGradientEnabled::geSmart);
    TFont font;
    font.SetStyle(fsBold | fsItalic);
    font.SetColor(clCaptionText);
    DrawText(painter, QRect(kTextsLeft, 0, width, kBarHeight), Qt::AlignVCenter, QStringLiteral("Tavrolex"), font);
    painter.end();
    EXPECT_EQ(TextColumns(image, kActiveText), TextColumns(expected, kActiveText));
}

TEST_F(CaptionTexts, DropsTheCompanyThenTheProductNameWhenNarrow) {
    TCaptionText* company = caption.CompanyText();
    TCaptionText* product = caption.AppNameText();
    TCaptionText* version = caption.CaptionText();
    // Row widths including the left inset: all three texts, and then the product and version texts
    // alone.
    const int all = kTextsLeft + RowWidth({company, product, version});
    const int two = kTextsLeft + RowWidth({product, version});
    using Shown = QList<const TCaptionText*>;
    // Texts are dropped from the front. One pixel under the full width loses the company text, one
    // under the two-text width loses the product name, and the version text stays even in 10
    // pixels.
    EXPECT_EQ(caption.TextsShown(State(true, all + 50)), Shown({company, product, version}));
    EXPECT_EQ(caption.TextsShown(State(true, all)), Shown({company, product, version}));
    EXPECT_EQ(caption.TextsShown(State(true, all - 1)), Shown({product, version}));
    EXPECT_EQ(caption.TextsShown(State(true, two)), Shown({product, version}));
    EXPECT_EQ(caption.TextsShown(State(true, two - 1)), Shown({version}));
    EXPECT_EQ(caption.TextsShown(State(true, 10)), Shown({version}));

    // A hidden text is left out however much room there is.
    company->SetVisible(false);
    EXPECT_EQ(caption.TextsShown(State(true, all + 50)), Shown({product, version}));
}

TEST_F(CaptionTexts, AnIconMovesTheTextsAndNarrowsTheirRoom) {
    const int all = kTextsLeft + RowWidth({caption.CompanyText(), caption.AppNameText(), caption.CaptionText()});
    TTitleBarState state = State(true, all);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::yellow);
    state.Icon = QIcon(pixmap);
    state.IconPlace = QRect(2, 1, 16, 16);
    // The icon's place ends at x 18, so room that fitted three texts now fits two. Adding 18
    // pixels brings back the third, and the first text column is at 20 or beyond: the icon's edge
    // plus the 2-pixel inset.
    EXPECT_EQ(caption.TextsShown(state).size(), 2);
    state.TextRoom.setWidth(all + 18);
    EXPECT_EQ(caption.TextsShown(state).size(), 3);
    const QList<int> columns = TextColumns(Painted(state, all + 18), kActiveText);
    EXPECT_GE(columns.first(), 20);
}

// The last text left is cut short with an ellipsis that ends within the room.
TEST_F(CaptionTexts, CutsTheTextThatReachesTheEndOfTheRoom) {
    // The room is 10 pixels short of the version text alone. The image is 40 pixels wider than the
    // room, so text painted past the room would show rather than be cut by the image edge.
    const int room = kTextsLeft + RowWidth({caption.CaptionText()}) - 10;
    const QImage image = Painted(State(true, room), room + 40);
    const QList<int> columns = TextColumns(image, kActiveText);
    ASSERT_FALSE(columns.isEmpty());
    EXPECT_LT(columns.last(), room);
    EXPECT_GT(columns.last(), room - 8);

    TFont font;
    caption.CaptionText()->MakeFont(font, clCaptionText);
    const QString elided = ElidedText(QStringLiteral("version 1.0"), font, room - kTextsLeft);
    EXPECT_TRUE(elided.endsWith(QStringLiteral("...")));
    const int dots = TextExtent(QStringLiteral("..."), font).width();
    // Left edge of the three dots: the inset plus the elided text's width minus the dots' own
    // width. At least three text columns must lie at or beyond it, one per dot.
    const int dotsLeft = kTextsLeft + TextExtent(elided, font).width() - dots;
    int dotColumns = 0;
    for (const int column : columns)
        dotColumns += column >= dotsLeft ? 1 : 0;
    EXPECT_GE(dotColumns, 3);
}

TEST_F(CaptionBar, KeepsTheVisibleTextsJoinedAsTheCaption) {
    EXPECT_EQ(caption.JoinedCaption(), QStringLiteral("Tavrolex Pelmira version 1.0"));
    QSignalSpy changes(&caption, &TMSOfficeCaption::CaptionChanged);
    // Hiding an already hidden text and changing a font kind leave the joined string unchanged.
    // Together with the first hide, only one change is therefore signalled, and it carries the new
    // string.
    caption.AppNameText()->SetVisible(false);
    caption.AppNameText()->SetVisible(false);
    caption.CaptionText()->SetFontKind(TFontKind::fkSystemI);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("Tavrolex version 1.0"));

    // An empty text drops out of the join with no leading blank, and that change is signalled too.
    caption.CompanyText()->SetCaption(QString());
    EXPECT_EQ(caption.JoinedCaption(), QStringLiteral("version 1.0"));
    ASSERT_EQ(changes.size(), 2);
}

}  // namespace

namespace {

// A form layout names the settings and their values as words.
TEST(CaptionSettings, AreReachableByName) {
    TMSOfficeCaption caption(nullptr);
    // Settings and enumeration values are given by name as strings, including the colour name, and
    // each call must report success.
    ASSERT_TRUE(caption.setProperty("Color", QStringLiteral("clMaroon")));
    ASSERT_TRUE(caption.setProperty("Enabled", QStringLiteral("geNever")));
    auto* company = caption.property("CompanyText").value<TCaptionText*>();
    ASSERT_NE(company, nullptr);
    ASSERT_TRUE(company->setProperty("FontKind", QStringLiteral("fkSystemBI")));
    ASSERT_TRUE(company->setProperty("Caption", QStringLiteral("Tavrolex")));
    EXPECT_EQ(caption.Color(), clMaroon);
    EXPECT_EQ(caption.Enabled(), TMSOfficeCaption::TGradientEnabled::geNever);
    EXPECT_EQ(company->FontKind(), TCaptionText::TFontKind::fkSystemBI);
    EXPECT_EQ(caption.JoinedCaption(), QStringLiteral("Tavrolex"));
}

}  // namespace
