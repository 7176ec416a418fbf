#include "system_menu.h"

#include <QAccessible>
#include <QMenu>

#include "form.h"
#include "shallow_surface.h"
#include "window_frame.h"

namespace {

void AddSizeItems(QMenu& menu, TForm& form) {
    const bool sizeable = form.BorderStyle() == bsSizeable || form.BorderStyle() == bsSizeToolWin;
    menu.addAction(QStringLiteral("&Taille"))->setEnabled(sizeable && !form.isMaximized());
    menu.addAction(QStringLiteral("Réd&uire"), &form, &QWidget::showMinimized)
        ->setEnabled(form.BorderIcons().testFlag(biMinimize) && !form.isMinimized());
    menu.addAction(QStringLiteral("Agr&andir"), &form, &QWidget::showMaximized)
        ->setEnabled(form.BorderIcons().testFlag(biMaximize) && !form.isMaximized());
}

QMenu* CreateSystemMenu(TForm& form) {
    auto* menu = new QMenu(&form);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A screen reader announces a menu by its name; an unnamed one it takes for mere layout.
    menu->setAccessibleName(QStringLiteral("Système"));
    menu->setGraphicsEffect(new TThroughImageEffect(menu));
    const bool dialog = form.BorderStyle() == bsDialog;
    menu->addAction(QStringLiteral("&Restaurer"), &form, &QWidget::showNormal)
        ->setEnabled(!dialog && (form.isMinimized() || form.isMaximized()));
    menu->addAction(QStringLiteral("&Déplacer"), &form, [&form] { form.Frame().StartMove(); });
    if (!dialog)
        AddSizeItems(*menu, form);
    menu->addSeparator();
    // Its key as the item's shortcut, not in its text: a screen reader then names the item
    // "Fermer" and gives Alt+F4 as its key.
    QAction* close = menu->addAction(QStringLiteral("&Fermer"), &form, &TForm::Close);
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    close->setShortcutVisibleInContextMenu(true);
    QFont bold = menu->font();
    bold.setBold(true);
    close->setFont(bold);
    return menu;
}

}  // namespace

void OpenSystemMenu(TForm& form, const QPoint& globalPosition) {
    QMenu* menu = CreateSystemMenu(form);
    menu->popup(globalPosition);
    QAccessibleEvent focus(menu, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
