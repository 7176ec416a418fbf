/*
 * Checks how a shape control draws circles, rectangles and squares with its pen and brush, by
 * placing shapes on a grey surface and reading the grabbed pixels. A white disc in a 50 by 65 box
 * is the main subject: its extent, symmetry and one-pixel outline are checked. Further tests slide
 * a black disc over it and record which area a move repaints, using an event filter. A table
 * checks the figure box the shape derives from its bounds and pen width, and the last test sets
 * everything by property name.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include "paint_recorder.h"
#include "paint_surface.h"
#include "shape.h"

namespace {

const QColor kFace(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QRect kMoonBox(70, 24, 50, 65);
// The disc fills the box's 50-pixel square, centred vertically: it runs from 24 + (65-50)/2 = 31
// down to 31 + 49 = 80.
const QRect kMoonDisc(QPoint(70, 31), QPoint(119, 80));

TShape* AddDisc(QWidget& parent, int left, TColor brush) {
    auto* shape = new TShape(&parent);
    shape->SetBounds(left, kMoonBox.top(), kMoonBox.width(), kMoonBox.height());
    shape->SetShape(stCircle);
    shape->Brush()->SetColor(brush);
    return shape;
}

// Smallest rectangle covering every pixel that differs from the background; it is empty when there
// is none.
QRect InkBounds(const QImage& image, QColor background) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Pixels outside the image count as outside the disc.
bool InDisc(const QImage& image, int x, int y) {
    return image.valid(x, y) && image.pixelColor(x, y) != kFace;
}

TEST(ShapeDisc, CoversTheClassicEllipseOfItsBoundingSquare) {
    auto surface = MakeSurface({353, 116}, kFace);
    AddDisc(*surface, kMoonBox.left(), clWhite);
    const QImage image = Grab(*surface);

    EXPECT_EQ(InkBounds(image, kFace), kMoonDisc);
    // Row 55 crosses the widest part of the disc: black outline at 70 and 119 with white just
    // inside. Column 95 is likewise black at the top row 31 and the bottom row 80.
    const int middleRow = 55;
    EXPECT_EQ(PixelAt(image, 70, middleRow), kBlack);
    EXPECT_EQ(PixelAt(image, 71, middleRow), kWhite);
    EXPECT_EQ(PixelAt(image, 119, middleRow), kBlack);
    EXPECT_EQ(PixelAt(image, 118, middleRow), kWhite);
    EXPECT_EQ(PixelAt(image, 95, 31), kBlack);
    EXPECT_EQ(PixelAt(image, 95, 32), kWhite);
    EXPECT_EQ(PixelAt(image, 95, 80), kBlack);
    EXPECT_EQ(PixelAt(image, 95, 56), kWhite);
}

TEST(ShapeDisc, IsSymmetricAndRound) {
    auto surface = MakeSurface({353, 116}, kFace);
    AddDisc(*surface, kMoonBox.left(), clWhite);
    const QImage image = Grab(*surface);

    // Within the 50-pixel square each pixel must match its left-right mirror, its top-bottom
    // mirror and its transpose across the diagonal.
    for (int i = 0; i < 50; ++i) {
        for (int j = 0; j < 50; ++j) {
            const QColor pixel = PixelAt(image, 70 + i, 31 + j);
            ASSERT_EQ(pixel, PixelAt(image, 119 - i, 31 + j)) << i << "," << j;
            ASSERT_EQ(pixel, PixelAt(image, 70 + i, 80 - j)) << i << "," << j;
            ASSERT_EQ(pixel, PixelAt(image, 70 + j, 31 + i)) << i << "," << j;
        }
    }
}

// The outline is one pixel thick: every black pixel touches the outside, every white one is
// enclosed by the disc on all four sides.
TEST(ShapeDisc, HasAOnePixelOutlineInThePenColour) {
    auto surface = MakeSurface({353, 116}, kFace);
    AddDisc(*surface, kMoonBox.left(), clWhite);
    const QImage image = Grab(*surface);

    for (int y = kMoonDisc.top(); y <= kMoonDisc.bottom(); ++y) {
        for (int x = kMoonDisc.left(); x <= kMoonDisc.right(); ++x) {
            const QColor pixel = PixelAt(image, x, y);
            const bool enclosed = InDisc(image, x - 1, y) && InDisc(image, x + 1, y) && InDisc(image, x, y - 1) && InDisc(image, x, y + 1);
            // Pixels that are neither black nor white must be the untouched background, so the
            // edge has no blended shades.
            if (pixel == kBlack)
                ASSERT_FALSE(enclosed) << x << "," << y;
            else if (pixel == kWhite)
                ASSERT_TRUE(enclosed) << x << "," << y;
            else
                ASSERT_EQ(pixel, kFace) << x << "," << y;
        }
    }
}

struct FigureCase {
    TShapeType shape;
    QSize box;
    int penWidth;
    QRect figure;
};

TEST(ShapeGeometry, BoundingBoxFollowsPenWidthAndSquareFit) {
    // The expected boxes follow the pen width p: inset by p/2, each side shrunk by p-1 (a pen of 0
    // gives the same box as 1), and for circles and squares the shorter side is used and centred.
    // For example, pen 3 in 50x65 gives side 50-3+1 = 48, left 1 and top 1+(65-50)/2 = 8.
    const FigureCase cases[] = {
        {stCircle, {50, 65}, 1, {0, 7, 50, 50}},   {stCircle, {65, 50}, 1, {7, 0, 50, 50}},
        {stCircle, {50, 65}, 0, {0, 7, 50, 50}},   {stCircle, {50, 65}, 3, {1, 8, 48, 48}},
        {stCircle, {50, 66}, 2, {1, 9, 49, 49}},   {stRectangle, {353, 9}, 1, {0, 0, 353, 9}},
        {stRectangle, {17, 107}, 4, {2, 2, 14, 104}}, {stEllipse, {50, 65}, 1, {0, 0, 50, 65}},
        {stSquare, {30, 20}, 1, {5, 0, 20, 20}},
    };
    for (const FigureCase& c : cases) {
        TShape shape(nullptr);
        shape.SetShape(c.shape);
        shape.Pen()->SetWidth(c.penWidth);
        shape.SetBounds(0, 0, c.box.width(), c.box.height());
        EXPECT_EQ(shape.FigureBox(), c.figure) << c.shape << " " << c.box.width() << "x" << c.box.height() << " pen " << c.penWidth;
    }
}

TEST(ShapeRectangle, FillsItsBoxInsideAOnePixelOutline) {
    auto surface = MakeSurface({353, 116}, kFace);
    // Rectangle is the default shape; this one is a full-width bar at y 107, 9 pixels high.
    auto* bar = new TShape(surface.get());
    bar->SetBounds(0, 107, 353, 9);
    bar->Brush()->SetColor(clMaroon);
    const QImage image = Grab(*surface);

    const QColor maroon(128, 0, 0);
    for (int x = 0; x < 353; ++x) {
        // The top row 107, the bottom row 115 and the end columns 0 and 352 are outline; rows 108
        // to 114 between them take the brush.
        ASSERT_EQ(PixelAt(image, x, 107), kBlack) << x;
        ASSERT_EQ(PixelAt(image, x, 115), kBlack) << x;
        for (int y = 108; y < 115; ++y)
            ASSERT_EQ(PixelAt(image, x, y), x == 0 || x == 352 ? kBlack : maroon) << x << "," << y;
    }
    // The row just above the box is left untouched.
    EXPECT_EQ(PixelAt(image, 10, 106), kFace);
}

TEST(ShapeRectangle, ClearBrushAndClearPenLeaveTheirPartsUnpainted) {
    auto surface = MakeSurface({40, 40}, kFace);
    auto* shape = new TShape(surface.get());
    shape->SetBounds(10, 10, 20, 20);
    shape->Brush()->SetStyle(TBrush::TBrushStyle::bsClear);
    QImage image = Grab(*surface);
    // With a clear brush the outline is still drawn and the inside keeps the surface colour.
    EXPECT_EQ(PixelAt(image, 10, 15), kBlack);
    EXPECT_EQ(PixelAt(image, 15, 15), kFace);

    shape->Brush()->SetStyle(TBrush::TBrushStyle::bsSolid);
    shape->Pen()->SetStyle(TPen::TPenStyle::psClear);
    image = Grab(*surface);
    // With a clear pen the default white brush reaches the box edge, and the ink covers exactly
    // the 20 by 20 box.
    EXPECT_EQ(PixelAt(image, 10, 15), kWhite);
    EXPECT_EQ(InkBounds(image, kFace), QRect(10, 10, 20, 20));
}

// The black disc slides over the white one: at 70 it hides it, at 20 and 120 it only touches it.
TEST(ShapeShadow, CoversTheMoonByItsPosition) {
    auto reference = MakeSurface({353, 116}, kFace);
    AddDisc(*reference, kMoonBox.left(), clWhite);
    // Reference picture of the white disc alone, cut to its square.
    const QImage moonAlone = Grab(*reference).copy(kMoonDisc);

    for (const int left : {20, 70, 120}) {
        auto surface = MakeSurface({353, 116}, kFace);
        AddDisc(*surface, kMoonBox.left(), clWhite);
        AddDisc(*surface, left, clBlack);
        const QImage image = Grab(*surface);
        int whitePixels = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                whitePixels += PixelAt(image, x, y) == kWhite ? 1 : 0;
        // At 70 the black disc lies exactly on the white one, so no white pixel is left. At 20 and
        // 120 it is 50 pixels off, so the white disc is unchanged and the ink spans both squares.
        if (left == 70) {
            EXPECT_EQ(whitePixels, 0);
        } else {
            EXPECT_EQ(image.copy(kMoonDisc), moonAlone) << left;
            EXPECT_EQ(InkBounds(image, kFace), kMoonDisc.united(kMoonDisc.translated(left - 70, 0))) << left;
        }
    }
}

TEST(ShapeMove, RepaintsExactlyTheOldAndNewPlaces) {
    auto surface = MakeSurface({353, 116}, kFace);
    AddDisc(*surface, kMoonBox.left(), clWhite);
    TShape* shadow = AddDisc(*surface, kMoonBox.left(), clBlack);
    surface->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(surface.get()));
    // Pending paints from showing the surface are flushed before recording starts.
    QCoreApplication::processEvents();

    PaintRecorder recorder;
    surface->installEventFilter(&recorder);
    // Setting the left it already has must cause no repaint.
    shadow->SetLeft(kMoonBox.left());
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.painted.isEmpty());

    shadow->SetLeft(45);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder.painted.isEmpty(); }, 5000));
    // Further events are run after the first paint so that any extra repaint is recorded too. The
    // region must be exactly the old and new 50 by 65 boxes, not just the discs.
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.painted, QRegion(kMoonBox) + QRegion(kMoonBox.translated(45 - 70, 0)));
    EXPECT_EQ(shadow->geometry(), kMoonBox.translated(45 - 70, 0));
}

}  // namespace

namespace {

// A form layout names the settings and their values as words.
TEST(ShapeSettings, AreReachableByName) {
    TShape shape(nullptr);
    // Shape, brush colour and pen style are set from their value names, with the brush and pen
    // reached as object properties.
    ASSERT_TRUE(shape.setProperty("Shape", QStringLiteral("stCircle")));
    auto* brush = shape.property("Brush").value<TBrush*>();
    auto* pen = shape.property("Pen").value<TPen*>();
    ASSERT_NE(brush, nullptr);
    ASSERT_NE(pen, nullptr);
    ASSERT_TRUE(brush->setProperty("Color", QStringLiteral("clBlack")));
    ASSERT_TRUE(pen->setProperty("Style", QStringLiteral("psClear")));
    EXPECT_EQ(shape.Shape(), stCircle);
    EXPECT_EQ(shape.Brush()->Color(), clBlack);
    EXPECT_EQ(shape.Pen()->Style(), TPen::TPenStyle::psClear);
    // Defaults: the pen is black and 1 pixel wide, and the brush is white.
    EXPECT_EQ(TPen(nullptr).Color(), clBlack);
    EXPECT_EQ(TPen(nullptr).Width(), 1);
    EXPECT_EQ(TBrush(nullptr).Color(), clWhite);
}

}  // namespace
