#pragma once
// What the plan symbols ask of the program around them: the folder that
// holds the pictures of picture symbols (the folder "Znacky" of the data
// folder, as it is at the moment of use). The start-up installs it; a bare
// model has no folder, so no picture is found.
#include <QString>

/// The plan symbols' view of the program.
class iSluzbyZnacek {
public:
    virtual ~iSluzbyZnacek() = default;
    /// The folder of the symbols' pictures, without a trailing separator;
    /// empty when there is none.
    virtual QString SlozkaZnacek() const { return {}; }
};

/// The installed service (or the default).
const iSluzbyZnacek& SluzbyZnacek();
/// Installs the service (not owned); nullptr puts the default back.
void InstalujSluzbyZnacek(const iSluzbyZnacek* aSluzba);
