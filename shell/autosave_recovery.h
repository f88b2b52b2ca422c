#pragma once
// Autosave copies left behind: a project deletes the copy it wrote when it
// is freed, so "*.!prj" files in the autosave folder at start belong to a
// run that did not end properly. The main window offers them for recovery.
#include <QString>
#include <vector>

/// One offered copy: "full name * (date and time)" and whether it is chosen.
struct tNabidkaObnovy {
    QString Text;
    bool Zvoleno = true;
};
using tNabidkyObnovy = std::vector<tNabidkaObnovy>;

/// Every "*.!prj" file (not folder) of the folder, as the file system lists
/// them, all chosen.
tNabidkyObnovy NajdiAutoSaveKopie(const QString& aSlozka);
/// The file name of an item text: the text before its first " * (".
QString SouborNabidky(const QString& aText);
