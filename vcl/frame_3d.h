// The classic three-dimensional edges that windows, title-bar buttons and push buttons share:
// each is a ring of one-pixel lines, lit from the top left.
#pragma once

#include <QRect>

#include "vcl_types.h"

class QPainter;

// One ring on the rectangle's outer pixels: top and left sides in topLeft, bottom and right
// sides in bottomRight.
void DrawEdgeRing(QPainter& painter, const QRect& rect, TColor topLeft, TColor bottomRight);

// The raised two-ring edge of a window frame; returns the rectangle inside it.
QRect DrawWindowEdge(QPainter& painter, const QRect& rect);

// The raised two-ring edge of a push button or a title-bar button, its brightest line
// outside; returns the rectangle inside it.
QRect DrawButtonEdge(QPainter& painter, const QRect& rect);

// The sunken look of a held-down title-bar button; returns the rectangle inside it.
QRect DrawSunkenButtonEdge(QPainter& painter, const QRect& rect);

// The pushed-in look of a pressed button: a shadow ring, nothing lit; returns the inside.
QRect DrawPushedEdge(QPainter& painter, const QRect& rect);

// A dotted rectangle, every other pixel, as the classic keyboard focus mark.
void DrawFocusDots(QPainter& painter, const QRect& rect);
