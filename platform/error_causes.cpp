/*
 * Turns error numbers, Qt file errors and picture reader errors into short Czech phrases that fit
 * inside a longer message. The functions feed one another: a picture error on a file goes to the
 * file function, which looks for the error number behind Qt's text and hands it to the table of
 * numbers. Qt's coarser error codes decide only when no number is found.
 */
#include "platform/error_causes.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QImageReader>
#include <array>
#include <cerrno>

namespace {

/// The error numbers Qt's file texts are recovered from: those a file
/// operation can meet.
constexpr std::array kZnameCislaChyb = {ENOSPC,  EDQUOT, EACCES,  EPERM,  EROFS,  EIO,    ENOENT, ENAMETOOLONG,
                                        EFBIG,   EISDIR, ENOTDIR, EEXIST, EMFILE, ENFILE, ENOMEM, EBUSY,
                                        ETXTBSY, ELOOP,  EXDEV,   ENXIO,  ENODEV, EINVAL, ESTALE, ENOTEMPTY};

}  // namespace

QString PricinaSystemoveChyby(int aErrno, const QString& aCesta) {
    switch (aErrno) {
        case ENOSPC: return QStringLiteral("na disku není dost místa");
        case EDQUOT: return QStringLiteral("byla překročena kvóta disku");
        case EACCES:
        case EPERM: return QStringLiteral("přístup byl odepřen");
        case EROFS: return QStringLiteral("disk je určen pouze ke čtení");
        case EIO: return QStringLiteral("chyba čtení nebo zápisu na disk");
        // For "/a/b.txt" with "/a" present the answer is a missing file; with "/a" gone, or with
        // no path given, it is a missing folder.
        case ENOENT:
            // a save or a new file meets it only for its folder
            if (!aCesta.isEmpty() && QFileInfo(aCesta).absoluteDir().exists())
                return QStringLiteral("soubor neexistuje");
            return QStringLiteral("složka neexistuje");
        case ENAMETOOLONG: return QStringLiteral("název souboru je příliš dlouhý");
        case EFBIG: return QStringLiteral("soubor je větší, než systém dovoluje");
        case EISDIR: return QStringLiteral("na místě souboru je složka");
        case ENOTDIR: return QStringLiteral("část cesty není složka");
        case EEXIST: return QStringLiteral("soubor už existuje");
        case EMFILE:
        case ENFILE: return QStringLiteral("je otevřeno příliš mnoho souborů");
        case ENOMEM: return QStringLiteral("nedostatek paměti");
        case EAGAIN: return QStringLiteral("systém nyní nemá volné prostředky");
        case EBUSY:
        case ETXTBSY: return QStringLiteral("soubor je používán");
        case ELOOP: return QStringLiteral("cesta obsahuje příliš mnoho odkazů");
        case EXDEV: return QStringLiteral("soubor nelze přesunout na jiný disk");
        case ENXIO:
        case ENODEV: return QStringLiteral("zařízení není dostupné");
        case ESTALE: return QStringLiteral("síťový disk už soubor nenabízí");
        case ENOTEMPTY: return QStringLiteral("složka není prázdná");
        case EINVAL: return QStringLiteral("název souboru není platný");
        // A number without a phrase still reaches the user, so 9999 ends as "chyba systému č.
        // 9999".
        default: return QStringLiteral("chyba systému č. %1").arg(aErrno);
    }
}

// Goes from the most exact source to the vaguest: the recovered error number, a folder standing at
// the path, then Qt's error code. Call it while the file still holds the error of the failed
// operation, since unsetError clears both text and code.
QString PricinaChybySouboru(const QFileDevice& aSoubor) {
    const QString cesta = aSoubor.fileName();
    // Qt keeps the error number of a failed call only as its text, which it
    // makes with qt_error_string; the same function gives the same text for
    // the number behind it.
    const QString text = aSoubor.errorString();
    // The whole text must be equal, so a message that did not come from an error number matches
    // nothing and falls through to the checks below.
    for (const int cislo : kZnameCislaChyb)
        if (text == qt_error_string(cislo)) return PricinaSystemoveChyby(cislo, cesta);
    // Qt refuses a folder in the file's place with a text of its own
    if (!cesta.isEmpty() && QFileInfo(cesta).isDir()) return PricinaSystemoveChyby(EISDIR);
    // Codes that have a counterpart among the error numbers borrow its phrase, which keeps one
    // wording for one cause.
    switch (aSoubor.error()) {
        case QFileDevice::ResourceError: return PricinaSystemoveChyby(ENOSPC);
        case QFileDevice::PermissionsError: return PricinaSystemoveChyby(EACCES);
        case QFileDevice::OpenError:
            // Going through ENOENT with the path tells a missing file from a missing folder; an
            // existing file that would not open gets the general text.
            if (!cesta.isEmpty() && !QFileInfo::exists(cesta)) return PricinaSystemoveChyby(ENOENT, cesta);
            return QStringLiteral("soubor nelze otevřít");
        case QFileDevice::ReadError: return QStringLiteral("soubor nelze přečíst");
        case QFileDevice::WriteError: return QStringLiteral("zápis se nezdařil");
        case QFileDevice::RemoveError: return QStringLiteral("soubor nelze smazat");
        case QFileDevice::RenameError: return QStringLiteral("soubor nelze přejmenovat");
        case QFileDevice::CopyError: return QStringLiteral("soubor nelze zkopírovat");
        case QFileDevice::ResizeError: return QStringLiteral("velikost souboru nelze změnit");
        case QFileDevice::TimeOutError: return QStringLiteral("soubor neodpověděl včas");
        default: return QStringLiteral("chyba souboru");
    }
}

// The name goes along with a missing file so that a missing folder can be told apart.
QString PricinaChybyObrazku(const QImageReader& aCteni) {
    switch (aCteni.error()) {
        case QImageReader::FileNotFoundError: return PricinaSystemoveChyby(ENOENT, aCteni.fileName());
        case QImageReader::DeviceError:
            // The cast gives null for a device that is no file, such as a memory buffer, and the
            // general text is used then.
            if (auto* f = qobject_cast<const QFileDevice*>(aCteni.device())) return PricinaChybySouboru(*f);
            return QStringLiteral("obrázek nelze přečíst");
        case QImageReader::UnsupportedFormatError: return QStringLiteral("formát obrázku není podporován");
        case QImageReader::InvalidDataError: return QStringLiteral("obrázek je poškozený nebo neúplný");
        default: return QStringLiteral("obrázek nelze načíst");
    }
}
