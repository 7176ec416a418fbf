/*
 * Maps the class names a layout uses to each class's meta-object and factory, held in one hash
 * created on first use. The layer's standard controls are registered on that first use, so both
 * lookups and later registrations find them. A registration under a name already present replaces
 * the earlier entry.
 */
#include "component_registry.h"

#include <QHash>

#include <utility>

#include "bevel.h"
#include "button.h"
#include "group_box.h"
#include "image.h"
#include "label.h"
#include "ms_office_caption.h"
#include "shape.h"
#include "spin_edit.h"

namespace {

void RegisterStandardComponents() {
    RegisterComponentClass<TBevel>(QStringLiteral("TBevel"));
    RegisterComponentClass<TButton>(QStringLiteral("TButton"));
    RegisterComponentClass<TGroupBox>(QStringLiteral("TGroupBox"));
    RegisterComponentClass<TImage>(QStringLiteral("TImage"));
    RegisterComponentClass<TLabel>(QStringLiteral("TLabel"));
    RegisterComponentClass<TMSOfficeCaption>(QStringLiteral("TMSOfficeCaption"));
    RegisterComponentClass<TShape>(QStringLiteral("TShape"));
    RegisterComponentClass<TSpinEdit>(QStringLiteral("TSpinEdit"));
}

// The layer's own components are known before the first class is looked up or registered,
// so that a class registered later under one of their names replaces it.
QHash<QString, TComponentClass>& Registry() {
    static QHash<QString, TComponentClass> registry;
    static bool standardComponentsRegistered = false;
    // The flag is set before registering, so a call back into Registry from the registrations
    // below returns the hash instead of registering the standard controls again.
    if (!std::exchange(standardComponentsRegistered, true))
        RegisterStandardComponents();
    return registry;
}

}  // namespace

void RegisterComponentClass(const QString& className, const QMetaObject& metaObject,
                            TComponentFactory factory) {
    // insert replaces any class already stored under that name.
    Registry().insert(className, TComponentClass{&metaObject, std::move(factory)});
}

const TComponentClass* FindComponentClass(const QString& className) {
    const auto found = Registry().constFind(className);
    // Returns nullptr for an unknown name; names must match exactly, case included.
    return found == Registry().constEnd() ? nullptr : &found.value();
}
