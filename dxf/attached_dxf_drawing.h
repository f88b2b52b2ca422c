#pragma once
// The attached DXF drawings of a project as DXF documents: the project file
// reader makes a tDxf for every attached drawing, which keeps the layer
// visibility text it was read with until its file is loaded (so a drawing
// never drawn saves the user's switched-off layers again), and the plan
// draws the drawings behind or in front of the elements.
class tPlatno;
class tDxfList;
class tPreruseniKresleni;

/// Installs the maker of attached drawings for the project file reader.
void InstalujPripojeneDxf();
/// Draws the attached drawings placed in front of the elements (Popredi) or
/// behind them; a file that cannot be read is recorded among the target's
/// drawing errors and the others are drawn.
void ZobrazPripojeneDxf(tPlatno& Kde, tDxfList& Dxf, bool Popredi, tPreruseniKresleni* Preruseni, bool& Prerusil);
/// Draws the attached drawings shown in 3D with OpenGL; a file that cannot be
/// read is recorded among the target's drawing errors and the others are drawn.
void ZobrazPripojeneDxf_GL(tPlatno& Kde, tDxfList& Dxf, tPreruseniKresleni* Preruseni, bool& Prerusil);
