#pragma once
// The project files of the program's first generation ("PR", 0x1A): the old
// project record (drawing settings, grid, layers, title-block texts) and the
// element records, each read by its element class.
class tProjekt;
class tStream;

/// Reads the whole old file from the stream's position (its "PR") into a fresh project.
/// Every count and length is bounded by the bytes left; a record longer than
/// the part that is read is skipped by its length. Terrain points, edges
/// and triangles go into the project's first terrain, made when there is
/// none (and dropped when no terrain model is registered).
void ImportStareVerze(tProjekt& P, tStream& s);
