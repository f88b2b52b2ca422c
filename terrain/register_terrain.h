#pragma once
// Start-up of the terrain model: the element classes of terrains and their
// parts, and the services through which the document, the plan drawing and
// the draping reach terrains.

/// Registers the terrain, point, edge and triangle classes and installs the
/// terrain services.
void InstalujPrvkyTerenu();
