#pragma once
// The terrain model as the 3D views and the elements drawn in them see it:
// the terrain the 3D drawing shows, the heights the built elements and the
// plants stand on, the terrain's lowest height.

/// Installs the terrain services of the 3D drawing, of the built elements
/// and of the plants' ground pieces, all answered by the terrain model.
void InstalujSluzbyTerenu3D();
