#pragma once
// The folder of a project's element photos: beside the project file, under
// the project's photo folder name; and what a save under a new name does
// with the photos, so that a saved project carries what its elements show.
#include <QString>

class tProjekt;

/// The photos' folder: the project file's folder joined with the photo folder
/// name (an absolute name, as older files may hold, as it is); for a project
/// not saved yet the folder it keeps its photos in, else empty.
QString SlozkaFotografiiProjektu(const tProjekt& P);

/// After the project got its new file name (aStaraSlozka: the photos' folder
/// before): every photo file of the old folder that an element of the project
/// names is copied into the folder beside the new file (an existing file of
/// the same name is left as it is), and the project keeps its photo folder by
/// a plain name from then on. Photos that cannot be copied are named in one
/// Czech warning. The number of photos copied.
int PrenesFotografieProjektu(tProjekt& P, const QString& aStaraSlozka);
