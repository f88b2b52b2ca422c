#pragma once
// Start-up: gives the project document its plant table and small plant
// bank, and the project's commands the plant data of the elements, working
// against the program's plant databank.
class tDreviny;

/// Fills the plant table services of the project document; aBanka (may be
/// nullptr: nothing resolves) must outlive every project.
void RegisterProjectPlantServices(const tDreviny* aBanka);
