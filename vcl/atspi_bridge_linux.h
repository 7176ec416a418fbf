// The names by which Qt's AT-SPI bridge is found: its connection to the accessibility bus and
// the object paths it serves, one per accessible object under kBridgeObjectsPath.
#pragma once

#include <QString>

inline const QString kBridgeConnection = QStringLiteral("a11y");
inline const QString kBridgeObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
