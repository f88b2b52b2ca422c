#pragma once
// Settings in memory for tests, able to refuse writes as a read-only
// registry key or a full disk would.
#include "platform/memory_settings_store.h"

class tFakeSettingsStore : public tMemorySettingsStore {
public:
    bool fRefuseWrites = false;  ///< writes and deletions change nothing, Flush answers false

    bool Flush() override { return !fRefuseWrites; }
    void Reset() {
        Clear();
        fRefuseWrites = false;
    }

protected:
    void SetRawValue(const QString& path, const QVariant& value) override {
        if (!fRefuseWrites) tMemorySettingsStore::SetRawValue(path, value);
    }
    void RemoveRaw(const QString& path) override {
        if (!fRefuseWrites) tMemorySettingsStore::RemoveRaw(path);
    }
};

/// The fake installed by the test main for the whole run.
tFakeSettingsStore& FakeSettings();
