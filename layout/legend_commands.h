#pragma once
// The project's commands on its plant legend: the legend window, the copy of
// the legend as text and its spreadsheet export.
#include <QString>

class tProjekt;
class tLegenda;

/// The legend's windows; the defaults show the notice that they are not there yet.
class iDialogyLegendy {
public:
    virtual ~iDialogyLegendy() = default;
    /// The legend window on the project's built legend (modal).
    virtual void OknoLegendy(tProjekt& aProjekt, tLegenda& aLegenda) const;
    /// The legend settings dialog; true on OK (the legend then holds the values).
    virtual bool VlastnostiLegendy(tLegenda& aLegenda) const;
};
const iDialogyLegendy& DialogyLegendy();
void InstalujDialogyLegendy(const iDialogyLegendy* aSluzba);

/// Builds the project's legend and shows it in the legend window.
void ZobrazLegendu(tProjekt& P);
/// Builds the project's legend and sends it to the spreadsheet: saved to
/// aSoubor, or shown to the user when empty. Failures reach the user.
void UlozLegendu_Xls(tProjekt& P, const QString& aSoubor = QString());
/// Puts the legend's text on the clipboard.
void KopirujLegendu(const tLegenda& aLegenda, const tProjekt& P);
/// The legend settings dialog, then the legend built again; true on OK.
bool UpravVlastnosti(tLegenda& aLegenda, tProjekt& P);
