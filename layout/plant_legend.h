#pragma once
// The plant legend built from a project: one row per numbered plant with its
// names and counts, the purchase notes and comments on its elements; and the
// legend's two exports, the tab-separated text for the clipboard and the
// spreadsheet. The settings and rows themselves live with the project
// (document/legend_record.h).
#include <QString>

#include "document/legend_record.h"

class tProjekt;
class tViditelnostVrstev;
class tVlastniUdajeORostlinach;
struct tDrevina;

/// Rebuilds the legend's rows from the project; aViditelnostVrstev replaces
/// the project's own layer visibility for "only plants shown now" (nullptr:
/// the project's own).
void Sestav(tLegenda& aLeg, tProjekt& aPr, const tViditelnostVrstev* aViditelnostVrstev);

/// The databank record of a row's plant; nullptr when there is none.
const tDrevina* ZaznamRostliny(const tProjekt& aPr, int16_t aRost);

/// The user's own notes on plants the exports read; the start-up installs
/// them (not owned; nullptr: no notes).
void InstalujPoznamkyKRostlinam(const tVlastniUdajeORostlinach* aPoznamky);
/// The user's own note on a plant on one line; empty when none.
QString DejPoznamkuKRostline(const tProjekt& aPr, int16_t aRost);

/// Whether the report headings are Slovak.
bool SestavaSlovensky();

/// The legend as tab-separated text with CR LF line ends.
QString GetAsString(const tLegenda& aLeg, const tProjekt& aPr);
/// The legend as a spreadsheet saved to aSoubor, or shown to the user when
/// aSoubor is empty. Throws tQuvError in Czech when it cannot be written.
void ExportXls(const tLegenda& aLeg, const tProjekt& aPr, const QString& aSoubor);

/// The number cell of a row: the abbreviation when the numbering uses them.
QString CisloRadku(const tRadekLegendyObj& aRadek, const tProjekt& aPr);
/// A counted-item list as one cell text, relative to the row's count.
QString PolozkyJakoText(const tPocitanePolozkyInt64List& aSeznam, int64_t aPocet);
