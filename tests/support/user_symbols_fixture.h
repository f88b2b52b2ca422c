#pragma once
// A test of the user symbol library starts and ends with an empty library,
// no stored symbols and a fresh fake user.
#include <QString>
#include <gtest/gtest.h>

#include "elements/plants/symbol_library.h"
#include "platform/settings_store.h"
#include "support/fake_user_interaction.h"

class UserSymbolsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        FakeUser().Reset();
        UzivatelskeZnacky().clear();
        UzivatelskeZnacky().fZmenen = false;
        SettingsStore().DeleteKey(QStringLiteral("Znacky"));
    }
    void TearDown() override {
        UzivatelskeZnacky().clear();
        UzivatelskeZnacky().fZmenen = false;
    }
};
