#pragma once
// The user's settings: what lives under the registry key
// HKEY_CURRENT_USER\SOFTWARE\QUV elsewhere ("MainForm", "RecentFiles",
// "WelcomeScreen", "Camera"). Keys are paths below that root; "\" and "/"
// both separate their parts, and a leading "SOFTWARE\QUV\" (any letter case)
// is dropped, so "SOFTWARE\QUV\Camera" and "Camera" name one key. Values are
// named within a key; a value name may hold any character. Key and value
// names are case-sensitive. Main thread only.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

/// The store. Storages implement the raw access on normalised paths; callers
/// use the typed functions, which mirror registry values: 32-bit integers,
/// Booleans (stored as the integers 1 and 0) and strings.
class tSettingsStore {
public:
    virtual ~tSettingsStore() = default;

    /// The value, or nullopt when it is missing or not a 32-bit integer.
    std::optional<int32_t> ReadInteger(const QString& key, const QString& name) const;
    /// An integer value other than 0 (or the text "true") is true; nullopt
    /// when the value is missing or neither.
    std::optional<bool> ReadBool(const QString& key, const QString& name) const;
    /// The value as text (a number reads as its decimal text); nullopt when
    /// it is missing.
    std::optional<QString> ReadString(const QString& key, const QString& name) const;
    void WriteInteger(const QString& key, const QString& name, int32_t value);
    void WriteBool(const QString& key, const QString& name, bool value);
    void WriteString(const QString& key, const QString& name, const QString& value);
    bool ValueExists(const QString& key, const QString& name) const;
    /// True when the key holds a value, or a key below it does.
    bool KeyExists(const QString& key) const;
    void DeleteValue(const QString& key, const QString& name);
    /// Deletes the key with its values and every key below it.
    void DeleteKey(const QString& key);
    /// Writes what is pending to storage; false when the storage refused.
    virtual bool Flush() = 0;

    /// The normalised form of a key ("MainForm/Sub"; the root is empty).
    static QString NormalisedKey(const QString& key);

protected:
    /// Raw access. path is the normalised key, then "/" and the value name
    /// with "%", "/" and "\" percent-encoded (just the name at the root).
    virtual QVariant RawValue(const QString& path) const = 0;
    virtual void SetRawValue(const QString& path, const QVariant& value) = 0;
    /// Removes the value or the key at path with everything below it.
    virtual void RemoveRaw(const QString& path) = 0;
    /// True when anything is stored below the normalised key.
    virtual bool HasChildren(const QString& key) const = 0;

private:
    static QString ValuePath(const QString& key, const QString& name);
};

/// Installs the store (not owned); nullptr puts the headless default back,
/// an empty store in memory.
void SetSettingsStore(tSettingsStore* store);
tSettingsStore& SettingsStore();
