// Colours: plain ones as they are, system ones from the classic Windows standard scheme.
#pragma once

#include <QColor>

#include "vcl_types.h"

QColor ToQColor(TColor color);
