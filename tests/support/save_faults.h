#pragma once
// Every way the file layer can make a save fail, for tables of cases: a
// temporary file that cannot be created, a failing write, a disk that fills
// up part-way, a failing flush or close, a backup that cannot be made and a
// rename that fails. (A failing flush of the folder after the rename is not
// a failed save: the name already points at the whole new file.)
#include <QDir>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <string>
#include <vector>

#include "core/atomic_save.h"

inline const std::vector<tSaveFault>& EverySaveFault() {
    static const std::vector<tSaveFault> faults = {
        {tSaveStep::CreateTemp, EACCES, 0}, {tSaveStep::Write, EIO, 0},      {tSaveStep::Write, ENOSPC, 7},
        {tSaveStep::SyncTemp, EIO, 0},      {tSaveStep::CloseTemp, EDQUOT, 0}, {tSaveStep::Backup, EPERM, 0},
        {tSaveStep::Rename, EACCES, 0},
    };
    return faults;
}

/// "step/errno/bytes" for a trace of the case.
inline std::string SaveFaultName(const tSaveFault& f) {
    return std::to_string(int(f.Step)) + "/" + std::to_string(f.Errno) + "/" + std::to_string(f.AfterBytes);
}

/// The names in the folder that a save leaves behind only when it fails to clean up.
inline QStringList LeftoverTemporaryFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.~tmp")}, QDir::Files | QDir::Hidden);
}
