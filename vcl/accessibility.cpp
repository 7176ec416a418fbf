#include "accessibility.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <utility>

#include "control.h"
#include "control_accessible.h"
#include "accessible_signals.h"
#include "application_accessible.h"
#include "object_locale.h"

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

bool TakesItsContainersName(const TControl& control) {
    return control.AccessibleCaption().isEmpty() && control.accessibleName().isEmpty();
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

// The control a widget stands for: the widget itself, or the control whose focus it holds.
TControl* PresentedControl(QObject* object) {
    if (auto* control = qobject_cast<TControl*>(object))
        return control;
    auto* widget = qobject_cast<QWidget*>(object);
    auto* owner = widget != nullptr ? qobject_cast<TControl*>(widget->parentWidget()) : nullptr;
    return owner != nullptr && owner->focusProxy() == widget ? owner : nullptr;
}

QAccessibleInterface* LayerInterface(const QString&, QObject* object) {
    if (object == QCoreApplication::instance())
        return new TApplicationAccessible;
    if (TControl* control = PresentedControl(object))
        return control->CreateAccessibleInterface(static_cast<QWidget*>(object));
    return nullptr;
}

void Notify(QAccessibleEvent& event) {
    QAccessible::updateAccessibility(&event);
}

// A screen reader speaks a description over whatever it was saying: the descriptions changed
// are told once the last change is this long past, about what a four-digit number takes to be
// said, so that a quick run of changes, such as a held arrow key, is told once, with its last
// texts. One timer of the application's serves every control.
constexpr int kDescriptionSettleMs = 1000;

class TPendingDescriptions : public QObject {
public:
    static TPendingDescriptions& Instance() {
        static QPointer<TPendingDescriptions> instance;
        if (instance == nullptr)
            instance = new TPendingDescriptions(QCoreApplication::instance());
        return *instance;
    }

    void Add(QWidget& presenter) {
        if (!pending_.contains(&presenter))
            pending_.append(&presenter);
        timer_.start();
    }

private:
    explicit TPendingDescriptions(QObject* parent) : QObject(parent) {
        timer_.setSingleShot(true);
        timer_.setInterval(kDescriptionSettleMs);
        connect(&timer_, &QTimer::timeout, this, &TPendingDescriptions::Tell);
    }

    void Tell() {
        const QList<QPointer<QWidget>> told = std::exchange(pending_, {});
        for (QWidget* presenter : told) {
            if (presenter == nullptr)
                continue;
            QAccessibleEvent event(presenter, QAccessible::DescriptionChanged);
            Notify(event);
        }
    }

    QTimer timer_;
    QList<QPointer<QWidget>> pending_;
};

// Qt hands the platform the events the layer does not send otherwise.
void PassToPlatform(QAccessibleEvent* event) {
    const QAccessible::UpdateHandler own = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(own);
}

// Qt tells a window's activation anew at every change of its keyboard focus, and so when an
// open menu takes the keyboard, though the window stays active: a screen reader told so leaves
// the menu it has just announced for the window.
bool IsActivationKeptUnderPopup(QAccessibleEvent& event) {
    if (event.type() != QAccessible::StateChanged ||
        !static_cast<QAccessibleStateChangeEvent&>(event).changedStates().active)
        return false;
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus != nullptr && focus->type() == Qt::Popup;
}

// What the platform's bridge does not send right is sent here (see accessible_signals.h).
void SendToPlatform(QAccessibleEvent* event) {
    if (IsActivationKeptUnderPopup(*event))
        return;
    QAccessibleInterface* changed = event->accessibleInterface();
    if (event->type() == QAccessible::DescriptionChanged && changed != nullptr && SendDescriptionChange(*changed))
        return;
    PassToPlatform(event);
    const bool shown = event->type() == QAccessible::ObjectShow;
    if ((shown || event->type() == QAccessible::ObjectHide) && changed != nullptr)
        SendVisibleChange(*changed, shown);
}

// The innermost quiet scope; each one knows the one it is nested in.
TAccessibilityQuiet* quietScope = nullptr;
QAccessible::UpdateHandler platformHandler = nullptr;

}  // namespace

TControlAccessible::TControlAccessible(TControl* control, QWidget* presenter)
    : QAccessibleWidget(presenter), control_(control) {}

QAccessible::Role TControlAccessible::role() const {
    return Control().AccessibleRole();
}

QAccessible::State TControlAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // A minimised window is still shown for Qt, but nothing of it is on the screen.
    if (widget()->window()->isMinimized())
        state.invisible = true;
    if (role() == QAccessible::StaticText)
        state.readOnly = true;
    return state;
}

QString TControlAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name: return AccessibleName(Control());
    case QAccessible::Value: return Control().AccessibleValue();
    case QAccessible::Description:
        if (!Control().AccessibleDescription().isEmpty())
            return Control().AccessibleDescription();
        return Control().AccessibleCaption().isEmpty() ? QString() : Control().Hint();
    default: return QAccessibleWidget::text(kind);
    }
}

QAccessibleInterface* TControlAccessible::parent() const {
    if (QWidget* parentWidget = AccessibleParentWidget(*widget()))
        return QAccessible::queryAccessibleInterface(parentWidget);
    return QAccessibleWidget::parent();
}

int TControlAccessible::childCount() const {
    return static_cast<int>(AccessibleChildren(*widget()).size());
}

