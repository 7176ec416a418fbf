/*
 * Reads a caption's '&' markers in one pass in ReadMarkedCaption; the other three functions each
 * derive their answer from its result.
 */
#include "accelerator.h"

TMarkedCaption ReadMarkedCaption(const QString& caption) {
    TMarkedCaption marked;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (++i == caption.size())
                break;
            // Only the first lone '&' sets the index: "Save &As" shows "Save As" with accelerator
            // 5, the 'A'.
            if (caption[i] != u'&' && marked.Accelerator < 0)
                marked.Accelerator = marked.Shown.size();
        }
        marked.Shown += caption[i];
    }
    return marked;
}

QString ShownCaption(const QString& caption) {
    return ReadMarkedCaption(caption).Shown;
}

QChar Accelerator(const QString& caption) {
    const TMarkedCaption marked = ReadMarkedCaption(caption);
    return marked.Accelerator < 0 ? QChar() : marked.Shown[marked.Accelerator];
}

// A letter's key code is its capital's code point.
bool IsAccelerator(int key, const QString& caption) {
    const QChar accelerator = Accelerator(caption);
    // A lowercase mark such as 'a' still matches Qt::Key_A, whose value is the code point of 'A'.
    return !accelerator.isNull() && key == static_cast<int>(accelerator.toUpper().unicode());
}
