/*
 * Turns the text of dialog controls into checked numbers and writes numbers back. The readers trim
 * the text and hand integers to ParseInteger and reals to EvaluateExpression. A failure moves the
 * focus and then throws, so a caller that gets a return value has a number that passed the checks.
 */
#include "core/ui/number_edits.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVariant>
#include <limits>
#include <optional>

#include "core/expression.h"
#include "core/number_input.h"
#include "core/read_values.h"
#include "core/ui/focus_and_keys.h"
#include "platform/errors.h"

namespace {

QString ControlText(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (auto* spin = qobject_cast<QSpinBox*>(control)) return spin->cleanText();  // without prefix and suffix
    // A widget without a text property gives an invalid QVariant and so an empty string, which
    // ControlIntOrZero reads as 0.
    return control->property("text").toString();
}

[[noreturn]] void RaiseAt(QWidget* control, const QString& message) {
    SafeSetFocus(control);
    RaiseError(message);
}

int32_t IntegerOf(QWidget* control, const QString& trimmed) {
    const std::optional<int32_t> n = ParseInteger(trimmed);
    if (!n) RaiseAt(control, IntegerValueMessage());
    return *n;
}

/// The value of the trimmed text (empty gives 0); on an error the control
/// is focused, its whole text selected (selectAll) and the message raised.
double FloatOrZeroOf(QWidget* control, QLineEdit* textBox, const QString& trimmed) {
    // Empty text is answered before the evaluator sees it, because the evaluator treats it as an
    // error.
    if (trimmed.isEmpty()) return 0;
    try {
        return EvaluateExpression(trimmed);
    } catch (const tQuvError&) {
        SafeSetFocus(control);
        // A combo box that is not editable has no line edit, so textBox may be null.
        if (textBox) textBox->selectAll();
        RaiseError(FloatValueMessage());
    }
}

}  // namespace

int32_t ControlIntOrZero(QWidget* control) {
    const QString trimmed = ControlText(control).trimmed();
    return trimmed.isEmpty() ? 0 : IntegerOf(control, trimmed);
}

int16_t ControlInt16OrZero(QWidget* control) {
    const int32_t n = ControlIntOrZero(control);
    // Tested on the 32-bit value before the cast: 40000 would otherwise come back as -25536.
    if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max()) {
        auto* combo = qobject_cast<QComboBox*>(control);
        // The text is selected first because RaiseAt does not return.
        if (QLineEdit* text = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(control)) text->selectAll();
        RaiseAt(control, IntegerValueMessage());
    }
    return int16_t(n);
}

int32_t EditInteger(QLineEdit* edit, bool rewrite) {
    const QString trimmed = edit->text().trimmed();
    const int32_t n = IntegerOf(edit, trimmed);
    if (rewrite) {
        const QString canonical = QString::number(n);
        // The comparison is with the trimmed text, so surrounding spaces alone cause no rewrite
        // and no textChanged signal.
        if (canonical != trimmed) edit->setText(canonical);
    }
    return n;
}

double EditFloatOrZero(QLineEdit* edit) { return FloatOrZeroOf(edit, edit, edit->text().trimmed()); }

double ComboBoxFloatOrZero(QComboBox* combo) {
    return FloatOrZeroOf(combo, combo->lineEdit(), combo->currentText().trimmed());
}

double EditFloatInRange(QLineEdit* edit, double minimum, double maximum, bool allowEmpty) {
    if (allowEmpty && edit->text().trimmed().isEmpty()) return 0;
    // Without allowEmpty an empty text counts as 0 and must still fit: for the range 1 to 10 it is
    // refused.
    const double value = EditFloatOrZero(edit);
    if (value < minimum || value > maximum) RaiseAt(edit, FloatRangeMessage(value, minimum, maximum));
    return value;
}

double EditSizeOrZero(QLineEdit* edit) {
    return EditFloatInRange(edit, -kNejvetsiRozmerPrvku, kNejvetsiRozmerPrvku, true);
}

double EditFloat(QLineEdit* edit, bool rewrite) {
    const QString trimmed = edit->text().trimmed();
    double value = 0;
    try {
        value = EvaluateExpression(trimmed);  // an empty text is the evaluator's error
    } catch (const tQuvError&) {
        RaiseAt(edit, FloatValueMessage());
    }
    if (rewrite) {
        const QString canonical = FormatFloatForEdit(value);
        // An expression is replaced by its result here, so 2*1.5 does not stay in the edit.
        if (canonical != trimmed) edit->setText(canonical);
    }
    return value;
}

void SetEditFloatOrBlank(QLineEdit* edit, double value) {
    // EditFloatOrZero reads the blank back as 0, while EditFloat refuses it.
    edit->setText(value == 0 ? QString() : FormatFloatForEdit(value));
}

void SetEditIntOrBlank(QLineEdit* edit, int32_t value) {
    edit->setText(value == 0 ? QString() : QString::number(value));
}
