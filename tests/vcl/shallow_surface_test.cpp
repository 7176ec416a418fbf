#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <functional>

#include "shallow_surface.h"
#include "spin_edit.h"
#include "text_drawing.h"

namespace {

// As wide as the main window: a glyph row drawn half a line off lands inside it.
constexpr int kWidth = 359;
constexpr int kHeight = 40;

// What paint draws on a surface of this format, in 32 bits, with the 16-bit screen's shades:
// the same on every surface that draws right.
QImage PaintedOn(QImage::Format format, const std::function<void(QPainter&)>& paint) {
    QImage surface(kWidth, kHeight, format);
    surface.fill(QColor(192, 192, 192));
    {
        QPainter painter(&surface);
        paint(painter);
    }
    return surface.convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB32);
}

QImage RenderedOn(QImage::Format format, QWidget& widget) {
    QImage surface(widget.size(), format);
    surface.fill(QColor(192, 192, 192));
    widget.render(&surface);
    return surface.convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB32);
}

TEST(ShallowSurface, OnlyA565ImageGarblesOneBitGlyphs) {
    const struct {
        QImage::Format format;
        bool garbles;
    } cases[] = {
        {QImage::Format_RGB16, true},
        {QImage::Format_RGB555, false},
        {QImage::Format_RGB32, false},
        {QImage::Format_ARGB32_Premultiplied, false},
    };
    for (const auto& c : cases) {
        QImage surface(8, 8, c.format);
        QPainter painter(&surface);
        EXPECT_EQ(GarblesOneBitGlyphs(painter), c.garbles) << c.format;
    }
}

TEST(ShallowSurface, TextOnA16BitSurfaceIsDrawnAsOnA32BitOne) {
    TFont plain;
    TFont bold;
    bold.SetStyle(fsBold);
    TFont italic;
    italic.SetStyle(fsItalic);
    for (const TFont* font : {&plain, &bold, &italic}) {
        for (const int left : {4, 200}) {
            SCOPED_TRACE(testing::Message() << "style " << font->Style().toInt() << " at " << left);
            const auto paint = [&](QPainter& painter) {
                DrawText(painter, QRect(left, 8, kWidth - left, 20), Qt::TextShowMnemonic,
                         QStringLiteral("&A propos... année mois 2000"), *font);
            };
            EXPECT_EQ(PaintedOn(QImage::Format_RGB16, paint), PaintedOn(QImage::Format_RGB32, paint));
        }
    }
}

TEST(ShallowSurface, ASpinFieldsTextOnA16BitSurfaceIsDrawnAsOnA32BitOne) {
    QWidget host;
    host.resize(kWidth, kHeight);
    auto* spin = new TSpinEdit(&host);
    spin->SetBounds(200, 8, 65, 22);
    spin->SetMaxValue(65535);
    spin->SetValue(2000);
    // Kept out of the field, whose blinking caret would make two pictures differ.
    host.setFocusPolicy(Qt::StrongFocus);
    host.setFocus();
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(RenderedOn(QImage::Format_RGB16, host), RenderedOn(QImage::Format_RGB32, host));
}

}  // namespace
