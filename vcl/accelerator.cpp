#include "accelerator.h"

#include <QKeySequence>

bool IsAccelerator(int key, const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return !mnemonic.isEmpty() && mnemonic[0].key() == key;
}
