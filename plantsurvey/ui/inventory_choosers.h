#pragma once
// The inventory's scale choosers: "-" (not set, value 0), then the rows of
// the scale, the index of the chosen line being the stored value; no line
// chosen means no value, so the plants being edited keep their own. The
// Delete key empties the choice, unlike the yes/no choosers, where it means
// "not set".
#include "plantsurvey/inventory_code_lists.h"

class QComboBox;
class QWidget;

/// Makes the Delete key (without modifiers) in the chooser clear its selection.
void SmazVyberKlavesouDelete(QComboBox* aVyber);
/// A chooser over a scale, up to 20 lines open, its open list as wide as its
/// widest line; no line chosen.
QComboBox* VyberStupnice(QWidget* aRodic, const char* aJmeno, tInvStupnice aStupnice);
/// Chooses line aHodnota when it is one of the lines, none otherwise.
void NastavVyberStupnice(QComboBox* aVyber, int aHodnota);
