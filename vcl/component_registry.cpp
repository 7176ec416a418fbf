/*
 * Keeps one process-wide table from class name to meta-object and factory. Registering a name
 * again replaces its earlier entry.
 */
#include "component_registry.h"

#include <QHash>

namespace {

QHash<QString, TComponentClass>& Registry() {
    static QHash<QString, TComponentClass> registry;
    return registry;
}

}  // namespace

void RegisterComponentClass(const QString& className, const QMetaObject& metaObject,
                            TComponentFactory factory) {
    Registry().insert(className, TComponentClass{&metaObject, std::move(factory)});
}

const TComponentClass* FindComponentClass(const QString& className) {
    const auto found = Registry().constFind(className);
    // An unknown name gives null; the pointer refers into the hash, so a later registration can
    // invalidate it.
    return found == Registry().constEnd() ? nullptr : &found.value();
}
