// The program started on a screen of twice the density, and the two pictures of a window its
// tests compare: as the screen shows it, two device pixels to a layout pixel, and drawn at one
// device pixel to a layout pixel, as an ordinary screen shows it. Where the layer draws crisply
// the first is the second with every pixel made a 2 x 2 block.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <set>
#include <string>

#include "colors.h"
#include "running_program.h"

constexpr int kScale = 2;

// The window as the screen shows it, in device pixels.
inline QImage DeviceImage(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window drawn at one device pixel to a layout pixel.
inline QImage LayoutImage(QWidget& window) {
    QImage image(window.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    window.render(&image);
    return image;
}

// Where the device picture differs, within area (layout pixels), from the layout picture with
// each pixel made a block: empty when nowhere, else the first place and the number of places.
inline std::string BlockMismatches(const QImage& device, const QImage& layout, const QRect& area) {
    int count = 0;
    std::string first;
    for (int y = area.top() * kScale; y < (area.bottom() + 1) * kScale; ++y)
        for (int x = area.left() * kScale; x < (area.right() + 1) * kScale; ++x)
            if (device.pixel(x, y) != layout.pixel(x / kScale, y / kScale) && count++ == 0)
                first = "device (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                        device.pixelColor(x, y).name().toStdString() + " where the layout pixel is " +
                        layout.pixelColor(x / kScale, y / kScale).name().toStdString();
    return count == 0 ? std::string() : first + " (" + std::to_string(count) + " device pixels)";
}

inline std::set<QRgb> ColoursIn(const QImage& image, const QRect& area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

inline QRect Scaled(const QRect& area) {
    return {area.topLeft() * kScale, area.size() * kScale};
}

// A control's rectangle in its window's coordinates.
inline QRect InWindow(const QWidget& control) {
    return {control.mapTo(control.window(), QPoint(0, 0)), control.size()};
}

inline QRgb Rgb(TColor color) {
    return ToQColor(color).rgb();
}

class ScaleTest : public testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<TRunningProgram>(QDate(2000, 7, 16));  // the shadow left of the moon
        ASSERT_TRUE(program_->Started());
    }
    void TearDown() override { program_.reset(); }

private:
    std::unique_ptr<TRunningProgram> program_;
};
