#pragma once
// The widget side of editing several selected elements at once: check boxes
// grayed, radio pairs cleared and edits emptied where the first and the last
// element differ (rules in core/multi_selection.h). A null control is
// ignored by every helper.
#include <QList>
#include <QString>
#include <cstdint>

class QCheckBox;
class tBarva;
class QComboBox;
class QLineEdit;
class QRadioButton;

/// Lets every box take the grayed state or not (true when several elements
/// are edited).
void SetCheckBoxesAllowGrayed(const QList<QCheckBox*>& boxes, bool allowGrayed);

/// a = b: checked = a; otherwise grayed.
void ShowCommonCheck(QCheckBox* box, bool a, bool b);
/// Sets whether the box may be grayed, then a = b: checked = a xor invert;
/// otherwise grayed.
void ShowCommonCheckEx(QCheckBox* box, bool a, bool b, bool allowGrayed, bool invert);
/// ShowCommonCheckEx for the mask bits of two flag words.
void ShowCommonFlagCheck(QCheckBox* box, uint32_t mask, uint32_t flagsA, uint32_t flagsB, bool allowGrayed,
                         bool invert);
/// a = b: the radio of that value checked, the other not; otherwise both
/// unchecked.
void ShowCommonRadioPair(QRadioButton* radioFalse, QRadioButton* radioTrue, bool a, bool b);
/// a in the user's locale format when a and b agree, else an empty text.
void ShowCommonFloat(QLineEdit* edit, double a, double b);
void ShowCommonFloatInCombo(QComboBox* combo, double a, double b);
/// a when a = b exactly, else an empty text.
void ShowCommonText(QLineEdit* edit, const QString& a, const QString& b);
void ShowCommonTextInCombo(QComboBox* combo, const QString& a, const QString& b);
/// The swatch's BGRA colour = a when a = b, else 0 (no colour).
void ShowCommonColor(tBarva* swatch, uint32_t a, uint32_t b);

/// Nothing when the box is grayed; otherwise sets the mask bits when
/// checked xor invert, else clears them.
void ApplyCheckToFlags32(uint32_t& flags, const QCheckBox* box, uint32_t mask, bool invert = false);
void ApplyCheckToFlags8(uint8_t& flags, const QCheckBox* box, uint8_t mask, bool invert = false);

/// The stored three-valued form: 1 unchecked, 2 checked, any other grayed.
void SetCheckBoxTriState(QCheckBox* box, uint8_t value);
/// Unchecked 1, checked 2, grayed 0.
uint8_t GetCheckBoxTriState(const QCheckBox* box);
