#include "spin_edit_field.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <optional>

#include "accessibility.h"
#include "beep.h"

namespace {

constexpr Qt::KeyboardModifiers kCommandModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

std::optional<int> StepDirection(const QKeyEvent* event) {
    if (event->modifiers() & kCommandModifiers)
        return std::nullopt;
    if (event->key() == Qt::Key_Up)
        return +1;
    if (event->key() == Qt::Key_Down)
        return -1;
    return std::nullopt;
}

// Test tools send a Ctrl or Alt chord with the plain letter as its text, so the modifiers
// decide: with Ctrl, Alt or Meta held a key is a command, not typing.
bool IsTyping(const QKeyEvent* event) {
    const QString text = event->text();
    return !(event->modifiers() & kCommandModifiers) && !text.isEmpty() && text.at(0).isPrint();
}

bool IsRefusedEditingKey(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

// Commands that would bring text in or take it to the clipboard; named both by the platform's
// bindings and by the classic chords, whatever the platform's keyboard scheme.
bool IsClipboardOrUndoCommand(const QKeyEvent* event) {
    for (const auto command : {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
                               QKeySequence::Redo}) {
        if (event->matches(command))
            return true;
    }
    const QKeyCombination chord = event->keyCombination();
    for (const QKeyCombination classic :
         {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert, Qt::CTRL | Qt::Key_X,
          Qt::SHIFT | Qt::Key_Delete, Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Y,
          Qt::ALT | Qt::Key_Backspace}) {
        if (chord == classic)
            return true;
    }
    return false;
}

// The entries of the line edit's own menu that still make sense without an editor.
bool KeepsWithoutEditor(const QAction* action) {
    const QString label = action->text().section(QLatin1Char('\t'), 0, 0);
    return action->isSeparator() || label == QLineEdit::tr("&Copy")
           || label == QLineEdit::tr("Select All");
}

}  // namespace

TSpinEditField::TSpinEditField(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setDragEnabled(false);
}

void TSpinEditField::SetEditorEnabled(bool editorEnabled) {
    editorEnabled_ = editorEnabled;
    setAcceptDrops(editorEnabled);
    setAttribute(Qt::WA_InputMethodEnabled, editorEnabled);
}

void TSpinEditField::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<int> direction = StepDirection(event)) {
        emit StepRequested(*direction);
        event->accept();
    } else if (editorEnabled_) {
        QLineEdit::keyPressEvent(event);
    } else {
        KeyPressWithoutEditor(event);
    }
}

void TSpinEditField::KeyPressWithoutEditor(QKeyEvent* event) {
    if (IsClipboardOrUndoCommand(event)) {
        event->accept();
    } else if (IsTyping(event) || IsRefusedEditingKey(event)) {
        Beep();
        event->accept();
    } else {
        PassKeyWithoutText(event);
    }
}

// The line edit inserts the text of any key it has no command for; without the text it only
// runs its commands (caret, selection, copy, Delete) and leaves the rest to the form.
void TSpinEditField::PassKeyWithoutText(QKeyEvent* event) {
    QKeyEvent withoutText(event->type(), event->key(), event->modifiers(),
                          event->nativeScanCode(), event->nativeVirtualKey(),
                          event->nativeModifiers(), QString(), event->isAutoRepeat(),
                          event->count(), event->device());
    QLineEdit::keyPressEvent(&withoutText);
    event->setAccepted(withoutText.isAccepted());
}

void TSpinEditField::inputMethodEvent(QInputMethodEvent* event) {
    if (editorEnabled_)
        QLineEdit::inputMethodEvent(event);
    else
        event->accept();
}

QVariant TSpinEditField::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled && !editorEnabled_)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

// A middle click pastes the primary selection on X11.
void TSpinEditField::mouseReleaseEvent(QMouseEvent* event) {
    if (editorEnabled_ || event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
}

void TSpinEditField::dragEnterEvent(QDragEnterEvent* event) {
    if (editorEnabled_)
        QLineEdit::dragEnterEvent(event);
    else
        event->ignore();
}

void TSpinEditField::dragMoveEvent(QDragMoveEvent* event) {
    if (editorEnabled_)
        QLineEdit::dragMoveEvent(event);
    else
        event->ignore();
}

void TSpinEditField::dropEvent(QDropEvent* event) {
    if (editorEnabled_)
        QLineEdit::dropEvent(event);
    else
        event->ignore();
}

void TSpinEditField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!editorEnabled_) {
        for (QAction* action : menu->actions())
            action->setEnabled(action->isEnabled() && KeepsWithoutEditor(action));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Entering by Tab selects the whole text and leaving drops the selection. A screen reader hears
// of those as they happen, before it hears of the focus moving, and would speak of a selection
// made or removed ("sélectionné", "désélectionné") over the field's name: so they are told to no
// one. The selection is there to read all the same.
void TSpinEditField::focusInEvent(QFocusEvent* event) {
    const TAccessibilityQuiet quiet(*window());
    QLineEdit::focusInEvent(event);
}

void TSpinEditField::focusOutEvent(QFocusEvent* event) {
    {
        const TAccessibilityQuiet quiet(*window());
        QLineEdit::focusOutEvent(event);
    }
    emit FocusLeft(event->reason());
}
