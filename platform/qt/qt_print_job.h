#pragma once
// The print job on a Qt printer: full pages from the paper's corner, the page
// size of the sheet, the drawing resolution asked for.
#include <QPainter>
#include <QString>

#include "platform/printing.h"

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
    QPrinter& fTiskarna;
    QPainter fMalir;
    QString fChyba;
};

/// What the printer tells of its current page.
tPopisTiskarny PopisTiskarny(const QPrinter& aTiskarna);
