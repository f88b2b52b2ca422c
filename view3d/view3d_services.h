#pragma once
// What the 3D views install at start-up: the sun's astronomy for the
// project's shadows and the values the element 3D routines read of a view
// (the turn towards the sun; the terrain's base stays 0 until a terrain
// service answers it).

/// Installs the services; aVelkeSceny: the configuration asks for large 3D scenes.
void RegisterView3DServices(bool aVelkeSceny);
