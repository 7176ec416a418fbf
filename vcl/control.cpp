/*
 * Implements the base control's bounds, alignment, colour, font, hints and accessible texts, and
 * keeps aligned children placed in their parent. Setting a control's bounds or alignment calls
 * KeepAligned, which gives the parent one AlignmentKeeper, found again by its object name, and
 * arranges the parent's aligned children at once. The keeper arranges them again on each later
 * resize of the parent. A control created inside another TControl copies that control's font and
 * follows its changes while ParentFont is on. Changes of hint and accessible text are passed on
 * through HintChanged, AccessibleNameChanged and AccessibleDescriptionChanged.
 */
#include "control.h"

#include <QEvent>

#include "accessibility.h"
#include "form_hints.h"

namespace {

const QString kAlignmentKeeperName = QStringLiteral("AlignmentKeeper");

// The classic order: the top and bottom edges take the whole width first, the left and right
// edges share what height is left, the client takes the rest.
constexpr TAlign kAlignmentOrder[] = {alTop, alBottom, alLeft, alRight, alClient};

// The rectangle a control aligned to one side takes from the room left, and the room it leaves.
QRect TakeFromRoom(QRect& room, TAlign align, QSize size) {
    // Example: room (0,0) 100×50 and alTop of height 20 take rows 0–19 and leave the room from row
    // 20; alBottom of height 10 then takes rows 40–49 and leaves rows 20–39.
    QRect taken = room;
    switch (align) {
    case alTop:
        taken.setHeight(size.height());
        room.setTop(taken.bottom() + 1);
        break;
    case alBottom:
        taken.setTop(room.bottom() + 1 - size.height());
        room.setBottom(taken.top() - 1);
        break;
    case alLeft:
        taken.setWidth(size.width());
        room.setLeft(taken.right() + 1);
        break;
    case alRight:
        taken.setLeft(room.right() + 1 - size.width());
        room.setRight(taken.left() - 1);
        break;
    // A client control takes all the room left and leaves it unchanged, so two client controls
    // overlap.
    case alClient:
    case alNone:
        break;
    }
    return taken;
}

// Places the parent's aligned controls, each kind in creation order.
void ArrangeAligned(QWidget* parent) {
    QRect room = parent->rect();
    // The children are visited once per kind, so every top control is placed before any bottom
    // one, whatever their creation order.
    for (const TAlign align : kAlignmentOrder) {
        for (QObject* child : parent->children()) {
            auto* control = qobject_cast<TControl*>(child);
            // A hidden control takes no room, and the ones after it move up into its place.
            if (control && control->Align() == align && !control->isHidden())
                control->setGeometry(TakeFromRoom(room, align, control->size()));
        }
    }
}

// Watches a parent that holds aligned controls and places them again whenever it is resized.
class AlignmentKeeper : public QObject {
public:
    explicit AlignmentKeeper(QWidget* parent) : QObject(parent) {
        setObjectName(kAlignmentKeeperName);
        parent->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            ArrangeAligned(static_cast<QWidget*>(watched));
        // Returning false lets the resize go on to the parent itself.
        return false;
    }
};

void KeepAligned(QWidget* parent) {
    if (parent == nullptr)
        return;
    // Only direct children are searched, so repeated calls leave exactly one keeper per parent.
    if (parent->findChild<QObject*>(kAlignmentKeeperName, Qt::FindDirectChildrenOnly) == nullptr)
        new AlignmentKeeper(parent);
    ArrangeAligned(parent);
}

}  // namespace

TControl::TControl(QWidget* parent) : QWidget(parent), font_(new TFont(this)) {
    InstallAccessibleInterfaces();
    // A parent that is not a TControl gives no font; the control keeps TFont's defaults.
    if (auto* parentControl = qobject_cast<TControl*>(parent)) {
        font_->Assign(*parentControl->Font());
        connect(parentControl->Font(), &TFont::Changed, this, [this, parentControl] {
            // ParentFont is checked when the parent's font changes, so turning it off stops the
            // following without undoing the earlier copy.
            if (parentFont_)
                font_->Assign(*parentControl->Font());
        });
    }
    connect(font_, &TFont::Changed, this, [this] { FontChanged(); });
}

void TControl::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}

void TControl::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}

void TControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}

void TControl::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const QRect bounds(left, top, width, height);
    if (bounds != geometry())
        setGeometry(bounds);
    // Any set bounds rearrange the parent, since a new size changes the room an aligned control
    // takes.
    if (align_ != alNone)
        KeepAligned(parentWidget());
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    KeepAligned(parentWidget());
}

void TControl::SetColor(TColor color) {
    if (color == color_)
        return;
    color_ = color;
    update();
}

void TControl::SetParentFont(bool parentFont) {
    parentFont_ = parentFont;
}

void TControl::SetAccessibleName(const QString& name) {
    if (name == accessibleName())
        return;
    setAccessibleName(name);
    AccessibleNameChanged(*this);
}

void TControl::SetHint(const QString& hint) {
    if (hint == hint_)
        return;
    hint_ = hint;
    HintChanged(*this);
}

bool TControl::ShowHint() const {
    if (!parentShowHint_)
        return showHint_;
    // The walk goes up while each control follows its parent; a parent that is not a TControl ends
    // it with this control's own setting.
    const auto* parentControl = qobject_cast<const TControl*>(parentWidget());
    return parentControl != nullptr ? parentControl->ShowHint() : showHint_;
}

void TControl::SetShowHint(bool showHint) {
    showHint_ = showHint;
    parentShowHint_ = false;
    HintChanged(*this);
}

void TControl::SetParentShowHint(bool parentShowHint) {
    parentShowHint_ = parentShowHint;
    HintChanged(*this);
}

void TControl::SetAccessibleDescription(const QString& description) {
    if (description == accessibleDescription_)
        return;
    accessibleDescription_ = description;
    AccessibleDescriptionChanged(*this);
}

void TControl::EndReading() {
    reading_ = false;
    PropertiesRead();
}

void TControl::FontChanged() {
    update();
}

TGraphicControl::TGraphicControl(QWidget* parent) : TControl(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

TWinControl::TWinControl(QWidget* parent) : TControl(parent) {}

void TWinControl::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
}

void TWinControl::FocusByMouse() {
    if (tabStop_)
        setFocus(Qt::MouseFocusReason);
}

bool DrawsEnabled(const QWidget& control) {
    return control.isWindow() ? control.isEnabled() : control.isEnabledTo(control.window());
}
