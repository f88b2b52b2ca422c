#pragma once
// What the plant elements ask of the program around them: the plant
// databank their plant references point into and the plan settings of the
// configuration they follow (read at each use, so a change of the settings
// takes effect at once). The start-up installs it once the databank is
// loaded; without it (a bare model) there is no databank, so plants are not
// drawn, and labels have no rotation handle.
class tDreviny;

/// The plant elements' view of the program.
class iSluzbyRostlin {
public:
    virtual ~iSluzbyRostlin() = default;
    /// The plant databank; nullptr: no plant resolves, none is drawn.
    virtual const tDreviny* Banka() const { return nullptr; }
    /// The configuration lets placed labels be turned in the plan (a third label point).
    virtual bool PudorysOtaceniKot() const { return false; }
};

/// The installed service (or the default).
const iSluzbyRostlin& SluzbyRostlin();
/// Installs the service (not owned); nullptr puts the default back.
void InstalujSluzbyRostlin(const iSluzbyRostlin* aSluzba);
