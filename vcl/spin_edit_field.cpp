#include "spin_edit_field.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "accessibility.h"
#include "beep.h"
#include "shallow_surface.h"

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

// A command of the platform's bindings or one of the classic chords, whatever the platform's
// keyboard scheme.
bool IsCommand(const QKeyEvent* event, QKeySequence::StandardKey command,
               std::initializer_list<QKeyCombination> classics) {
    if (event->matches(command))
        return true;
    const QKeyCombination chord = event->keyCombination();
    return std::find(classics.begin(), classics.end(), chord) != classics.end();
}

// Commands that would bring text in or take it to the clipboard.
bool IsCutOrPaste(const QKeyEvent* event) {
    return IsCommand(event, QKeySequence::Cut, {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete})
           || IsCommand(event, QKeySequence::Paste, {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert});
}

bool IsUndo(const QKeyEvent* event) {
    return IsCommand(event, QKeySequence::Undo, {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace});
}

bool IsRedo(const QKeyEvent* event) {
    return IsCommand(event, QKeySequence::Redo, {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z});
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
    setGraphicsEffect(new TThroughImageEffect(this));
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
    } else if (IsUndo(event) || IsRedo(event)) {
        // The edit's own history, by every chord; a value set by the program or a step starts
        // it afresh, so it holds only what Delete took.
        if (IsUndo(event))
            undo();
        else
            redo();
        event->accept();
    } else if (editorEnabled_) {
        QLineEdit::keyPressEvent(event);
    } else {
        KeyPressWithoutEditor(event);
    }
}

void TSpinEditField::KeyPressWithoutEditor(QKeyEvent* event) {
    if (IsCutOrPaste(event)) {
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
    menu->setGraphicsEffect(new TThroughImageEffect(menu));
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
