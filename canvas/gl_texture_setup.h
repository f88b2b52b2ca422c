#pragma once
// How a texture lies on one face of a 3D shape: the automatic texture
// coordinate planes along a wall, on the ground or in a general plane, and
// the texture matrix of a cylinder or disk with the quadric's own
// coordinates. The 3D drawing routines and the point buffers ask for these;
// the scale of every setting is one repeat per metre.
#include "core/vectors_matrices.h"

/// Object-linear s along the plan direction (dx, dy), t up; the texture
/// turned by r degrees.
void SetWallTexGen(double dx, double dy, double r);
/// Object-linear s along the plan direction (dx, dy), t along it turned to
/// the left; the texture turned by r degrees.
void SetGroundTexGen(double dx, double dy, double r);
/// Object-linear s along p1 - p0, t along p2 - p0 (OpenGL axes).
void SetPlaneTexGen(const TVector3d& p0, const TVector3d& p1, const TVector3d& p2);
/// The texture matrix that makes the quadric's s and t of a cylinder of
/// the diameter and height lengths on its surface.
void SetCylinderTextureMatrix(double prumer, double vyska);
/// The same for a disk of the diameter.
void SetDiskTextureMatrix(double prumer);
