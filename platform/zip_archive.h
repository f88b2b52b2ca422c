#pragma once
// ZIP archives held in memory (the sample projects the program carries,
// spreadsheet workbooks): the list of entries, lookup by name, reading an
// entry whole or as a stream (stored and deflate entries), and writing a new
// archive for the build tools and tests. What one archive inflates is
// bounded in total, so a small archive that inflates to gigabytes (a "zip
// bomb") is refused before it fills the memory.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

/// The most one archive inflates in all its entries read.
inline constexpr qint64 kNejvicRozbalenoZArchivu = qint64(256) << 20;

class tZipArchiv {
public:
    /// Opens the archive in aData (kept by the object); a damaged archive
    /// raises tQuvError "Archiv ZIP je poškozený.". All entries read from it
    /// together inflate to at most aNejvicCelkem bytes.
    explicit tZipArchiv(QByteArray aData, qint64 aNejvicCelkem = kNejvicRozbalenoZArchivu);
    ~tZipArchiv();
    tZipArchiv(const tZipArchiv&) = delete;
    tZipArchiv& operator=(const tZipArchiv&) = delete;

    int Pocet() const;
    /// The entry's name (UTF-8 names as such, others as code page 437 gives them).
    QString Jmeno(int aIndex) const;
    /// The index of the entry of that exact name; -1 when there is none.
    int Najdi(const QString& aJmeno) const;
    /// The size the entry declares it inflates to (a stream that inflates
    /// to more is damaged); -1 for an entry that cannot be read.
    qint64 Velikost(int aIndex) const;
    /// The entry's bytes; an entry larger than aNejvic bytes or than what
    /// the archive may still inflate, or one that cannot be read, raises
    /// tQuvError.
    QByteArray Cti(int aIndex, qint64 aNejvic = qint64(256) << 20) const;
    /// The entry as a sequential stream that inflates as it is read (for
    /// parts read piece by piece, such as a worksheet). A read error of the
    /// stream is the archive's: damaged, or more than the archive may
    /// inflate (then Prekroceno() is true). The stream must not outlive the
    /// archive. Raises tQuvError when the entry cannot be opened or already
    /// declares more than the archive may inflate.
    std::unique_ptr<QIODevice> Otevri(int aIndex) const;
    /// True once a read stopped at the total the archive may inflate.
    bool Prekroceno() const;
    /// True once a stream found its entry damaged.
    bool Poskozeno() const;

private:
    struct tStav;
    std::unique_ptr<tStav> f;
};

/// A new archive with the entries in the given order, deflated.
QByteArray VytvorZip(const std::vector<std::pair<QString, QByteArray>>& aPolozky);
