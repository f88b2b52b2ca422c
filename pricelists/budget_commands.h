#pragma once
// The project's command "Podklady pro rozpočet" (command 1088): the budget
// window of the project, which the main window installs.
class tProjekt;
class iOknoProjektu;

class iDialogyRozpoctu {
public:
    virtual ~iDialogyRozpoctu() = default;
    /// Opens the project's budget window for the view window, or focuses the
    /// one that is open; the default says it is not available.
    virtual void OknoPodkladu(tProjekt& aProjekt, iOknoProjektu* aOkno) const;
};
const iDialogyRozpoctu& DialogyRozpoctu();
void InstalujDialogyRozpoctu(const iDialogyRozpoctu* aSluzba);

void PodkladyProRozpocet(tProjekt& P, iOknoProjektu* aOkno);
