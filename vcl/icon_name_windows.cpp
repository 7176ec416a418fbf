/*
 * On Windows, Qt's window icon text is the only name set.
 */
#include "icon_name.h"

#include <QString>
#include <QWidget>

void SetIconName(QWidget& window, const QString& name) {
    window.setWindowIconText(name);
}
