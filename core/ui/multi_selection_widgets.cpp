/*
 * Carries values between pairs of elements and the controls that edit them together. On the way
 * in, the two values are reduced to one common state or text, which is put into the control; on
 * the way back, a check box's state is turned into flag bits or a stored byte. SetState and
 * StateOf translate between Qt's check states and tCheckState, so the rules themselves work
 * without widgets.
 */
#include "core/ui/multi_selection_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "core/multi_selection.h"
#include "core/ui/colour_swatch.h"

namespace {

// The box must not be null here or in StateOf; the public functions test it first.
void SetState(QCheckBox* box, tCheckState state) {
    switch (state) {
    case tCheckState::Unchecked: box->setCheckState(Qt::Unchecked); break;
    case tCheckState::Checked: box->setCheckState(Qt::Checked); break;
    // A grayed box is always tristate in Qt; the allow-grayed flag decides
    // whether a box that has not been grayed offers the state to the user.
    case tCheckState::Grayed: box->setCheckState(Qt::PartiallyChecked); break;
    }
}

tCheckState StateOf(const QCheckBox* box) {
    switch (box->checkState()) {
    case Qt::Unchecked: return tCheckState::Unchecked;
    case Qt::Checked: return tCheckState::Checked;
    case Qt::PartiallyChecked: break;
    }
    return tCheckState::Grayed;
}

/// Unchecks a radio button even when it is the checked one of its group.
void Uncheck(QRadioButton* radio) {
    if (!radio) return;
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // lifted for the change and then put back as it was.
    const bool exclusive = radio->autoExclusive();
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(exclusive);
}

// A list-only combo can show just its own items: a text not found gives index -1, which leaves
// nothing selected.
void SetComboText(QComboBox* combo, const QString& text) {
    if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(combo->findText(text));
}

}  // namespace

void SetCheckBoxesAllowGrayed(const QList<QCheckBox*>& boxes, bool allowGrayed) {
    for (QCheckBox* box : boxes)
        if (box) box->setTristate(allowGrayed);
}

void ShowCommonCheck(QCheckBox* box, bool a, bool b) {
    if (box) SetState(box, CommonCheckState(a, b));
}

void ShowCommonCheckEx(QCheckBox* box, bool a, bool b, bool allowGrayed, bool invert) {
    if (!box) return;
    // Set before the state, because graying a box turns tristate on in Qt; in the other order a
    // false allowGrayed would switch it off again.
    box->setTristate(allowGrayed);
    SetState(box, CommonCheckState(a, b, invert));
}

void ShowCommonFlagCheck(QCheckBox* box, uint32_t mask, uint32_t flagsA, uint32_t flagsB, bool allowGrayed,
                         bool invert) {
    // With mask 0x04, flags 0x0C and 0x08 give true and false, so the box is grayed. A mask of
    // several bits counts as set when at least one of them is.
    ShowCommonCheckEx(box, (flagsA & mask) != 0, (flagsB & mask) != 0, allowGrayed, invert);
}

void ShowCommonRadioPair(QRadioButton* radioFalse, QRadioButton* radioTrue, bool a, bool b) {
    const std::optional<bool> common = CommonRadioValue(a, b);
    if (!common) {
        Uncheck(radioFalse);
        Uncheck(radioTrue);
        return;
    }
    QRadioButton* on = *common ? radioTrue : radioFalse;
    QRadioButton* off = *common ? radioFalse : radioTrue;
    if (on) on->setChecked(true);
    // Checking one button clears the other only within the same exclusive group; the explicit call
    // covers a pair that is not grouped.
    Uncheck(off);
}

void ShowCommonFloat(QLineEdit* edit, double a, double b) {
    if (edit) edit->setText(CommonFloatText(a, b));
}

void ShowCommonFloatInCombo(QComboBox* combo, double a, double b) {
    if (combo) SetComboText(combo, CommonFloatText(a, b));
}

void ShowCommonText(QLineEdit* edit, const QString& a, const QString& b) {
    if (edit) edit->setText(CommonText(a, b));
}

void ShowCommonTextInCombo(QComboBox* combo, const QString& a, const QString& b) {
    if (combo) SetComboText(combo, CommonText(a, b));
}

void ShowCommonColor(tBarva* swatch, uint32_t a, uint32_t b) {
    if (swatch) swatch->SetBarvaBgra(CommonColor(a, b));
}

void ApplyCheckToFlags32(uint32_t& flags, const QCheckBox* box, uint32_t mask, bool invert) {
    // Calls the overload that takes a tCheckState, not itself; without a box the flags stay
    // unchanged.
    if (box) ApplyCheckToFlags32(flags, StateOf(box), mask, invert);
}

void ApplyCheckToFlags8(uint8_t& flags, const QCheckBox* box, uint8_t mask, bool invert) {
    if (box) ApplyCheckToFlags8(flags, StateOf(box), mask, invert);
}

void SetCheckBoxTriState(QCheckBox* box, uint8_t value) {
    if (box) SetState(box, CheckStateFromTriState(value));
}

// A null box reads as 0, the same value as a grayed one.
uint8_t GetCheckBoxTriState(const QCheckBox* box) { return box ? TriStateFromCheckState(StateOf(box)) : 0; }
