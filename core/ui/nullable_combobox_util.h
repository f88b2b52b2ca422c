#pragma once
// A drop-down list that edits a yes/no value that may be not set (a
// tNullableBoolean byte): "- nenastaveno -" (255), "Ano" (1), "Ne" (0), and
// first, when several elements are edited, "- neměnit -" (-1), which leaves
// each element's own value.
#include <cstdint>

class QComboBox;

void FillNullableBooleanItems(QComboBox* aCombo, bool aVicePrvku);
/// The line of value a when a equals b (none when no line has it), else "- neměnit -" (none without it).
void SelectNullableBoolean(QComboBox* aCombo, uint8_t a, uint8_t b);
/// 0 "Ne", 1 "Ano", 255 for any other line and for no selection.
uint8_t GetNullableBoolean(const QComboBox* aCombo);
/// A line is selected and it is not "- neměnit -".
bool IsNullableBooleanChosen(const QComboBox* aCombo);
