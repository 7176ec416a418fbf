#include "button.h"

#include <QKeyEvent>
#include <QPainter>

#include "accelerator.h"
#include "accessibility.h"
#include "colors.h"
#include "control_accessible.h"
#include "frame_3d.h"
#include "press_tracker.h"
#include "text_drawing.h"

namespace {

constexpr int FocusMarkInset = 4;    // from the button's outer edge
constexpr int PushedCaptionShift = 1;

class TButtonAccessible : public TPressableAccessible {
public:
    TButtonAccessible(TButton* button, QWidget* presenter) : TPressableAccessible(button, presenter) {}

    // The focused button is the one Enter clicks.
    QAccessible::State state() const override {
        QAccessible::State state = TPressableAccessible::state();
        state.defaultButton = Button().hasFocus();
        return state;
    }

protected:
    void Press() override { Button().Click(); }

    QString KeyBinding() const override {
        const QChar key = Accelerator(Button().Caption());
        return key.isNull() ? QString() : QStringLiteral("Alt+") + key.toUpper();
    }

private:
    TButton& Button() const { return static_cast<TButton&>(Control()); }
};

}  // namespace

TButton::TButton(QWidget* parent) : TWinControl(parent), press_(new TPressTracker(this)) {
    SetTabStop(true);
    connect(press_, &TPressTracker::Pressed, this, &TButton::FocusByMouse);
    connect(press_, &TPressTracker::DownChanged, this, &TButton::UpdatePushed);
    connect(press_, &TPressTracker::Clicked, this, &TButton::Click);
}

void TButton::SetCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
    AccessibleNameChanged(*this);
}

QString TButton::AccessibleCaption() const {
    return ShownCaption(caption_);
}

QAccessibleInterface* TButton::CreateAccessibleInterface(QWidget* presenter) {
    return new TButtonAccessible(this, presenter);
}

void TButton::Click() {
    // The form takes it through its ModalResult property, so a button needs no form of its own.
    if (modalResult_ != mrNone && window()->metaObject()->indexOfProperty("ModalResult") >= 0)
        window()->setProperty("ModalResult", modalResult_);
    emit OnClick(this);
}

void TButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect face = PaintEdge(painter);
    painter.fillRect(face, ToQColor(Color()));
    PaintCaption(painter, face);
    if (hasFocus())
        DrawFocusDots(painter, rect().adjusted(FocusMarkInset, FocusMarkInset, -FocusMarkInset, -FocusMarkInset));
}

// The focused button is the default one: a black ring around the bevel, or around the
// pushed-in shadow while it is held down.
QRect TButton::PaintEdge(QPainter& painter) const {
    if (!hasFocus() && !pushed_)
        return DrawButtonEdge(painter, rect());
    DrawEdgeRing(painter, rect(), cl3DDkShadow, cl3DDkShadow);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    return pushed_ ? DrawPushedEdge(painter, inside) : DrawButtonEdge(painter, inside);
}

void TButton::PaintCaption(QPainter& painter, const QRect& face) const {
    const int shift = pushed_ ? PushedCaptionShift : 0;
    const QRect textRect = face.translated(shift, shift);
    constexpr int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (DrawsEnabled(*this)) {
        DrawText(painter, textRect, flags, caption_, *Font());
        return;
    }
    TFont engraved;  // a disabled caption: highlight below and right of a shadow-coloured one
    engraved.Assign(*Font());
    engraved.SetColor(clBtnHighlight);
    DrawText(painter, textRect.translated(1, 1), flags, caption_, engraved);
    engraved.SetColor(clBtnShadow);
    DrawText(painter, textRect, flags, caption_, engraved);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        event->ignore();
        return;
    }
    if (!event->isAutoRepeat()) {
        spaceHeld_ = true;
        UpdatePushed();
    }
}

void TButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !spaceHeld_) {
        event->ignore();
        return;
    }
    spaceHeld_ = false;
    UpdatePushed();
    Click();
}

void TButton::focusOutEvent(QFocusEvent* event) {
    spaceHeld_ = false;
    UpdatePushed();
    TWinControl::focusOutEvent(event);
}

// Pushed in while the mouse holds it with the pointer on it, or while Space is held.
void TButton::UpdatePushed() {
    const bool pushed = press_->IsDown() || spaceHeld_;
    if (pushed == pushed_)
        return;
    pushed_ = pushed;
    update();
}
