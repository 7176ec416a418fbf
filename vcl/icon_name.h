// A window's icon name: what the window system shows for the window where its title does not
// fit, on X11 taskbars and in icon boxes.
#pragma once

class QString;
class QWidget;

// Sets it both as the freedesktop icon name and, under X11, as the older ICCCM one, which Qt
// leaves unset and which window managers without the freedesktop hints read.
void SetIconName(QWidget& window, const QString& name);
