/*
 * Checks TImage on a surface filled with kFace. With AutoSize on, it takes the picture's size;
 * without it, it draws the picture from its top-left corner. Transparent pixels let the surface
 * show through, and an icon file loads as a 32 x 32 image. HalfYellow builds the picture every
 * test draws, and ExpectHalfYellowAt compares the grabbed surface with it pixel by pixel.
 */
#include <gtest/gtest.h>

#include <QImageWriter>
#include <QTemporaryDir>

#include "image.h"
#include "paint_surface.h"

namespace {

const QColor kFace(192, 192, 192);
const QColor kYellow(255, 255, 0);

// A 32 x 32 picture: an opaque yellow left half, a transparent right half.
QImage HalfYellow() {
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixelColor(x, y, kYellow);
    return picture;
}

// The left 16 columns must be yellow and the right 16 must show the face colour, which passes only
// if the transparent half left the surface beneath untouched.
void ExpectHalfYellowAt(const QImage& image, QPoint corner) {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(PixelAt(image, corner.x() + x, corner.y() + y), x < 16 ? kYellow : kFace) << x << "," << y;
}

TEST(Image, TakesThePicturesSizeAndShowsThroughItsTransparency) {
    auto surface = MakeSurface({298, 227}, kFace);
    auto* image = new TImage(surface.get());
    image->SetBounds(8, 16, 105, 105);
    image->SetAutoSize(true);
    image->SetPicture(QPixmap::fromImage(HalfYellow()));
    // AutoSize keeps the position (8, 16) but replaces the 105 x 105 size with the picture's 32 x
    // 32.
    EXPECT_EQ(image->geometry(), QRect(8, 16, 32, 32));
    ExpectHalfYellowAt(Grab(*surface), {8, 16});
}

TEST(Image, WithoutAutoSizeDrawsAtTheTopLeftCorner) {
    auto surface = MakeSurface({100, 100}, kFace);
    auto* image = new TImage(surface.get());
    image->SetBounds(10, 10, 60, 60);
    image->SetPicture(QPixmap::fromImage(HalfYellow()));
    EXPECT_EQ(image->size(), QSize(60, 60));
    const QImage pixels = Grab(*surface);
    ExpectHalfYellowAt(pixels, {10, 10});
    // (50, 50) lies inside the 60 x 60 control but outside the 32 x 32 picture drawn at (10, 10),
    // which ends at 42, so the face colour shows there.
    EXPECT_EQ(PixelAt(pixels, 50, 50), kFace);
}

TEST(Image, AnIconFileGivesItsLargestImage) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("picture.ico"));
    QImageWriter writer(path, "ico");
    ASSERT_TRUE(writer.write(HalfYellow())) << writer.errorString().toStdString();

    auto surface = MakeSurface({100, 100}, kFace);
    auto* image = new TImage(surface.get());
    image->SetAutoSize(true);
    image->SetBounds(8, 16, 105, 105);
    image->SetPicture(QIcon(path));
    EXPECT_EQ(image->size(), QSize(32, 32));
    ExpectHalfYellowAt(Grab(*surface), {8, 16});
}

}  // namespace
