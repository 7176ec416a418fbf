// A plain parent for controls under test, filled with one colour, and the pixels it shows.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <memory>

#include "widget_testing.h"

inline std::unique_ptr<QWidget> MakeSurface(QSize size, QColor color = QColor(192, 192, 192)) {
    auto surface = std::make_unique<QWidget>();
    surface->resize(size);
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, color);
    surface->setPalette(palette);
    surface->setAutoFillBackground(true);
    return surface;
}

inline QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

