// Property dialogs are found by type code; a code without one gives none.
#include <gtest/gtest.h>

#include <QDialog>
#include <memory>

#include "document/ui/element_dialogs.h"

namespace {
QDialog* TestDialog() {
    auto* d = new QDialog;
    d->setObjectName(QStringLiteral("TTestForm"));
    return d;
}
}  // namespace

TEST(ElementDialogs, FoundByTypeCode) {
    EXPECT_EQ(CreateElementDialog(53), nullptr);
    RegisterElementDialog(60001, TestDialog);
    std::unique_ptr<QDialog> d(CreateElementDialog(60001));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), QStringLiteral("TTestForm"));
    RegisterElementDialog(60001, nullptr);
    EXPECT_EQ(CreateElementDialog(60001), nullptr);
}
