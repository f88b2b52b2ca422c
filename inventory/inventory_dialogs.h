#pragma once
// The windows of the tree inventory that the project's commands open: the
// inventory table and the import of a surveyed inventory sheet. The ui
// installs them; without it each shows the notice that it is not there yet.
class tProjekt;
class iOknoProjektu;

class iDialogyInventarizace {
public:
    virtual ~iDialogyInventarizace() = default;
    /// The inventory table of the project, modal.
    virtual void InventarizaceZobraz(tProjekt& aProjekt);
    /// The import into the plan of aOkno; true when rows were imported.
    virtual bool ImportInventarizace(tProjekt& aProjekt, iOknoProjektu* aOkno);
};
iDialogyInventarizace& DialogyInventarizace();
void InstalujDialogyInventarizace(iDialogyInventarizace* aSluzba);
