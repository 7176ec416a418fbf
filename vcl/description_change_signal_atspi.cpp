/*
 * Sends AT-SPI's description change event for an accessible object over Qt's own accessibility bus
 * connection, with the new description text as its value.
 */
#include "description_change_signal.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace {

// The names Qt's bridge gives its connection to the accessibility bus and its objects.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

}  // namespace

bool SendDescriptionChange(QAccessibleInterface& changed) {
    // The connection is looked up by the name Qt's bridge gives it; when it is not connected, or
    // the interface is gone, nothing is sent.
    const QDBusConnection bus(kBridgeConnection);
    if (!bus.isConnected() || !changed.isValid())
        return false;
    const QString path = kObjectPathPrefix + QString::number(QAccessible::uniqueId(&changed));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    // The arguments are the property name, two zero integers, the text wrapped in a variant and an
    // empty map.
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(changed.text(QAccessible::Description))) << QVariantMap();
    return bus.send(signal);
}
