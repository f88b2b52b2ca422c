// Dialog keys: Enter is consumed and moves the focus to the next tab stop
// (skipping disabled, hidden and non-tab controls); Esc is consumed and
// reported; other keys are left alone; focusing a null, disabled or hidden
// control does nothing.
#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>

#include "core/ui/focus_and_keys.h"

namespace {

struct tForm {
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    QLineEdit* first = new QLineEdit;
    QLineEdit* disabled = new QLineEdit;
    QLineEdit* hidden = new QLineEdit;
    QLabel* label = new QLabel(QStringLiteral("no focus"));
    QLineEdit* last = new QLineEdit;

    tForm() {
        auto* layout = new QVBoxLayout(dialog.get());
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(disabled),
                           static_cast<QWidget*>(hidden), static_cast<QWidget*>(label), static_cast<QWidget*>(last)})
            layout->addWidget(w);
        disabled->setEnabled(false);
        dialog->show();
        hidden->hide();
        first->setFocus();
    }
};

}  // namespace

TEST(FocusAndKeys, EnterMovesToTheNextTabStop) {
    tForm form;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    enter.ignore();
    EXPECT_TRUE(EnterToNextControl(form.dialog.get(), &enter));
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(form.dialog->focusWidget(), form.last);

    QKeyEvent keypad(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(EnterToNextControl(form.dialog.get(), &keypad));
    EXPECT_EQ(form.dialog->focusWidget(), form.first);  // wraps round

    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    other.ignore();
    EXPECT_FALSE(EnterToNextControl(form.dialog.get(), &other));
    EXPECT_FALSE(other.isAccepted());
    EXPECT_EQ(form.dialog->focusWidget(), form.first);
}

TEST(FocusAndKeys, EscapeIsConsumed) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    escape.ignore();
    EXPECT_TRUE(IsEscapeKey(&escape));
    EXPECT_TRUE(escape.isAccepted());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    enter.ignore();
    EXPECT_FALSE(IsEscapeKey(&enter));
    EXPECT_FALSE(enter.isAccepted());
}

TEST(FocusAndKeys, SafeSetFocusIgnoresWhatCannotTakeIt) {
    tForm form;
    SafeSetFocus(nullptr);
    SafeSetFocus(form.disabled);
    TrySetFocus(form.hidden);
    EXPECT_EQ(form.dialog->focusWidget(), form.first);
    SafeSetFocus(form.last);
    EXPECT_EQ(form.dialog->focusWidget(), form.last);

    // A dialog not shown yet takes the focus for when it opens.
    QDialog later;
    auto* edit = new QLineEdit(&later);
    TrySetFocus(edit);
    later.show();
    EXPECT_EQ(later.focusWidget(), edit);
}
