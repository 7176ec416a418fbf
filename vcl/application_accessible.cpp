/*
 * Extends Qt's application interface with the open menus Qt leaves out. The child list is Qt's own
 * children followed by each visible top-level popup whose accessible parent is this application.
 * All three child queries rebuild that list on every call, so indices agree among them but may
 * shift as menus open and close.
 */
#include "application_accessible.h"

#include <QApplication>
#include <QWidget>

namespace {

// An open menu that Qt places directly under the application: one that is no submenu.
bool IsOpenMenuOfItsOwn(QWidget& window, const QAccessibleInterface& application) {
    if (window.windowType() != Qt::Popup || !window.isVisible())
        return false;
    const QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&window);
    return menu != nullptr && menu->role() == QAccessible::PopupMenu && menu->parent() == &application;
}

}  // namespace

int TApplicationAccessible::childCount() const {
    return static_cast<int>(Children().size());
}

int TApplicationAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // A child is matched by its object, not by the interface pointer; a null child gives -1.
    return child != nullptr ? static_cast<int>(Children().indexOf(child->object())) : -1;
}

QAccessibleInterface* TApplicationAccessible::child(int index) const {
    const QObjectList children = Children();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
}

QObjectList TApplicationAccessible::Children() const {
    QObjectList children;
    // Qt's children come first, so their indices stay those the base class reports.
    for (int index = 0; index < QAccessibleApplication::childCount(); ++index)
        if (const QAccessibleInterface* window = QAccessibleApplication::child(index))
            children << window->object();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (IsOpenMenuOfItsOwn(*window, *this))
            children << window;
    return children;
}
