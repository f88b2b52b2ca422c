#pragma once
// ZIP archives held in memory (the sample projects the program carries):
// the list of entries, lookup by name, reading an entry (stored and deflate
// entries), and writing a new archive for the build tools and tests.
#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class tZipArchiv {
public:
    /// Opens the archive in aData (kept by the object); a damaged archive
    /// raises tQuvError "Archiv ZIP je poškozený.".
    explicit tZipArchiv(QByteArray aData);
    ~tZipArchiv();
    tZipArchiv(const tZipArchiv&) = delete;
    tZipArchiv& operator=(const tZipArchiv&) = delete;

    int Pocet() const;
    /// The entry's name (UTF-8 names as such, others as code page 437 gives them).
    QString Jmeno(int aIndex) const;
    /// The index of the entry of that exact name; -1 when there is none.
    int Najdi(const QString& aJmeno) const;
    /// The entry's bytes; an entry larger than aNejvic bytes, or one that
    /// cannot be read, raises tQuvError.
    QByteArray Cti(int aIndex, qint64 aNejvic = qint64(256) << 20) const;

private:
    struct tStav;
    std::unique_ptr<tStav> f;
};

/// A new archive with the entries in the given order, deflated.
QByteArray VytvorZip(const std::vector<std::pair<QString, QByteArray>>& aPolozky);
