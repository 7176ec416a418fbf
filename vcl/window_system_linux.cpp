/*
 * Decides on Linux, before Qt starts, whether to send the program to X11 in place of Qt's own
 * choice. ReadWindowSystemFacts reads the environment and, only when no platform is set and a
 * Wayland session is announced, looks for Qt's Wayland plugin and the compositor's socket.
 * PlatformInsteadOfQtsChoice turns those facts into "xcb" or an empty string, which
 * ChooseWindowSystem writes to QT_QPA_PLATFORM.
 */
#include "window_system.h"
#include "window_system_linux.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <filesystem>

namespace {

std::string Variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Qt looks for plugins in QT_PLUGIN_PATH's folders first, then in its own.
QStringList PluginFolders() {
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    return folders;
}

bool WaylandPluginInstalled() {
    for (const QString& folder : PluginFolders()) {
        // Only files named libqwayland-*.so in each folder's platforms subfolder count; a missing
        // folder gives an empty list.
        const QDir platforms(folder + "/platforms", "libqwayland-*.so");
        if (!platforms.entryList(QDir::Files).isEmpty())
            return true;
    }
    return false;
}

// The socket a Wayland client connects to: WAYLAND_DISPLAY as a path, or as a name in the
// runtime folder, wayland-0 when unset.
bool WaylandSocketPresent(const std::string& display) {
    const std::string name = display.empty() ? "wayland-0" : display;
    const std::string runtimeFolder = Variable("XDG_RUNTIME_DIR");
    // A plain name with no runtime folder has nowhere to be looked for, so it counts as absent.
    if (name.front() != '/' && runtimeFolder.empty())
        return false;
    const std::filesystem::path socket = name.front() == '/' ? name : runtimeFolder + "/" + name;
    std::error_code error;
    // The error_code form returns false for a missing path instead of throwing.
    return std::filesystem::is_socket(socket, error);
}

bool WaylandAnnounced(const TWindowSystemFacts& facts) {
    return !facts.waylandDisplay.empty() || facts.sessionType == "wayland";
}

}  // namespace

TWindowSystemFacts ReadWindowSystemFacts() {
    TWindowSystemFacts facts;
    facts.chosenPlatform = Variable("QT_QPA_PLATFORM");
    facts.waylandDisplay = Variable("WAYLAND_DISPLAY");
    facts.sessionType = Variable("XDG_SESSION_TYPE");
    facts.x11Display = Variable("DISPLAY");
    // Looked for only where they can matter, to spare an X11 start the search.
    if (facts.chosenPlatform.empty() && WaylandAnnounced(facts)) {
        facts.waylandPluginInstalled = WaylandPluginInstalled();
        facts.waylandSocketPresent = WaylandSocketPresent(facts.waylandDisplay);
    }
    return facts;
}

std::string PlatformInsteadOfQtsChoice(const TWindowSystemFacts& facts) {
    const bool waylandServes = facts.waylandPluginInstalled && facts.waylandSocketPresent;
    // Goes to X11 only when DISPLAY names an X server to fall back on; otherwise Qt's own choice
    // stands.
    if (facts.chosenPlatform.empty() && WaylandAnnounced(facts) && !waylandServes && !facts.x11Display.empty())
        return "xcb";
    return {};
}

void ChooseWindowSystem() {
    const std::string platform = PlatformInsteadOfQtsChoice(ReadWindowSystemFacts());
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
}

bool RunsOnWayland() {
    // A prefix match, so platform names such as "wayland-egl" count too.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
