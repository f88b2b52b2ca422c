#pragma once
// The font files installed on the system, as the system's font
// configuration knows them: which family each file holds and in which style.
#include <QString>
#include <vector>

/// One installed font file.
struct tInstalledFontFile {
    QString File;    ///< full path
    QString Family;  ///< the first family name the file gives
    bool Bold = false, Italic = false;
};

/// Every installed font file, sorted by path; read once (main thread).
const std::vector<tInstalledFontFile>& InstalledFontFiles();
