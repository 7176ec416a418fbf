// The keyboard's walk through a form: windowed controls in TabOrder within each parent, each
// control before its own children. A stop is a control with TabStop set that is enabled and
// visible; a container that is no stop (a group box) still leads to its children.
#pragma once

#include <vector>

class QWidget;
class TWinControl;

// Every tab stop under root, in tab order.
std::vector<TWinControl*> TabStops(const QWidget* root);

// The stop after (forward) or before current, cycling; current may be a widget inside a
// stop or null, which gives the first (or last) stop. Null when root holds no stop.
TWinControl* NextTabStop(const QWidget* root, const QWidget* current, bool forward);
