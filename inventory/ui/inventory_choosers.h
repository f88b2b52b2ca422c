#pragma once
// What the inventory's scale choosers share: the Delete key empties the
// choice (no line: the plants being edited keep their own values), unlike
// the yes/no choosers, where it means "not set".
class QComboBox;

/// Makes the Delete key (without modifiers) in the chooser clear its selection.
void SmazVyberKlavesouDelete(QComboBox* aVyber);
