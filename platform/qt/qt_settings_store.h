#pragma once
// The settings store on QSettings (INI format, organisation "QUV"): the
// user's file is $XDG_CONFIG_HOME/QUV/Florvane.ini.
#include <QSettings>

#include "platform/settings_store.h"

class tQtSettingsStore final : public tSettingsStore {
public:
    /// The user's store.
    tQtSettingsStore();
    /// A store in the given INI file.
    explicit tQtSettingsStore(const QString& fileName);

    bool Flush() override;
    /// The file the store reads and writes.
    QString FileName() const { return fSettings.fileName(); }

protected:
    QVariant RawValue(const QString& path) const override;
    void SetRawValue(const QString& path, const QVariant& value) override;
    void RemoveRaw(const QString& path) override;
    bool HasChildren(const QString& key) const override;

private:
    mutable QSettings fSettings;  // groups are entered and left while reading
};
