#pragma once
// The program ini file "Quv.ini" in the base folder, where an administrator
// pins the main folders and two technical switches. Read once at start-up,
// never written; a missing file leaves every value at its default.
#include <QHash>
#include <QString>
#include <optional>

/// A read-only ini text: [sections] and key=value lines. Section and key
/// names compare without regard to case; the first occurrence of a key wins;
/// lines starting with ";" or "#" are comments; a value enclosed in matching
/// quotes loses them. Text with a byte-order mark is UTF-8 or UTF-16; text
/// without one is UTF-8 when it is valid UTF-8, otherwise Windows-1250 (files
/// written on the Czech and Slovak systems the program came from).
class tIniFile {
public:
    /// Parses ini text held in memory.
    static tIniFile FromBytes(const QByteArray& bytes);
    /// Reads a file; throws tQuvError when it exists but cannot be opened.
    static tIniFile FromFile(const QString& fileName);

    /// The value as it stands (trimmed), or the default when the key is absent.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    /// The value as an integer (decimal, or hexadecimal after "0x" or "$",
    /// optionally signed), or the default when absent or not such a number.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    /// ReadInteger: any non-zero number is true.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

private:
    std::optional<QString> Value(const QString& section, const QString& key) const;
    QHash<QString, QString> fValues;  // "section\nkey" in lower case -> value
};

/// The values of "Quv.ini"; one program-wide instance filled at start-up.
struct tQuvIni {
    // [Directories]: a non-empty folder replaces the configured one and is
    // locked in the settings dialog (DirOrvandis: the plant encyclopaedia).
    QString DirProjects;
    QString DirAutoSave;
    QString DirTextures;
    QString DirData;
    QString DirOrvandis;
    // [Misc]
    bool BufferedWrite = false;            ///< autosave through a 32768-byte write buffer
    bool VersionInfoInProjectDir = false;  ///< "QUV.VER" in the projects folder

    /// Sets every field from the file when it exists (absent keys give empty
    /// texts and false; backslashes in folders become slashes); a missing file keeps the values as they are. An
    /// existing file that cannot be opened raises the file-open error.
    void NactiZIniSouboru(const QString& aSoubor);
};

/// File name of the program ini file in the base folder.
inline constexpr char16_t kQuvIniFileName[] = u"Quv.ini";

/// The program-wide record, read-only once start-up has filled it.
const tQuvIni& QuvIni();
/// Start-up: fills the program-wide record from the file (the base folder
/// followed by kQuvIniFileName), before the folders are set up.
void LoadQuvIni(const QString& fileName);
