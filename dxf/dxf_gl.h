#pragma once
// The immediate-mode OpenGL calls of the 3D drawing of DXF entities. A
// drawing point (x, y, z) goes to OpenGL as (x, z, -y), normals alike.
#include <GL/gl.h>

#include "dxf/dxf_transforms.h"

class tPlatno;

inline void DxfGlVertex(const tDxfVector& p) { glVertex3d(p.x, p.z, -p.y); }
inline void DxfGlNormal(const tDxfVector& n) { glNormal3d(n.x, n.z, -n.y); }
/// Lines, solids and splines draw only in a pass whose flags hold the 3D
/// surface or the shadow part; in such a pass they set the colour mode of
/// everything that is neither plant nor terrain first.
bool DxfGlLinePass(tPlatno& Kde);
