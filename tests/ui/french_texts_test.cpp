// The texts Qt shows for the program are French, as every caption is, whatever the locale.
#include <QContextMenuEvent>
#include <QMenu>

#include "main_window_fixture.h"

namespace {

using FrenchTextsTest = MainWindowTest;

QStringList EntriesOf(const QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0).remove(u'&');
    return entries;
}

TEST_F(FrenchTextsTest, TheFieldsContextMenuIsInFrench) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TSpinEdit* const year = Form1->SpinEdit1;
    year->Field()->selectAll();
    QContextMenuEvent event(QContextMenuEvent::Mouse, year->Field()->rect().center(),
                            year->Field()->mapToGlobal(year->Field()->rect().center()));
    QCoreApplication::sendEvent(year->Field(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(EntriesOf(*menu), QStringList({"Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer",
                                             "Tout sélectionner"}));
    QStringList enabled;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled())
            enabled << action->text().section(u'\t', 0, 0).remove(u'&');
    // All of it selected: only copying is left, since without an editor nothing brings text in.
    EXPECT_EQ(enabled, QStringList({"Copier"}));
    menu->close();
    QLocale::setDefault(QLocale::system());
}

}  // namespace
