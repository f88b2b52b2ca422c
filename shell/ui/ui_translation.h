#pragma once
// The chosen language at work: the translations of the module picked at
// start replace the texts of every window, menu and action as they are
// shown; and the "Jazyk" submenu, which lists the modules next to the
// program and stores the user's choice for the next start.
#include <QHash>
#include <QString>

class QMenu;
class QWidget;

/// At start: the module of the stored choice, applied to everything shown
/// from now on; nothing for the default or a missing module. True when a
/// translation is in force.
bool NastavJazykProgramu(const QString& aProgram);
/// The translation in force of a text (the text itself without one).
QString Prelozeno(const QString& aText);
/// Applies the translation in force to the widget and its children now.
void PrelozOkno(QWidget* aOkno);

/// Fills the language submenu: "[výchozí/default]" ("Dflt1") and one item
/// per module ("SK1" ...); without modules the submenu is disabled. A
/// choice is stored and announced for the next start.
void NaplnNabidkuJazyku(QMenu* aJazyky, const QString& aProgram);
