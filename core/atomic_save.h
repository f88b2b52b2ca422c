#pragma once
// Saving a user file so that at no moment does its name point at nothing or
// at a partial file: the new content goes to a temporary file in the same
// folder ("<file>.~tmp"), is flushed to the disk, the previous file is kept
// for its ".bak" (a hard link, or a copy where the file system has none,
// taken before anything replaces it), the temporary file is renamed over
// the file in one step and the kept copy then over the previous ".bak"; the
// folder is flushed so the renames last.
// Every user file of the program is written through here.
//
// The file layer's steps can be made to fail (tSaveFault) so that tests
// show that after any failure the previous file is intact.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class tStream;

/// Whether a save keeps the previous file as its ".bak" (BackupFileName).
enum class tZaloha : uint8_t { Bez, Ponechat };

/// Who may read the saved file: Bezny as the file it replaces allowed (a
/// new file as the user's umask allows), JenVlastnik only its owner
/// whatever the replaced file allowed (keys).
enum class tPristup : uint8_t { Bezny, JenVlastnik };

/// Writes the bytes in place of the file as described above. A failure at
/// any step removes the temporary file, leaves the previous file (and the
/// previous backup) as they were and throws tQuvError naming the file and
/// the cause in Czech.
void SaveFileAtomically(const QString& fileName, const QByteArray& bytes, tZaloha zaloha = tZaloha::Ponechat,
                        tPristup pristup = tPristup::Bezny);
/// The same with the content made by a writer, whose stream goes straight to
/// the temporary file (through a buffer); an exception of the writer
/// propagates with nothing on the disk changed, and a failed write fails the
/// save even when the writer caught its error.
void SaveFileAtomically(const QString& fileName, const std::function<void(tStream&)>& writer,
                        tZaloha zaloha = tZaloha::Ponechat, tPristup pristup = tPristup::Bezny);

/// Writes the bytes to a new file of that path (one already there goes) and
/// flushes it to the disk before it returns, for a file its caller puts in
/// place together with others (the files of a shapefile set, made in a
/// scratch folder of their own). A failure removes the file and throws
/// tQuvError "Soubor "<shownName>" nelze zapsat: <cause>." The injected
/// faults of the file's steps apply (CreateTemp to CloseTemp).
void WriteFileToDisk(const QString& path, const QByteArray& bytes, const QString& shownName);

/// Flushes the entries of a folder (the files renamed into it) to the disk;
/// a failure is not reported.
void SyncFolderEntries(const QString& folder);

/// The steps of a save at which the file layer can fail.
enum class tSaveStep : uint8_t {
    CreateTemp,  ///< opening the temporary file
    Write,       ///< writing the content
    SyncTemp,    ///< flushing the temporary file to the disk
    CloseTemp,   ///< closing it
    Backup,      ///< linking or copying the previous file to its backup
    Rename,      ///< renaming the temporary file over the file
    SyncFolder   ///< flushing the folder
};

/// An injected failure: the call of that step fails with the error number;
/// a Write fault first writes AfterBytes bytes (a disk that fills up part-way).
struct tSaveFault {
    tSaveStep Step = tSaveStep::Write;
    int Errno = 0;
    int64_t AfterBytes = 0;
};

/// Makes every following save fail as the fault says, until it is removed
/// (std::nullopt). Tests only.
void SetSaveFault(std::optional<tSaveFault> fault);

/// Installs a fault for its lifetime.
class tSaveFaultScope {
public:
    explicit tSaveFaultScope(const tSaveFault& fault) { SetSaveFault(fault); }
    ~tSaveFaultScope() { SetSaveFault(std::nullopt); }
    tSaveFaultScope(const tSaveFaultScope&) = delete;
    tSaveFaultScope& operator=(const tSaveFaultScope&) = delete;
};
