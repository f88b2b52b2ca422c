#pragma once
// Registers the built elements (paths, junctions, paved areas ...) in the
// element type registry; called once at start-up.

void InstalujStavebniPrvky();
