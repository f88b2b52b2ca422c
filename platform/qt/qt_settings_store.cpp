/*
 * Keeps the program's settings in one INI file through QSettings, which holds changes in memory
 * until it syncs them.
 */
#include "platform/qt/qt_settings_store.h"

tQtSettingsStore::tQtSettingsStore()
    : fSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QUV"), QStringLiteral("Florvane")) {}

tQtSettingsStore::tQtSettingsStore(const QString& fileName) : fSettings(fileName, QSettings::IniFormat) {}

bool tQtSettingsStore::Flush() {
    fSettings.sync();
    // The status is read after sync(), which is what meets the file errors.
    return fSettings.status() == QSettings::NoError;
}

QVariant tQtSettingsStore::RawValue(const QString& path) const { return fSettings.value(path); }

void tQtSettingsStore::SetRawValue(const QString& path, const QVariant& value) { fSettings.setValue(path, value); }

void tQtSettingsStore::RemoveRaw(const QString& path) { fSettings.remove(path); }

bool tQtSettingsStore::HasChildren(const QString& key) const {
    // An empty key asks about the whole store.
    if (key.isEmpty()) return !fSettings.allKeys().isEmpty();
    fSettings.beginGroup(key);
    const bool any = !fSettings.childKeys().isEmpty() || !fSettings.childGroups().isEmpty();
    // Must match beginGroup(), or later paths would be looked up below this key.
    fSettings.endGroup();
    return any;
}
