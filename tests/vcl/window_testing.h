// Helpers for the tests of forms: a fresh application object per test, waiting on the event
// loop, and pixels of a grabbed widget.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

#include "application.h"
#include "colors.h"
#include "widget_testing.h"

class ApplicationFixture : public testing::Test {
protected:
    void SetUp() override { application_ = std::make_unique<TApplication>(); }
    void TearDown() override {
        for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr; popup = QApplication::activePopupWidget())
            popup->close();
        application_.reset();
    }

    TApplication& App() { return *application_; }

private:
    std::unique_ptr<TApplication> application_;
};

inline bool HasPixelOf(QWidget& widget, const QRect& area, const QColor& color) {
    const QImage image = widget.grab().toImage();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == color)
                return true;
    return false;
}
