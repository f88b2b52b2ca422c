// Number fields of dialogs: a bad text focuses the control (and for reals
// selects its text) and raises its message; empty texts give 0
// only in the OrZero readers; expressions are accepted; rewrite puts the
// canonical text back only when it differs.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "core/ui/number_edits.h"
#include "platform/errors.h"
#include "support/locale_guard.h"

namespace {

// Exercises the functions that read numbers from edits, combo boxes and spin boxes and those that
// write them. A reader answers a bad text in two ways: it throws a tQuvError, whose message Raised
// returns for comparison, and it moves the focus, which Focused asks the dialog for. The focus
// starts on a separate edit so that the move can be seen. The English locale of the fixture fixes
// the decimal point and the thousands comma that the texts and messages rely on.
const QString kInteger = QStringLiteral("Hodnota (celé číslo) je chybně zadána.");
const QString kFloat = QStringLiteral("Hodnota (desetinné číslo) je chybně zadána.");

/// A shown dialog with a focus sink and the control under test.
class NumberEdits : public testing::Test {
protected:
    void SetUp() override {
        fDialog = std::make_unique<QDialog>();
        // The controls are made without a parent; adding them to this layout hands them to the
        // dialog, so the raw pointers are valid only while fDialog lives.
        auto* layout = new QVBoxLayout(fDialog.get());
        fOther = new QLineEdit;
        fEdit = new QLineEdit;
        fCombo = new QComboBox;
        // Without this the box has no line edit, and the tests could neither set a free text nor
        // read its selection.
        fCombo->setEditable(true);
        fSpin = new QSpinBox;
        // The casts give the braced list one element type; the loop could not deduce it from three
        // widget classes.
        for (QWidget* w : {static_cast<QWidget*>(fOther), static_cast<QWidget*>(fEdit), static_cast<QWidget*>(fCombo),
                           static_cast<QWidget*>(fSpin)})
            layout->addWidget(w);
        fDialog->show();
        fOther->setFocus();
    }

    /// The message raised by the reader, or "<none>".
    template <class tRead>
    QString Raised(tRead read) {
        // Only tQuvError is turned into text; another exception passes through and fails the test.
        try {
            read();
        } catch (const tQuvError& e) {
            return e.Message();
        }
        return QStringLiteral("<none>");
    }

    // The dialog remembers the child that last got setFocus, even when its window is not active,
    // so this works without window activation.
    QWidget* Focused() const { return fDialog->focusWidget(); }

    tLocaleGuard fLocale{QLocale(QLocale::English, QLocale::UnitedStates)};
    std::unique_ptr<QDialog> fDialog;
    QLineEdit* fOther = nullptr;
    QLineEdit* fEdit = nullptr;
    QComboBox* fCombo = nullptr;
    QSpinBox* fSpin = nullptr;
};

}  // namespace

TEST_F(NumberEdits, EditFloatOrZero) {
    fEdit->setText(QStringLiteral("   "));
    EXPECT_EQ(EditFloatOrZero(fEdit), 0);
    fEdit->setText(QStringLiteral("2*3"));
    EXPECT_EQ(EditFloatOrZero(fEdit), 6);
    fEdit->setText(QStringLiteral("1 250.5"));
    EXPECT_EQ(EditFloatOrZero(fEdit), 1250.5);
    // Successful reads leave the focus where it was.
    EXPECT_EQ(Focused(), fOther);

    fEdit->setText(QStringLiteral("abc"));
    EXPECT_EQ(Raised([&] { EditFloatOrZero(fEdit); }), kFloat);
    EXPECT_EQ(Focused(), fEdit);
    EXPECT_EQ(fEdit->selectedText(), QStringLiteral("abc"));
}

TEST_F(NumberEdits, ComboBoxFloatOrZero) {
    fCombo->setEditText(QStringLiteral(" 2*1.5 "));
    EXPECT_EQ(ComboBoxFloatOrZero(fCombo), 3);
    fCombo->setEditText(QStringLiteral("1/"));
    EXPECT_EQ(Raised([&] { ComboBoxFloatOrZero(fCombo); }), kFloat);
    // The focus is expected on the box itself, while the selection lies in its inner line edit.
    EXPECT_EQ(Focused(), fCombo);
    EXPECT_EQ(fCombo->lineEdit()->selectedText(), QStringLiteral("1/"));
}

