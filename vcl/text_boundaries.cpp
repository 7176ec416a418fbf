#include "text_boundaries.h"

namespace {

TTextPiece CharacterPiece(int length, int offset, TPieceSide side) {
    const int at = side == TPieceSide::Before ? offset - 1 : side == TPieceSide::After ? offset + 1 : offset;
    if (at < 0 || at >= length)
        return {};
    return {at, at + 1};
}

// The whole text is the one piece: at any offset in it, the end included, and neither before
// nor after it.
TTextPiece WholePiece(int length, TPieceSide side) {
    if (length == 0 || side != TPieceSide::At)
        return {};
    return {0, length};
}

}  // namespace

TTextPiece PieceOfText(int length, int offset, QAccessible::TextBoundaryType boundary, TPieceSide side) {
    if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length)
        return {};
    if (boundary == QAccessible::CharBoundary)
        return CharacterPiece(length, offset, side);
    return WholePiece(length, side);
}
