#include "session_bus.h"

#include <QByteArray>
#include <QtGlobal>

#include <cctype>
#include <filesystem>

namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// A path under a file that is not a directory: nothing can ever listen there.
constexpr const char* kNoBus = "unix:path=/dev/null/no-session-bus";

// A path as a D-Bus address value: every byte but the few that need no escaping as %hh.
QByteArray AddressValue(const QByteArray& path) {
    QByteArray value;
    for (const char byte : path) {
        const auto c = static_cast<unsigned char>(byte);
        if (std::isalnum(c) || QByteArray("-_/.\\*").contains(byte))
            value += byte;
        else
            value += '%' + QByteArray::number(c, 16).rightJustified(2, '0');
    }
    return value;
}

}  // namespace

void UseOnlyARunningSessionBus() {
    if (!qEnvironmentVariableIsEmpty(kAddressVariable))
        return;
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    std::error_code error;
    if (!runtimeDir.isEmpty() && std::filesystem::is_socket(runtimeDir.toStdString() + "/bus", error)) {
        qputenv(kAddressVariable, "unix:path=" + AddressValue(runtimeDir + "/bus"));
        return;
    }
    qputenv(kAddressVariable, kNoBus);
}
