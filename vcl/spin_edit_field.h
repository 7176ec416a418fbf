// The text part of a spin field: a one-line edit without a frame of its own. Up and Down ask
// for a step; undo and redo follow the edit's own history. While the editor is disabled
// nothing can put text in: typing, Backspace and Enter beep, and every road of cut, paste,
// drop and input method is closed, while Delete, undo, the caret keys, selection and copy
// work as in a plain line edit.
#pragma once

#include <QLineEdit>

class TSpinEditField : public QLineEdit {
    Q_OBJECT

public:
    explicit TSpinEditField(QWidget* parent);

    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool editorEnabled);

signals:
    // +1 for Up, -1 for Down.
    void StepRequested(int direction);
    void FocusLeft(Qt::FocusReason reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void KeyPressWithoutEditor(QKeyEvent* event);
    void PassKeyWithoutText(QKeyEvent* event);

    bool editorEnabled_ = true;
};