QAccessibleInterface* TControlAccessible::child(int index) const {
    const QList<QWidget*> children = AccessibleChildren(*widget());
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
}

int TControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || !child->object() || !child->object()->isWidgetType())
        return -1;
    return static_cast<int>(AccessibleChildren(*widget()).indexOf(static_cast<QWidget*>(child->object())));
}

// A group box labels the controls inside it that take their name from it, as it does for
// a spin box in a Qt group box.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> TControlAccessible::relations(QAccessible::Relation match) const {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    const TControl* container = NamingContainer(Control());
    if ((match & QAccessible::Label) && container != nullptr && TakesItsContainersName(Control()))
        found.append({QAccessible::queryAccessibleInterface(const_cast<TControl*>(container)), QAccessible::Label});
    if ((match & QAccessible::Labelled) && Control().NamesItsContents()) {
        for (TControl* inside : Control().findChildren<TControl*>(Qt::FindDirectChildrenOnly))
            if (TakesItsContainersName(*inside) && !inside->isHidden())
                found.append({QAccessible::queryAccessibleInterface(&AccessiblePresenter(*inside)), QAccessible::Labelled});
    }
    return found;
}

QString TPressableAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Accelerator)
        return KeyBinding();
    return TControlAccessible::text(kind);
}

// A disabled control offers nothing to do, as a disabled Qt widget offers nothing.
QStringList TPressableAccessible::actionNames() const {
    if (!Control().isEnabled())
        return TControlAccessible::actionNames();
    return QStringList{pressAction()} + TControlAccessible::actionNames();
}

void TPressableAccessible::doAction(const QString& name) {
    if (name != pressAction()) {
        TControlAccessible::doAction(name);
        return;
    }
    if (Control().isEnabled())
        QTimer::singleShot(0, &Control(), [this] { Press(); });
}

QStringList TPressableAccessible::keyBindingsForAction(const QString& name) const {
    if (name == pressAction() && !KeyBinding().isEmpty())
        return {KeyBinding()};
    return TControlAccessible::keyBindingsForAction(name);
}

TAccessibilityQuiet::TAccessibilityQuiet(const QWidget& window) : window_(window), outer_(quietScope) {
    if (outer_ == nullptr)
        platformHandler = QAccessible::installUpdateHandler(&TAccessibilityQuiet::Handle);
    quietScope = this;
}

TAccessibilityQuiet::~TAccessibilityQuiet() {
    quietScope = outer_;
    if (outer_ == nullptr)
        QAccessible::installUpdateHandler(platformHandler);
}

bool TAccessibilityQuiet::Quiets(const QAccessibleEvent& event) const {
    if (event.type() == QAccessible::StateChanged)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(event.object());
    return widget != nullptr && widget->window() == &window_;
}

// Stepping aside for the call lets Qt pass the event on to the handler before, the platform.
void TAccessibilityQuiet::Handle(QAccessibleEvent* event) {
    for (const TAccessibilityQuiet* scope = quietScope; scope != nullptr; scope = scope->outer_)
        if (scope->Quiets(*event))
            return;
    const QAccessible::UpdateHandler quiet = QAccessible::installUpdateHandler(platformHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(quiet);
}

QAccessibleInterface* TControl::CreateAccessibleInterface(QWidget* presenter) {
    return new TControlAccessible(this, presenter);
}

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(LayerInterface);
        QAccessible::installUpdateHandler(SendToPlatform);
        ReportObjectLocale();
        return true;
    }();
    Q_UNUSED(installed)
}

QWidget& AccessiblePresenter(QWidget& control) {
    QWidget* focusPart = control.focusProxy();
    return focusPart != nullptr && focusPart->parentWidget() == &control ? *focusPart : control;
}

QString AccessibleName(const QWidget& control) {
    if (!control.accessibleName().isEmpty())
        return control.accessibleName();
    const auto* layerControl = qobject_cast<const TControl*>(&control);
    if (layerControl == nullptr)
        return {};
    if (const QString caption = layerControl->AccessibleCaption(); !caption.isEmpty())
        return caption;
    if (const TControl* container = NamingContainer(control))
        return AccessibleName(*container);
    return {};
}

// A window not shown has nothing to tell: a screen reader would keep what it read of it then,
// hidden, and not read it again once shown. Its names are read as it shows.
void AccessibleNameChanged(QWidget& control) {
    if (!control.window()->isVisible())
        return;
    QAccessibleEvent event(&AccessiblePresenter(control), QAccessible::NameChanged);
    Notify(event);
    const auto* layerControl = qobject_cast<const TControl*>(&control);
    if (layerControl == nullptr || !layerControl->NamesItsContents())
        return;
    for (TControl* inside : control.findChildren<TControl*>(Qt::FindDirectChildrenOnly))
        if (TakesItsContainersName(*inside))
            AccessibleNameChanged(*inside);
}

void AccessibleDescriptionChanged(QWidget& control) {
    TPendingDescriptions::Instance().Add(AccessiblePresenter(control));
}

void AccessibleShownChanged(QWidget& window, bool shown) {
    QAccessibleEvent event(&window, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    Notify(event);
}

void AccessibleValueChanged(QWidget& control, const QVariant& value) {
    QAccessibleValueChangeEvent event(&AccessiblePresenter(control), value);
    Notify(event);
}
