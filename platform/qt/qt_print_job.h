#pragma once
// The print job on a Qt printer: full pages from the paper's corner, the page
// size of the sheet, the drawing resolution asked for. A printer that writes
// a PDF file gets the pages in memory and the file whole at the job's end, in
// place of the file of that name in one step: a disk that fills up, or a
// folder that is not there, is told with its cause and leaves no part of a
// file.
#include <QByteArray>
#include <QPainter>
#include <QString>
#include <memory>

#include "platform/printing.h"

class QBuffer;
class QPdfWriter;
class QPrinter;

class tQtTiskovaUloha final : public iTiskovaUloha {
public:
    /// On the printer (not owned) the user chose.
    explicit tQtTiskovaUloha(QPrinter& aTiskarna);
    ~tQtTiskovaUloha() override;

    tPopisTiskarny Popis() const override;
    QPainter* ZacniUlohu(const QString& aNazev, double aSirkaMm, double aVyskaMm, int32_t aDpi) override;
    bool DalsiStranka() override;
    bool DokonciUlohu() override;
    void ZrusUlohu() override;
    QString PopisChyby() const override { return fChyba; }

private:
    /// Puts the pages written in memory in place of the printer's file.
    bool UlozSoubor();

    QPrinter& fTiskarna;
    QPainter fMalir;
    QString fChyba;
    // the pages of a PDF file until the job ends (the writer goes first)
    QByteArray fData;
    std::unique_ptr<QBuffer> fBuffer;
    std::unique_ptr<QPdfWriter> fPdf;
    bool fPdfVPameti = false;
};

/// What the printer tells of its current page.
tPopisTiskarny PopisTiskarny(const QPrinter& aTiskarna);
