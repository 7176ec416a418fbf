#include "accessibility.h"

#include <QAccessibleWidget>

#include "control.h"

namespace {

bool IsAccessibleLevel(const QWidget& widget) {
    const auto* control = qobject_cast<const TControl*>(&widget);
    return control == nullptr || control->IsAccessibleLevel();
}

// The widget whose interface is the parent of this one: the nearest one above it that is a
// level of its own.
QWidget* AccessibleParentWidget(const QWidget& widget) {
    QWidget* parent = widget.parentWidget();
    while (parent != nullptr && !parent->isWindow() && !IsAccessibleLevel(*parent))
        parent = parent->parentWidget();
    return parent;
}

const TControl* NamingContainer(const QWidget& control) {
    const auto* container = qobject_cast<const TControl*>(control.parentWidget());
    return container != nullptr && container->NamesItsContents() ? container : nullptr;
}

// An unnamed graphic control is decoration; a part that is no control of its own, such as a
// spin field's arrows, is in the tree only when it has a name or can take the focus.
bool BelongsInTree(const QWidget& widget) {
    if (qobject_cast<const TGraphicControl*>(&widget) != nullptr)
        return !AccessibleName(widget).isEmpty();
    if (qobject_cast<const TControl*>(&widget) != nullptr)
        return true;
    return !widget.accessibleName().isEmpty() || widget.focusPolicy() != Qt::NoFocus;
}

void CollectChildren(const QWidget& widget, QList<QWidget*>& children) {
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow() || child->isHidden())
            continue;
        if (!IsAccessibleLevel(*child))
            CollectChildren(*child, children);
        else if (BelongsInTree(*child))
            children << child;
    }
}

QList<QWidget*> AccessibleChildren(const QWidget& widget) {
    QList<QWidget*> children;
    CollectChildren(widget, children);
    return children;
}

class TControlAccessible : public QAccessibleWidget {
public:
    explicit TControlAccessible(TControl* control) : QAccessibleWidget(control) {}

    QAccessible::Role role() const override { return Control().AccessibleRole(); }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name: return AccessibleName(Control());
        case QAccessible::Value: return Control().AccessibleValue();
        case QAccessible::Description: return Control().AccessibleCaption().isEmpty() ? QString() : Control().Hint();
        default: return QAccessibleWidget::text(kind);
        }
    }

    QAccessibleInterface* parent() const override {
        if (QWidget* parentWidget = AccessibleParentWidget(Control()))
            return QAccessible::queryAccessibleInterface(parentWidget);
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return static_cast<int>(AccessibleChildren(Control()).size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = AccessibleChildren(Control());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(AccessibleChildren(Control()).indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    TControl& Control() const { return *static_cast<TControl*>(widget()); }
};

QAccessibleInterface* LayerInterface(const QString&, QObject* object) {
    if (auto* control = qobject_cast<TControl*>(object))
        return new TControlAccessible(control);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(LayerInterface);
        return true;
    }();
    Q_UNUSED(installed)
}

QString AccessibleName(const QWidget& control) {
    if (!control.accessibleName().isEmpty())
        return control.accessibleName();
    const auto* layerControl = qobject_cast<const TControl*>(&control);
    if (layerControl == nullptr)
        return {};
    if (const QString caption = layerControl->AccessibleCaption(); !caption.isEmpty())
        return caption;
    if (!layerControl->Hint().isEmpty())
        return layerControl->Hint();
    if (const TControl* container = NamingContainer(control))
        return AccessibleName(*container);
    return {};
}

void AccessibleNameChanged(QWidget& control) {
    if (QWidget* focusPart = control.focusProxy())
        focusPart->setAccessibleName(AccessibleName(control));
    QAccessibleEvent event(&control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    const auto* layerControl = qobject_cast<const TControl*>(&control);
    if (layerControl == nullptr || !layerControl->NamesItsContents())
        return;
    for (TControl* inside : control.findChildren<TControl*>(Qt::FindDirectChildrenOnly))
        if (inside->AccessibleCaption().isEmpty() && inside->Hint().isEmpty())
            AccessibleNameChanged(*inside);
}
