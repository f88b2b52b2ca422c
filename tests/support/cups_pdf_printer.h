#pragma once
// The CUPS PDF queue "PDF" that scripts/test.sh sets up: whether it is
// there, and the file it writes for a job. The queue writes into the user's
// own home ("~/PDF"), whatever the test's HOME is.
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <pwd.h>
#include <unistd.h>

#include "support/outside_program.h"

inline bool MaPdfTiskarnuCups() {
    return !QStandardPaths::findExecutable(QStringLiteral("lpstat")).isEmpty() &&
           RunOutsideProgram(QStringLiteral("lpstat"), {QStringLiteral("-p"), QStringLiteral("PDF")})
               .contains(QStringLiteral("PDF"));
}

/// The queue's output folder and the files in it before a job.
class tVystupPdfTiskarny {
public:
    tVystupPdfTiskarny() {
        const passwd* uzivatel = getpwuid(getuid());
        if (uzivatel) fSlozka = QDir(QString::fromLocal8Bit(uzivatel->pw_dir) + QStringLiteral("/PDF"));
        fPred = fSlozka.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
    const QDir& Slozka() const { return fSlozka; }
    /// The file of the job printed since, written whole; empty after a minute without one.
    QString NovySoubor() const {
        for (int i = 0; i < 120; ++i) {
            QTest::qWait(500);
            for (const QString& f : fSlozka.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time))
                if (!fPred.contains(f)) {
                    QTest::qWait(1000);  // the printer writes the file in one go; let it finish
                    return fSlozka.filePath(f);
                }
        }
        return {};
    }

private:
    QDir fSlozka;
    QStringList fPred;
};
