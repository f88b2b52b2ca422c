/*
 * Lists leftover autosave copies as display texts and cuts the file name back out of such a text.
 */
#include "shell/autosave_recovery.h"

#include <QDir>
#include <QFileInfo>

#include "core/date_text.h"
#include "shell/folders.h"

tNabidkyObnovy NajdiAutoSaveKopie(const QString& aSlozka) {
    tNabidkyObnovy nabidky;
    if (aSlozka.isEmpty()) return nabidky;
    const QDir slozka(aSlozka);
    const QFileInfoList soubory =
        slozka.entryInfoList({QStringLiteral("*.!prj")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& f : soubory) {
        const QString kdy = TextDataACasu(f.lastModified());
        // Folder and name are joined without a separator, so aSlozka must end with one;
        // SouborNabidky cuts at the first " * (".
        nabidky.push_back({aSlozka + f.fileName() + QStringLiteral(" * (") + kdy + QLatin1Char(')'), true});
    }
    return nabidky;
}

QString SouborNabidky(const QString& aText) {
    const qsizetype i = aText.indexOf(QStringLiteral(" * ("));
    return i < 0 ? aText : aText.left(i);
}
