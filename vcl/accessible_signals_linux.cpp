/*
 * Builds AT-SPI object events by hand and sends them as D-Bus signals on the bridge's own
 * connection, under a path made from the interface's Qt id, so they seem to come from the objects
 * the bridge serves. Both senders go through one helper.
 */
#include "accessible_signals.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

#include "atspi_bridge_linux.h"

namespace {

bool SendObjectEvent(QAccessibleInterface& source, const QString& member, const QString& detail, int detail1,
                     const QVariant& value) {
    const QDBusConnection bus(kBridgeConnection);
    if (!bus.isConnected() || !source.isValid())
        return false;
    // The path ends in Qt's unique id for the interface; an id of 42, say, gives
    // kBridgeObjectsPath followed by "/42".
    const QString path = kBridgeObjectsPath + u'/' + QString::number(QAccessible::uniqueId(&source));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), member);
    // The value goes wrapped in a QDBusVariant, so it travels as a D-Bus variant whatever its
    // type.
    signal << detail << detail1 << 0 << QVariant::fromValue(QDBusVariant(value)) << QVariantMap();
    return bus.send(signal);
}

}  // namespace

bool SendDescriptionChange(QAccessibleInterface& changed) {
    // The text is read when the signal is sent, so it is the description the object holds at that
    // moment.
    return SendObjectEvent(changed, QStringLiteral("PropertyChange"), QStringLiteral("accessible-description"), 0,
                           changed.text(QAccessible::Description));
}

bool SendVisibleChange(QAccessibleInterface& changed, bool visible) {
    // The new visibility travels as detail1, 1 or 0.
    return SendObjectEvent(changed, QStringLiteral("StateChanged"), QStringLiteral("visible"), visible ? 1 : 0, 0);
}
