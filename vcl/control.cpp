#include "control.h"

TControl::TControl(QWidget* parent) : QWidget(parent), font_(new TFont(this)) {
    if (auto* parentControl = qobject_cast<TControl*>(parent)) {
        font_->Assign(*parentControl->Font());
        connect(parentControl->Font(), &TFont::Changed, this, [this, parentControl] {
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
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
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
    setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
}
