#pragma once
// Runs a tool of the system (pdftotext, pdftoppm, pdfinfo, ...) that a test
// checks the program's output with.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

/// The tool's standard output; empty when it cannot start or does not end
/// within the time.
inline QString RunOutsideProgram(const QString& program, const QStringList& args, int timeoutMs = 60000) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

/// Starts the spreadsheet program of the system headless in aSlozka, with a
/// profile of its own there that never recomputes the formulas of a workbook
/// it opens, and waits for it; false with aChyba set when there is no such
/// program or it does not end.
inline bool RunSpreadsheetProgram(const QString& aSlozka, const QStringList& aArgumenty, QString& aChyba,
                                  QString* aChyby = nullptr) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        aChyba = QStringLiteral("no spreadsheet program installed to open the workbook");
        return false;
    }
    const QString profil = aSlozka + QStringLiteral("/profil");
    QDir().mkpath(profil + QStringLiteral("/user"));
    QFile nastaveni(profil + QStringLiteral("/user/registrymodifications.xcu"));
    if (nastaveni.open(QIODevice::WriteOnly)) {
        nastaveni.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>1</value></prop></item>
</oor:items>
)");
        nastaveni.close();
    }
    QProcess p;
    p.setWorkingDirectory(aSlozka);
    p.start(soffice,
            QStringList{QStringLiteral("-env:UserInstallation=file://") + profil, QStringLiteral("--headless")} +
                aArgumenty);
    if (!p.waitForFinished(180000)) {
        aChyba = QStringLiteral("the spreadsheet program did not end");
        return false;
    }
    if (aChyby) *aChyby = QString::fromUtf8(p.readAllStandardError());
    return true;
}

/// Workbooks opened by the spreadsheet program of the system and saved as
/// text, all in one start of it (it is slow to start): per workbook its first
/// sheet's rows, each a list of cells as the program shows them. The program
/// does not compute the formulas again: it shows the values the workbook
/// stores, as a program that does not recalculate on opening would. Empty
/// with aChyba set when there is no such program or it fails. aSlozka holds
/// its profile and the text files. aFiltr opens the files with that import
/// filter instead of the one the program guesses (tab-separated text as it
/// is pasted from the clipboard: kFiltrTextuSTabulatory). With
/// aTextyVUvozovkach every text cell is written in double quotes and a
/// number without, so a test tells a number from a text of its digits.
inline std::vector<std::vector<QStringList>> SpreadsheetsCells(const QStringList& aSesity, const QString& aSlozka,
                                                               QString& aChyba, const QString& aFiltr = {},
                                                               bool aTextyVUvozovkach = false) {
    const QString vystup = aSlozka + QStringLiteral("/csv");
    QDir().mkpath(vystup);
    QStringList argumenty;
    if (!aFiltr.isEmpty()) argumenty << QStringLiteral("--infilter=") + aFiltr;
    argumenty << QStringLiteral("--convert-to")
              << QStringLiteral("csv:Text - txt - csv (StarCalc):9,34,76,1,,1033") +
                     (aTextyVUvozovkach ? QStringLiteral(",true") : QString())
              << QStringLiteral("--outdir") << vystup;
    QString chyby;
    if (!RunSpreadsheetProgram(aSlozka, argumenty + aSesity, aChyba, &chyby)) return {};
    std::vector<std::vector<QStringList>> sesity;
    for (const QString& sesit : aSesity) {
        QFile csv(vystup + QLatin1Char('/') + QFileInfo(sesit).completeBaseName() + QStringLiteral(".csv"));
        if (!csv.open(QIODevice::ReadOnly)) {
            aChyba = QStringLiteral("%1 was not converted: %2").arg(sesit, chyby);
            return {};
        }
        std::vector<QStringList> radky;
        for (QString l : QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
            radky.push_back(l.split(QLatin1Char('\t')));
        }
        sesity.push_back(std::move(radky));
    }
    return sesity;
}

/// The workbook saved by the spreadsheet program of the system in another
/// format (aPripona: "ods", "xlsx", "xls") into aSlozka; empty with aChyba
/// set when there is no such program or it fails.
inline QString SpreadsheetSavedAs(const QString& aSesit, const QString& aPripona, const QString& aSlozka,
                                  QString& aChyba) {
    const QString vystup = aSlozka + QStringLiteral("/") + aPripona;
    QDir().mkpath(vystup);
    QString chyby;
    if (!RunSpreadsheetProgram(aSlozka,
                               {QStringLiteral("--convert-to"), aPripona, QStringLiteral("--outdir"), vystup, aSesit},
                               aChyba, &chyby))
        return {};
    const QString soubor =
        vystup + QLatin1Char('/') + QFileInfo(aSesit).completeBaseName() + QLatin1Char('.') + aPripona;
    if (!QFileInfo::exists(soubor)) {
        aChyba = QStringLiteral("%1 was not converted: %2").arg(aSesit, chyby);
        return {};
    }
    return soubor;
}

/// Tab-separated UTF-8 text, double quotes around a cell, as a pasted text.
inline const QString kFiltrTextuSTabulatory = QStringLiteral("Text - txt - csv (StarCalc):9,34,76,1");

/// One workbook as SpreadsheetsCells reads it.
inline std::vector<QStringList> SpreadsheetCells(const QString& aSesit, const QString& aSlozka, QString& aChyba,
                                                 const QString& aFiltr = {}, bool aTextyVUvozovkach = false) {
    std::vector<std::vector<QStringList>> v = SpreadsheetsCells({aSesit}, aSlozka, aChyba, aFiltr, aTextyVUvozovkach);
    return v.empty() ? std::vector<QStringList>{} : std::move(v[0]);
}
