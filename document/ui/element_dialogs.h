#pragma once
// The property dialogs of the element kinds, found by type code. Each
// subsystem's ui registers the dialog of each of its element kinds at
// start-up, beside the element factory of the model.
#include <cstdint>

class QDialog;

/// Creates the property dialog of one element kind (without a parent).
using tElementDialogFactory = QDialog* (*)();

/// Registers (or with nullptr removes) the dialog of a code.
void RegisterElementDialog(uint16_t code, tElementDialogFactory factory);
/// A new dialog for the code, owned by the caller; nullptr for a code
/// without a dialog.
QDialog* CreateElementDialog(uint16_t code);
