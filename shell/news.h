#pragma once
// The list of changes between program versions ("Novinky.txt", UTF-8, in
// the base folder) and the version code of the news the user saw last
// ("QUV.VER"). A line whose first character after trimming is "$" starts a
// version block: "$" + version x 100 + TAB + date text; other lines belong
// to the block before them; blank lines are ignored.
#include <QByteArray>
#include <QString>

/// The version code of this program's news (6.28).
inline constexpr int kVerzeNovinek = 628;

/// The text the news window shows. With aVse every block; otherwise the
/// blocks down to the first one whose version aVidel has already seen.
/// Raises the conversion error for a version number that is not whole.
QString TextNovinek(const QByteArray& aData, int aVidel, bool aVse);

/// The first number of the version file; 0 when it is missing or unreadable.
int PrectiVidenouVerzi(const QString& aSoubor);
/// Writes aVerze as the file's only line (atomically); false on failure.
bool ZapisVidenouVerzi(const QString& aSoubor, int aVerze);
