// The layer's small vocabulary: colours, alignments, shapes, border styles, modal results.
// Declared with Qt's meta-object system so that a form layout can name them ("clMaroon").
#pragma once

#include <QObject>

namespace Vcl {
Q_NAMESPACE

// 0x00BBGGRR for plain colours; from 0x80000000 on, an entry of the system colour table.
enum TColor : unsigned int {
    clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
    clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
    clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
    clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
    clActiveCaption = 0x80000002, clInactiveCaption = 0x80000003, clWindow = 0x80000005,
    clWindowText = 0x80000008, clCaptionText = 0x80000009, clBtnFace = 0x8000000F,
    clBtnShadow = 0x80000010, clInactiveCaptionText = 0x80000013, clBtnHighlight = 0x80000014,
    cl3DDkShadow = 0x80000015,
};
Q_ENUM_NS(TColor)

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
Q_ENUM_NS(TShapeType)

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
Q_ENUM_NS(TBevelShape)

enum TBevelStyle { bsLowered, bsRaised };
Q_ENUM_NS(TBevelStyle)

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
Q_ENUM_NS(TFormBorderStyle)

enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_FLAG_NS(TBorderIcons)

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

// The character set a font is asked for; the layer draws every text in Unicode whatever it is.
enum TFontCharset { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1 };
Q_ENUM_NS(TFontCharset)

}  // namespace Vcl

Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TBorderIcons)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TFontStyles)

using namespace Vcl;

// The result a modal form returns; 0 keeps it open.
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2;
