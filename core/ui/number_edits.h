#pragma once
// Reading numbers from the edit boxes of dialogs and writing them back. A
// bad value gives the control the focus and raises tQuvError with
// "Hodnota (celé číslo) je chybně zadána." or "Hodnota (desetinné číslo) je
// chybně zadána."; the caller's ordinary error display shows it. Real
// numbers are arithmetic expressions, so 2*1.5 is accepted wherever a number
// is.
#include <cstdint>

class QComboBox;
class QLineEdit;
class QWidget;

/// The integer in the control's trimmed text (an edit, a combo box, a spin
/// box, or any widget with a text property); empty gives 0.
int32_t ControlIntOrZero(QWidget* control);
/// ControlIntOrZero for a number the element keeps in 16 bits: one beyond
/// them, which would come back as another number, is refused as a bad
/// integer (the control focused, its text selected).
int16_t ControlInt16OrZero(QWidget* control);
/// The integer in the edit's trimmed text (empty is an error); with rewrite
/// the edit gets the canonical form of the number when it differs.
int32_t EditInteger(QLineEdit* edit, bool rewrite);
/// The real in the edit's trimmed text; empty gives 0; on an error the
/// whole text is also selected.
double EditFloatOrZero(QLineEdit* edit);
/// EditFloatOrZero for the text of a combo box.
double ComboBoxFloatOrZero(QComboBox* combo);
/// EditFloatOrZero, then a value outside minimum..maximum focuses the edit
/// and raises "Vámi zadaná hodnota (…) je mimo povolený rozsah (… - …).";
/// with allowEmpty an empty text gives 0 without the range test.
double EditFloatInRange(QLineEdit* edit, double minimum, double maximum, bool allowEmpty);
/// EditFloatInRange for a size of one element: the project reads a size
/// beyond kNejvetsiRozmerPrvku from zero back as the element's default, so
/// such a value is refused here; empty gives 0.
double EditSizeOrZero(QLineEdit* edit);
/// The real in the edit's trimmed text (empty is an error); with rewrite the
/// edit gets the number in the user's locale format when that differs.
double EditFloat(QLineEdit* edit, bool rewrite);

/// The number in the user's locale format, or an empty text for 0.
void SetEditFloatOrBlank(QLineEdit* edit, double value);
/// The decimal number, or an empty text for 0.
void SetEditIntOrBlank(QLineEdit* edit, int32_t value);
