#pragma once
// The preview of a report: its pages one at a time at a chosen zoom, with
// page navigation, printing on a printer the user chooses and saving as PDF.
#include <QDialog>

#include "canvas/report_bands.h"

class QLabel;
class QPushButton;
class QComboBox;

class TNahledSestavyForm : public QDialog {
    Q_OBJECT
public:
    explicit TNahledSestavyForm(const tSestava& aSestava, QWidget* parent = nullptr);
    /// Shows page i (from 0).
    void UkazStranku(int i);
    /// The save dialog, then the PDF; false when cancelled or failed (with its message).
    bool UlozitPdf();
    /// The print dialog, then the pages; false when cancelled or failed.
    bool Tisk();
    /// The page at the zoom the preview shows it.
    QImage ObrazStranky(int i, double aPxNaMm) const;

    int Stranka() const { return fStranka; }
    int PocetStranek() const { return fPocet; }

    QLabel* Obraz = nullptr;
    QLabel* xStrana = nullptr;
    QComboBox* eZvetseni = nullptr;
    QPushButton *bPredchozi = nullptr, *bDalsi = nullptr, *bTisk = nullptr, *bPdf = nullptr, *bZavrit = nullptr;

private:
    double Zvetseni() const;
    const tSestava& fSestava;
    int fStranka = 0;
    int fPocet = 1;
};

/// The previews as the program shows them.
class tNahledSestavUi final : public iNahledSestav {
public:
    explicit tNahledSestavUi(QWidget* aRodic) : fRodic(aRodic) {}
    void Zobraz(const tSestava& aSestava) const override;

private:
    QWidget* fRodic;
};
