#pragma once
// What the 3D views install at start-up: the sun's astronomy for the
// project's shadows, the values the element 3D routines read of a view (the
// turn towards the sun, the terrain's base) and the terrain as the 3D
// drawing and its elements see it.

/// Installs the services; aVelkeSceny: the configuration asks for large 3D scenes.
void InstalujSluzby3D(bool aVelkeSceny);
