/*
 * Turns typed reads and writes into raw access on one path string per value. The public functions
 * build the path with ValuePath or NormalisedKey and pass it to the virtual raw functions of the
 * installed store; the memory store's removal and child search are defined here too. Values and
 * keys share one path space, so a slash may only separate parts. SettingsStore falls back to a
 * memory store while none is installed.
 */
#include "platform/settings_store.h"

#include "platform/memory_settings_store.h"

namespace {

tMemorySettingsStore gHeadlessSettings;
tSettingsStore* gStore = nullptr;

// The percent sign is encoded too, otherwise the names a/b and a%2Fb would share one path; they
// become a%2Fb and a%252Fb.
QString EncodedName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == QLatin1Char('%'))
            out += QLatin1String("%25");
        else if (c == QLatin1Char('/'))
            out += QLatin1String("%2F");
        else if (c == QLatin1Char('\\'))
            out += QLatin1String("%5C");
        else
            out += c;
    }
    return out;
}

}  // namespace

QString tSettingsStore::NormalisedKey(const QString& key) {
    QStringList parts = QString(key).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The first two parts are dropped only together: SOFTWARE/QUV alone gives the root,
    // SOFTWARE/Other stays as it is.
    if (parts.size() >= 2 && parts[0].compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) == 0 &&
        parts[1].compare(QLatin1String("QUV"), Qt::CaseInsensitive) == 0)
        parts.remove(0, 2);
    return parts.join(QLatin1Char('/'));
}

QString tSettingsStore::ValuePath(const QString& key, const QString& name) {
    const QString k = NormalisedKey(key);
    return k.isEmpty() ? EncodedName(name) : k + QLatin1Char('/') + EncodedName(name);
}

std::optional<int32_t> tSettingsStore::ReadInteger(const QString& key, const QString& name) const {
    const QVariant v = RawValue(ValuePath(key, name));
    if (!v.isValid()) return std::nullopt;
    bool ok = false;
    // Text counts when it is a whole decimal number: 42 with blanks around it reads as 42, 0x1F is
    // refused. Reading 64 bits first lets the range check below reject 2147483648 instead of
    // wrapping it.
    const qlonglong n = v.typeId() == QMetaType::QString ? v.toString().trimmed().toLongLong(&ok, 10)
                                                          : v.toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(n);
}

std::optional<bool> tSettingsStore::ReadBool(const QString& key, const QString& name) const {
    // Numbers come first, so the text 2 is true; then the two words are tried. Text such as yes
    // gives nullopt, not false.
    if (const auto n = ReadInteger(key, name)) return *n != 0;
    const auto text = ReadString(key, name);
    if (!text) return std::nullopt;
    if (text->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (text->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

std::optional<QString> tSettingsStore::ReadString(const QString& key, const QString& name) const {
    const QVariant v = RawValue(ValuePath(key, name));
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

void tSettingsStore::WriteInteger(const QString& key, const QString& name, int32_t value) {
    SetRawValue(ValuePath(key, name), QVariant(static_cast<int>(value)));
}

void tSettingsStore::WriteBool(const QString& key, const QString& name, bool value) {
    WriteInteger(key, name, value ? 1 : 0);
}

void tSettingsStore::WriteString(const QString& key, const QString& name, const QString& value) {
    SetRawValue(ValuePath(key, name), QVariant(value));
}

bool tSettingsStore::ValueExists(const QString& key, const QString& name) const {
    return RawValue(ValuePath(key, name)).isValid();
}

bool tSettingsStore::KeyExists(const QString& key) const { return HasChildren(NormalisedKey(key)); }

void tSettingsStore::DeleteValue(const QString& key, const QString& name) { RemoveRaw(ValuePath(key, name)); }

void tSettingsStore::DeleteKey(const QString& key) {
    const QString k = NormalisedKey(key);
    // Deleting the root would wipe every setting; the registry refuses it too.
    if (!k.isEmpty()) RemoveRaw(k);
}

void tMemorySettingsStore::RemoveRaw(const QString& path) {
    fValues.remove(path);
    // The slash limits the prefix to real children: removing Camera takes Camera/Zoom but leaves
    // Camera2/Zoom. Sorted keys with one prefix lie together, so the loop ends at the first other
    // key.
    const QString below = path + QLatin1Char('/');
    for (auto it = fValues.lowerBound(below); it != fValues.end() && it.key().startsWith(below);) it = fValues.erase(it);
}

bool tMemorySettingsStore::HasChildren(const QString& key) const {
    // The root has no prefix to search for; any stored value counts.
    if (key.isEmpty()) return !fValues.isEmpty();
    const QString below = key + QLatin1Char('/');
    const auto it = fValues.lowerBound(below);
    return it != fValues.end() && it.key().startsWith(below);
}

void SetSettingsStore(tSettingsStore* store) { gStore = store; }
tSettingsStore& SettingsStore() { return gStore ? *gStore : gHeadlessSettings; }
