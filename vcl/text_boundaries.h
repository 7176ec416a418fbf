// The pieces of a one-line text that assistive technology reads by: a character, or for any
// larger unit (word, sentence, line, paragraph, the whole) the text as one piece, which is
// what a field that holds one number is. Every answer is found in a bounded number of steps.
#pragma once

#include <QAccessible>
#include <QString>

struct TTextPiece {
    int Start = -1;
    int End = -1;  // one past the last character; both -1 when there is no such piece

    bool Exists() const { return Start >= 0; }
};

enum class TPieceSide { Before, At, After };

// The piece before, at or after offset in a text of length characters; offset -1 stands for
// the end of the text, and an offset outside the text finds no piece.
TTextPiece PieceOfText(int length, int offset, QAccessible::TextBoundaryType boundary, TPieceSide side);
