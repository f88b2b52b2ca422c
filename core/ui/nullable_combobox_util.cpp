/*
 * Keeps each choice's number as the item data of its line, so selecting and reading work by value
 * and do not depend on whether the extra first line is present.
 */
#include "core/ui/nullable_combobox_util.h"

#include <QComboBox>

namespace {
constexpr int kNemenit = -1;
}  // namespace

void FillNullableBooleanItems(QComboBox* aCombo, bool aVicePrvku) {
    aCombo->clear();
    if (aVicePrvku) aCombo->addItem(QString::fromUtf8("- neměnit -"), kNemenit);
    aCombo->addItem(QStringLiteral("- nenastaveno -"), 255);
    aCombo->addItem(QStringLiteral("Ano"), 1);
    aCombo->addItem(QStringLiteral("Ne"), 0);
}

void SelectNullableBoolean(QComboBox* aCombo, uint8_t a, uint8_t b) {
    // For a = 1 and b = 0 this looks up -1; without that line findData returns -1, which clears
    // the selection.
    aCombo->setCurrentIndex(aCombo->findData(a == b ? int(a) : kNemenit));
}

uint8_t GetNullableBoolean(const QComboBox* aCombo) {
    if (aCombo->currentIndex() < 0) return 255;
    const int v = aCombo->currentData().toInt();
    return v == 0 || v == 1 ? uint8_t(v) : uint8_t(255);
}

bool IsNullableBooleanChosen(const QComboBox* aCombo) {
    return aCombo->currentIndex() >= 0 && aCombo->currentData().toInt() != kNemenit;
}
