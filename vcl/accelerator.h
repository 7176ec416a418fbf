// A caption's accelerator marker, the one reading of it in the layer: each lone '&' is not
// shown and marks the character after it as the accelerator, shown underlined (the first such
// mark counts); "&&" shows one '&', and a lone '&' at the very end shows nothing.
#pragma once

#include <QChar>
#include <QString>

struct TMarkedCaption {
    QString Shown;              // the characters that are drawn
    qsizetype Accelerator = -1;  // index into Shown, or -1
};

TMarkedCaption ReadMarkedCaption(const QString& caption);

// What a control that reads the marker shows of its caption.
QString ShownCaption(const QString& caption);

// The accelerator character, or a null character.
QChar Accelerator(const QString& caption);

// True when key (a Qt::Key) is the caption's accelerator, in either case.
bool IsAccelerator(int key, const QString& caption);
