#include "form_hints.h"

#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>

#include <optional>

#include "control.h"
#include "form.h"
#include "text_drawing.h"

namespace {

// Qt shows one tooltip at a time: the form the layer's stands for, and the pointer's place on
// the screen when it came up.
struct TShownHint {
    QPointer<TForm> form;
    QPoint globalPos;
};
TShownHint shown;

bool ShowsHint(const QWidget& widget) {
    const auto* control = qobject_cast<const TControl*>(&widget);
    return control != nullptr && control->ShowHint() && !control->Hint().isEmpty();
}

// Among the children of widget at pos, in its coordinates, topmost first: the control whose
// hint shows there; nullptr when a child that takes the pointer covers pos and shows none;
// nothing when no child decides.
std::optional<TControl*> HintControlAmong(const QWidget& widget, QPoint pos) {
    const QObjectList& children = widget.children();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        auto* childWidget = qobject_cast<QWidget*>(*child);
        if (childWidget == nullptr || childWidget->isWindow() || childWidget->isHidden() ||
            !childWidget->geometry().contains(pos))
            continue;
        const std::optional<TControl*> inside = HintControlAmong(*childWidget, pos - childWidget->pos());
        if (inside.has_value())
            return inside;
        if (ShowsHint(*childWidget))
            return qobject_cast<TControl*>(childWidget);
        if (!childWidget->testAttribute(Qt::WA_TransparentForMouseEvents))
            return nullptr;
    }
    return std::nullopt;
}

// Shows the hint of the control at globalPos, or hides the tooltip when none shows there.
// Qt hides it once the pointer leaves the rectangle given, as it sees the pointer's moves over
// the widget they reach, which is the one under the pointer: a graphic control sees none.
bool ShowHintAt(TForm& form, QPoint globalPos) {
    const QPoint pos = form.mapFromGlobal(globalPos);
    TControl* const control = HintControlAmong(form, pos).value_or(ShowsHint(form) ? &form : nullptr);
    if (control == nullptr) {
        QToolTip::hideText();
        shown = {};
        return false;
    }
    QWidget* const child = form.childAt(pos);
    QWidget* const underPointer = child != nullptr ? child : &form;
    const QRect rect(underPointer->mapFromGlobal(control->mapToGlobal(QPoint(0, 0))), control->size());
    QToolTip::setFont(FontForDensity(form.Font()->ToQFont(), form.devicePixelRatio()));
    QToolTip::showText(globalPos, control->Hint(), underPointer, rect);
    shown = {&form, globalPos};
    return true;
}

}  // namespace

TFormHints::TFormHints(TForm* form) : QObject(form), form_(form) {
    form->installEventFilter(this);
}

bool TFormHints::eventFilter(QObject* watched, QEvent* event) {
    if (watched != form_ || event->type() != QEvent::ToolTip)
        return false;
    event->setAccepted(ShowHintAt(*form_, static_cast<QHelpEvent*>(event)->globalPos()));
    return true;
}

void HintChanged(QWidget& control) {
    if (shown.form != nullptr && control.window() == shown.form && QToolTip::isVisible())
        ShowHintAt(*shown.form, shown.globalPos);
}
