// The moon drawing told in words, for whoever cannot see it: which side of the disc is lit and
// how much of it shows, worked out from the same pixels the drawing uses.
#pragma once

#include <QString>

// The white disc spans discWidth pixels from discLeft; the black disc of the same size stands
// at shadowLeft. The share shown is the area of the white disc that the black one leaves
// uncovered, in whole per cent: "éclairée à droite, 62 %" while the shadow stands left of
// the disc, "éclairée à gauche, …" while it stands right, "dans l'ombre, 0 %" when it covers
// the disc exactly and "entièrement éclairée, 100 %" when it leaves it whole. A disc partly
// covered never reads 0 % or 100 %.
QString MoonDescription(int discLeft, int discWidth, int shadowLeft);
