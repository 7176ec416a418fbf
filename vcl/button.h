// TButton: a push button in the classic raised look. Its caption may carry an accelerator
// ("&Ok"). It clicks on a mouse press and release inside it, on Space released while it has
// the focus, and through its form on Enter and on its accelerator. The focused button is
// drawn with the heavier border of the default button and a dotted focus mark.
#pragma once

#include "control.h"

class TPressTracker;

class TButton : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)

public:
    explicit TButton(QWidget* parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult modalResult) { modalResult_ = modalResult; }

    QAccessible::Role AccessibleRole() const override { return QAccessible::PushButton; }
    QString AccessibleCaption() const override;

    // Hands the button's own modal result, when it has one, to its form, then fires OnClick.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdatePushed();
    QRect PaintEdge(QPainter& painter) const;
    void PaintCaption(QPainter& painter, const QRect& face) const;

    QString caption_;
    TModalResult modalResult_ = mrNone;
    TPressTracker* press_;
    bool spaceHeld_ = false;
    bool pushed_ = false;
};
