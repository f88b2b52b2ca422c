#pragma once
// The user guide of the base folder ("Napoveda", built from resources/help)
// and the handbook "quv.pdf": the page of a help context, as the guide's
// "kontexty.txt" gives it, and the opening of a page or the handbook with the
// desktop's handler, said in Czech when it cannot be opened.
#include <QString>

/// The guide's folder in the base folder.
QString SlozkaNapovedy(const QString& aZakladni);
/// The page of the guide in aSlozka for the help context (its file name,
/// "pudorys.html"); empty for a context the guide has no page for, or when
/// the table cannot be read.
QString StrankaNapovedy(const QString& aSlozka, int aKontext);
/// Opens the page (a file name in the guide's folder of aZakladni) with the
/// desktop's handler; a missing file, or a desktop with no program for it,
/// is said so. False when nothing was opened.
bool OtevriNapovedu(const QString& aZakladni, const QString& aStranka);
/// The same for the handbook "quv.pdf" of the base folder.
bool OtevriPrirucku(const QString& aZakladni);
/// The page of a help context, or the contents where the guide has none.
bool OtevriNapoveduKontextu(const QString& aZakladni, int aKontext);
