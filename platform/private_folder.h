#pragma once
// Folders of this user alone for the files the program writes for a while
// and hands to other programs (a table opened in the spreadsheet program, a
// page opened in the browser, the autosave's fallback): below the user's
// cache folder, readable and writable by nobody else, never a folder that
// every user of the computer can write.
#include <QString>

/// "florvane/<aNazev>/" below the user's cache folder (or, without one, the
/// runtime folder), made with mode 0700; empty when it cannot be made, or is
/// a link or somebody else's folder.
QString SoukromaSlozka(const QString& aNazev);

/// True when somebody else than this user can put files into the existing
/// folder aSlozka: it is writable by everyone (the shared temporary folder
/// among them) or belongs to another user.
bool DoSlozkyMuzeZapisovatKdokoli(const QString& aSlozka);

/// A file name in aSlozka that is not taken yet: aZaklad + aPripona, else
/// with " (2)", " (3)" ... before the extension. Characters that cannot be
/// in a file name become "-".
QString VolnyNazevSouboru(const QString& aSlozka, const QString& aZaklad, const QString& aPripona);
