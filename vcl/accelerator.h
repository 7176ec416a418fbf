// The accelerator of a caption: the letter after a single '&', shown underlined; "&&" is a
// plain ampersand.
#pragma once

#include <QString>

// True when key (a Qt::Key) is the caption's accelerator letter, in either case.
bool IsAccelerator(int key, const QString& caption);
