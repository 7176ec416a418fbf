#include "system_menu.h"

#include <QMenu>
#include <QWindow>

#include "form.h"
#include "title_bar_button.h"

namespace {

void AddSizeItems(QMenu& menu, TForm& form) {
    const bool sizeable = form.BorderStyle() == bsSizeable || form.BorderStyle() == bsSizeToolWin;
    menu.addAction(QStringLiteral("Taille"))->setEnabled(sizeable && !form.isMaximized());
    menu.addAction(CommandName(TTitleBarButtonKind::Minimize), &form, &QWidget::showMinimized)
        ->setEnabled(form.BorderIcons().testFlag(biMinimize) && !form.isMinimized());
    menu.addAction(CommandName(TTitleBarButtonKind::Maximize), &form, &QWidget::showMaximized)
        ->setEnabled(form.BorderIcons().testFlag(biMaximize) && !form.isMaximized());
}

}  // namespace

QMenu* CreateSystemMenu(TForm& form) {
    auto* menu = new QMenu(&form);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool dialog = form.BorderStyle() == bsDialog;
    menu->addAction(QStringLiteral("Restaurer"), &form, &QWidget::showNormal)
        ->setEnabled(!dialog && (form.isMinimized() || form.isMaximized()));
    menu->addAction(QStringLiteral("Déplacer"), &form, [&form] { form.windowHandle()->startSystemMove(); });
    if (!dialog)
        AddSizeItems(*menu, form);
    menu->addSeparator();
    QAction* close = menu->addAction(CommandName(TTitleBarButtonKind::Close) + QStringLiteral("\tAlt+F4"), &form, &TForm::Close);
    QFont bold = menu->font();
    bold.setBold(true);
    close->setFont(bold);
    return menu;
}
