/*
 * Turns ini text into one flat hash and answers lookups from it. The bytes are decoded once and
 * split into lines, and the parser and the readers build their hash keys with the same helper, so
 * case folding agrees on both sides. ReadBool rests on ReadInteger, and both it and ReadString
 * rest on Value. LoadQuvIni fills the single program-wide record through such a parsed file;
 * QuvIni returns a reference to that record, which holds defaults until then.
 */
#include "core/ini_file.h"

#include <QFileInfo>
#include <QStringDecoder>

#include "core/code_pages.h"
#include "core/stream.h"

namespace {

// The marks are tested first because they settle the encoding. Without one, a single invalid UTF-8
// sequence sends the whole text, not just that spot, through Windows-1250.
QString DecodeIniText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) return QStringDecoder(QStringConverter::Utf16LE)(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF")) return QStringDecoder(QStringConverter::Utf16BE)(bytes.mid(2));
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return Windows1250ToString(bytes);
}

// A newline cannot occur inside a parsed name, since the text was split at newlines. So section
// "a" with key "bc" never meets section "ab" with key "c".
QString Slot(const QString& section, const QString& key) {
    return section.toLower() + QLatin1Char('\n') + key.toLower();
}

QString Unquoted(const QString& value) {
    // The length test stops a lone quote from serving as both opening and closing mark. Only one
    // pair is removed.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

}  // namespace

tIniFile tIniFile::FromBytes(const QByteArray& bytes) {
    tIniFile ini;
    QString section;
    const QString text = DecodeIniText(bytes);
    for (QStringView raw : QStringView(text).split(u'\n')) {
        const QStringView line = raw.trimmed();  // also drops a CR of CR LF
        // Comments are recognised only at the start of a line; a ";" after a value stays in the
        // value.
        if (line.isEmpty() || line.front() == u';' || line.front() == u'#') continue;
        if (line.front() == u'[') {
            const qsizetype close = line.indexOf(u']');
            // Without a closing bracket the rest of the line is the name. For "[Misc]" close is 5,
            // so 4 characters are taken.
            section = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed().toString();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Skips lines with no "=" (-1) and lines with an empty key (0).
        if (eq <= 0) continue;
        const QString slot = Slot(section, line.left(eq).trimmed().toString());
        // Trimming comes before unquoting, so blanks inside quotes survive. Later "=" signs belong
        // to the value.
        if (!ini.fValues.contains(slot)) ini.fValues.insert(slot, Unquoted(line.mid(eq + 1).trimmed().toString()));
    }
    return ini;
}

tIniFile tIniFile::FromFile(const QString& fileName) {
    tFileStream file(fileName, tFileStream::tMode::Read);
    return FromBytes(file.ReadBytes(file.Size()));
}

// An empty optional means the key is absent; "key=" yields an empty text, which ReadString returns
// instead of the default.
std::optional<QString> tIniFile::Value(const QString& section, const QString& key) const {
    const auto it = fValues.constFind(Slot(section, key));
    if (it == fValues.constEnd()) return std::nullopt;
    return *it;
}

QString tIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
    return Value(section, key).value_or(defaultValue);
}

// The sign comes before the base prefix: "-$10" gives -16.
int tIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    const std::optional<QString> value = Value(section, key);
    if (!value) return defaultValue;
    QStringView digits(*value);
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'-' || digits.front() == u'+')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    int base = 10;
    if (digits.startsWith(u'$')) {
        base = 16;
        digits = digits.mid(1);
    } else if (digits.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(2);
    }
    // toLongLong would accept a second sign or a prefix of its own.
    if (digits.isEmpty() || digits.front() == u'-' || digits.front() == u'+' || digits.startsWith(u"0x", Qt::CaseInsensitive))
        return defaultValue;
    bool ok = false;
    const qlonglong magnitude = digits.toLongLong(&ok, base);
    if (!ok) return defaultValue;
    const qlonglong n = negative ? -magnitude : magnitude;
    // The range is checked on the signed 64-bit number, so -2147483648 is accepted while
    // 2147483648 gives the default.
    if (n < INT32_MIN || n > INT32_MAX) return defaultValue;
    return static_cast<int>(n);
}

bool tIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void tQuvIni::NactiZIniSouboru(const QString& aSoubor) {
    if (!QFileInfo::exists(aSoubor)) return;
    // Parsing ends before the first field is assigned, so an exception here leaves the record
    // unchanged.
    const tIniFile ini = tIniFile::FromFile(aSoubor);
    const QString dirs = QStringLiteral("Directories");
    const QString misc = QStringLiteral("Misc");
    // Folders written on Windows use backslashes.
    const auto folder = [&](const char16_t* key) {
        return ini.ReadString(dirs, QString::fromUtf16(key)).replace(u'\\', u'/');
    };
    DirProjects = folder(u"DirProjects");
    DirAutoSave = folder(u"DirAutoSave");
    DirTextures = folder(u"DirTextures");
    DirData = folder(u"DirData");
    DirOrvandis = folder(u"DirOrvandis");
    BufferedWrite = ini.ReadBool(misc, QStringLiteral("BufferedWrite"), false);
    VersionInfoInProjectDir = ini.ReadBool(misc, QStringLiteral("VersionInfoInProjectDir"), false);
}

namespace {
tQuvIni gQuvIni;
}

const tQuvIni& QuvIni() { return gQuvIni; }
void LoadQuvIni(const QString& fileName) { gQuvIni.NactiZIniSouboru(fileName); }
