// A form's system menu, "Système", with the classic French items and their accelerator letters:
// "&Restaurer", "&Déplacer", "&Taille", "Réd&uire", "Agr&andir" and "&Fermer", this one with
// its key, Alt+F4 (a dialog frame offers only Restaurer, Déplacer and Fermer). Items the form
// does not offer in its state are disabled.
#pragma once

class QPoint;
class TForm;

// Opens a new system menu of form at globalPosition, owned by form and deleted again when it
// closes. The menu takes the focus for assistive technology as it opens, so that a screen reader
// announces it (Qt gives the focus only to an item, once one is chosen).
void OpenSystemMenu(TForm& form, const QPoint& globalPosition);
