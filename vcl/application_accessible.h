// The application as assistive technology sees it: its windows, as Qt lists them, and the menus
// it has open that belong to no other menu, such as a form's system menu. Qt leaves every menu
// out, so that a screen reader finds an open menu in no place of the tree, takes it for gone
// and says nothing of it: not that a menu opened, nor that an item is one of a menu.
#pragma once

#include <QAccessibleApplication>
#include <QObjectList>

class TApplicationAccessible final : public QAccessibleApplication {
public:
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* child(int index) const override;

private:
    QObjectList Children() const;
};
