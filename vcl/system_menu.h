// A form's system menu, with the classic French items: Restaurer, Déplacer, Taille, Réduire,
// Agrandir and Fermer (a dialog frame offers only Restaurer, Déplacer and Fermer). Items the
// form does not offer in its state are disabled.
#pragma once

class QMenu;
class TForm;

// A new menu owned by form, deleted again when it closes.
QMenu* CreateSystemMenu(TForm& form);
