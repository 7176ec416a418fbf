// A form's system menu, with the classic French items and their accelerator letters:
// "&Restaurer", "&Déplacer", "&Taille", "Réd&uire", "Agr&andir" and "&Fermer", this one with
// its key, Alt+F4 (a dialog frame offers only Restaurer, Déplacer and Fermer). Items the form
// does not offer in its state are disabled.
#pragma once

class QMenu;
class TForm;

// A new menu owned by form, deleted again when it closes.
QMenu* CreateSystemMenu(TForm& form);