TEST_F(NumberEdits, EditFloatInRange) {
    fEdit->setText(QStringLiteral("11"));
    EXPECT_EQ(Raised([&] { EditFloatInRange(fEdit, 0, 10, false); }),
              QStringLiteral("Vámi zadaná hodnota (11.00) je mimo povolený rozsah (0.00 - 10.00)."));
    EXPECT_EQ(Focused(), fEdit);
    // The message prints its numbers with two decimals and the locale's grouping, so 12345 appears
    // as 12,345.00.
    fEdit->setText(QStringLiteral("12345"));
    EXPECT_EQ(Raised([&] { EditFloatInRange(fEdit, 0, 10, false); }),
              QStringLiteral("Vámi zadaná hodnota (12,345.00) je mimo povolený rozsah (0.00 - 10.00)."));
    // The upper bound itself belongs to the range.
    fEdit->setText(QStringLiteral("10"));
    EXPECT_EQ(EditFloatInRange(fEdit, 0, 10, false), 10);
    fEdit->setText(QStringLiteral(" "));
    EXPECT_EQ(EditFloatInRange(fEdit, 1, 10, true), 0);  // outside the range, but empty is allowed
    // The same blank text must raise once empty is not allowed; the wording is left open here.
    EXPECT_FALSE(Raised([&] { EditFloatInRange(fEdit, 1, 10, false); }).startsWith(u"<none>"));
}

TEST_F(NumberEdits, EditFloat) {
    fEdit->setText(QStringLiteral("2*1.5"));
    EXPECT_EQ(EditFloat(fEdit, true), 3);
    EXPECT_EQ(fEdit->text(), QStringLiteral("3"));
    fEdit->setText(QStringLiteral(" 2.5 "));
    EXPECT_EQ(EditFloat(fEdit, true), 2.5);
    EXPECT_EQ(fEdit->text(), QStringLiteral(" 2.5 "));  // equal to the trimmed text: untouched
    // With false the text stays as typed, though its value 0.5 would be written without the last
    // zero.
    fEdit->setText(QStringLiteral("0.50"));
    EXPECT_EQ(EditFloat(fEdit, false), 0.5);
    EXPECT_EQ(fEdit->text(), QStringLiteral("0.50"));
    fEdit->setText(QString());
    EXPECT_EQ(Raised([&] { EditFloat(fEdit, true); }), kFloat);
    EXPECT_EQ(Focused(), fEdit);
}

TEST_F(NumberEdits, Integers) {
    fEdit->setText(QStringLiteral("007"));
    EXPECT_EQ(EditInteger(fEdit, true), 7);
    EXPECT_EQ(fEdit->text(), QStringLiteral("7"));
    fEdit->setText(QStringLiteral("+12"));
    EXPECT_EQ(EditInteger(fEdit, false), 12);
    EXPECT_EQ(fEdit->text(), QStringLiteral("+12"));
    // Integers take no expressions, unlike reals, and 3000000000 exceeds the 32-bit maximum of
    // 2147483647.
    for (const char* bad : {"", "1.5", "2*3", "3000000000"}) {
        // The focus is moved away before each text, or a later round would pass on the focus left
        // by the first.
        fOther->setFocus();
        fEdit->setText(QString::fromLatin1(bad));
        EXPECT_EQ(Raised([&] { EditInteger(fEdit, true); }), kInteger) << bad;
        EXPECT_EQ(Focused(), fEdit) << bad;
    }

    fEdit->setText(QStringLiteral("  "));
    EXPECT_EQ(ControlIntOrZero(fEdit), 0);
    fCombo->setEditText(QStringLiteral(" 42 "));
    EXPECT_EQ(ControlIntOrZero(fCombo), 42);
    // The suffix makes the shown text 17 mm, which is no number, yet the value must still be read.
    fSpin->setSuffix(QStringLiteral(" mm"));
    fSpin->setValue(17);
    EXPECT_EQ(ControlIntOrZero(fSpin), 17);
    fOther->setFocus();
    fCombo->setEditText(QStringLiteral("x"));
    EXPECT_EQ(Raised([&] { ControlIntOrZero(fCombo); }), kInteger);
    EXPECT_EQ(Focused(), fCombo);
}

TEST_F(NumberEdits, WritingValues) {
    tLocaleGuard czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // Zero is written as an empty text, which the OrZero readers turn back into 0.
    SetEditFloatOrBlank(fEdit, 0);
    EXPECT_EQ(fEdit->text(), QString());
    SetEditFloatOrBlank(fEdit, 1234.5);
    // The number is written without a thousands separator.
    EXPECT_EQ(fEdit->text(), QStringLiteral("1234,5"));
    EXPECT_EQ(EditFloatOrZero(fEdit), 1234.5);  // what is written reads back
    SetEditIntOrBlank(fEdit, 0);
    EXPECT_EQ(fEdit->text(), QString());
    SetEditIntOrBlank(fEdit, -3);
    EXPECT_EQ(fEdit->text(), QStringLiteral("-3"));
}
