// What a screen reader finds in a window: the accessible tree walked from the window down, and
// what it says of one widget.
#pragma once

#include <QAccessible>
#include <QWidget>

#include <ostream>
#include <string>

struct TSpoken {
    QString Name;
    QAccessible::Role Role;
};

inline bool operator==(const TSpoken& a, const TSpoken& b) {
    return a.Name == b.Name && a.Role == b.Role;
}

inline std::ostream& operator<<(std::ostream& out, const TSpoken& spoken) {
    return out << '"' << spoken.Name.toStdString() << "\" role 0x" << std::hex << int(spoken.Role) << std::dec;
}

inline TSpoken SpokenOf(QWidget* widget) {
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(widget);
    return {accessible->text(QAccessible::Name), accessible->role()};
}

// The widgets of every interface below root, depth first, checking on the way that each child
// names its parent as its parent.
inline QList<QWidget*> AccessibleTreeBelow(QWidget* root) {
    QList<QWidget*> reached;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(root)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* const node = pending.takeFirst();
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface* const child = node->child(index);
            if (child == nullptr || child->parent() != node || !child->object()->isWidgetType())
                continue;
            reached << static_cast<QWidget*>(child->object());
            pending << child;
        }
    }
    return reached;
}

// The widgets in window that the keyboard focus can reach.
inline QList<QWidget*> FocusableWidgets(QWidget* window) {
    QList<QWidget*> focusable;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled() && !widget->isHidden())
            focusable << widget;
    return focusable;
}
