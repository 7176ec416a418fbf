// The moon drawing told in words, for whoever cannot see it: the phase's name, which side of
// the disc is lit and how much of it shows, all worked out from the same pixels the drawing
// uses, so that the words never disagree with the picture.
#pragma once

#include <QString>

// The white disc spans discWidth pixels from discLeft; the black disc of the same size stands
// at shadowLeft. The share shown is the area of the white disc that the black one leaves
// uncovered, in whole per cent: "éclairée à droite, 62 %" while the shadow stands left of
// the disc, "éclairée à gauche, …" while it stands right, "dans l'ombre, 0 %" when it covers
// the disc exactly and "entièrement éclairée, 100 %" when it leaves it whole. A disc partly
// covered never reads 0 % or 100 %.
//
// The name comes first, "Premier quartier, éclairée à droite, 52 %". The moon waxes while the
// lit part lies on the right, as drawn. Measured by the distance between the two discs:
// - "Nouvelle lune" while less than 3 % of the disc shows (the discs at most 1 pixel apart
//   for a 50-pixel disc), "Pleine lune" while more than 97 % shows (46 pixels or more);
// - a quarter while the shadow's edge stands within 8 % of the diameter (4 pixels) of the
//   disc's middle: "Premier quartier" lit on the right, "Dernier quartier" on the left;
// - between new and quarter a crescent, "Premier croissant" or "Dernier croissant";
// - between quarter and full "Lune gibbeuse croissante" or "Lune gibbeuse décroissante".
QString MoonDescription(int discLeft, int discWidth, int shadowLeft);
