#include "object_locale.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QLocale>

#include "atspi_bridge_linux.h"

namespace {

// The path of an object the bridge serves: "root", the application, or an object's id.
bool NamesAnObject(const QString& path) {
    const QString id = path.mid(kBridgeObjectsPath.size() + 1);
    if (id == u"root")
        return true;
    bool isNumber = false;
    QAccessibleInterface* object = QAccessible::accessibleInterface(id.toUInt(&isNumber));
    return isNumber && object != nullptr && object->isValid();
}

bool AsksForLocale(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    return message.type() == QDBusMessage::MethodCallMessage &&
           message.interface() == u"org.freedesktop.DBus.Properties" && message.member() == u"Get" &&
           arguments.size() == 2 && arguments.at(0).toString() == u"org.a11y.atspi.Accessible" &&
           arguments.at(1).toString() == u"Locale" && NamesAnObject(message.path());
}

// Stands in the bridge's place on the bus: answers the Locale property of the Accessible
// interface, which the bridge lacks, and hands every other message to the bridge. It is the
// bridge's child, and goes with it.
class TLocaleAnswer final : public QDBusVirtualObject {
public:
    explicit TLocaleAnswer(QDBusVirtualObject& bridge) : QDBusVirtualObject(&bridge), bridge_(bridge) {}

    QString introspect(const QString& path) const override { return bridge_.introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (AsksForLocale(message))
            return connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QLocale().name()))));
        return bridge_.handleMessage(message, connection);
    }

private:
    QDBusVirtualObject& bridge_;
};

void TakeBridgesPlace() {
    QDBusConnection bus(kBridgeConnection);
    auto* bridge = dynamic_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kBridgeObjectsPath));
    if (bridge == nullptr || dynamic_cast<TLocaleAnswer*>(bridge) != nullptr)
        return;
    auto* answer = new TLocaleAnswer(*bridge);
    bus.unregisterObject(kBridgeObjectsPath);
    if (bus.registerVirtualObject(kBridgeObjectsPath, answer, QDBusConnection::SubPath))
        return;
    delete answer;
    bus.registerVirtualObject(kBridgeObjectsPath, bridge, QDBusConnection::SubPath);
}

// The bridge tells its activation first and puts its objects on the bus right after, so the
// place is taken once the event loop next turns.
void TakeBridgesPlaceSoon() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), TakeBridgesPlace, Qt::QueuedConnection);
}

class TActivationWatch final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active)
            TakeBridgesPlaceSoon();
    }
};

}  // namespace

void ReportObjectLocale() {
    static TActivationWatch watch;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&watch);
        if (QAccessible::isActive())
            TakeBridgesPlaceSoon();
        return true;
    }();
    Q_UNUSED(installed)
}
