#pragma once
// Settings kept in memory only: the headless default, and the base of the
// test fake.
#include <QMap>

#include "platform/settings_store.h"

class tMemorySettingsStore : public tSettingsStore {
public:
    bool Flush() override { return true; }
    /// Forgets every value.
    void Clear() { fValues.clear(); }

protected:
    QVariant RawValue(const QString& path) const override { return fValues.value(path); }
    void SetRawValue(const QString& path, const QVariant& value) override { fValues.insert(path, value); }
    void RemoveRaw(const QString& path) override;
    bool HasChildren(const QString& key) const override;

private:
    QMap<QString, QVariant> fValues;  ///< by value path, sorted so a key's values are adjacent
};
