#pragma once
// Why a file operation failed, in the words the program's messages use
// ("Soubor … nelze uložit: … (na disku není dost místa)"). The system's and
// Qt's own texts are English (or half-translated) and never reach the user:
// every message that names a cause takes it from here.
#include <QString>

class QFileDevice;
class QImageReader;

/// The cause of a failed system call with the error number aErrno. With
/// the path the call worked on, a missing entry says whether the file or
/// its folder is missing.
QString PricinaSystemoveChyby(int aErrno, const QString& aCesta = {});

/// The cause of the last failed operation of a Qt file (open, read, write,
/// flush, remove …), told from the error number behind it where Qt kept one.
QString PricinaChybySouboru(const QFileDevice& aSoubor);

/// Why a picture reader gave no picture: the file's cause when the file
/// could not be read, otherwise what was wrong with its content.
QString PricinaChybyObrazku(const QImageReader& aCteni);
