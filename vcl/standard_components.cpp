/*
 * Registers each of the layer's eight component classes with the component registry under its
 * class name, the name a form layout uses for it, so that a layout naming "TBevel" or "TSpinEdit"
 * can have that class made.
 */
#include "standard_components.h"

#include "bevel.h"
#include "button.h"
#include "component_registry.h"
#include "group_box.h"
#include "image.h"
#include "label.h"
#include "ms_office_caption.h"
#include "shape.h"
#include "spin_edit.h"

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
