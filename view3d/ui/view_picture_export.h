#pragma once
// The picture export of a 3D view: the file name (the save dialog), the size
// and options (the image size dialog), the question before overwriting, the
// rendering at the chosen size and the JPG, BMP or PNG file. The 3D windows,
// the saved-views window and the batch export share it; the settings of one
// picture are remembered for the next in tExportovanyObrazekInfo.
#include <QImage>
#include <QString>
#include <functional>

#include "view3d/exported_picture.h"

class QWidget;
class TRozmerObrazkuForm;

/// What the tests answer in place of the save dialog and the image size dialog.
struct tDialogyExportuObrazku {
    /// The save dialog: false on Cancel; the file may come without an extension.
    std::function<bool(QString& aSoubor)> Soubor;
    /// The image size dialog: false on Cancel.
    std::function<bool(TRozmerObrazkuForm& aDialog)> Rozmer;
};

/// One picture to export.
struct tZadaniExportuObrazku {
    /// The proposed file: its folder and name (an extension may be missing).
    QString Soubor;
    /// The description the size dialog shows (the view's name).
    QString Popis;
    /// The proposed size in pixels, used until the settings hold one.
    int Sirka = 0, Vyska = 0;
    /// Ask for the file name (else the proposed one with the last format).
    bool PtatSoubor = true;
    /// Ask for the size and options (else the remembered ones).
    bool PtatVelikost = true;
    /// Ask before overwriting an existing file.
    bool PtatPrepsani = false;
    /// The format chosen last ("jpg", "bmp", "png"); kept for the next picture.
    QString Pripona;
};

enum class tVysledekExportuObrazku {
    Ulozeno,
    /// The file name was not given: a batch stops.
    ZrusenSoubor,
    /// The size dialog was cancelled or overwriting declined: a batch goes on.
    Preskoceno
};

/// Asks, renders with aVykresli (into the white picture of the chosen size,
/// with the white-background option) and writes the file. A failed write
/// raises its message.
tVysledekExportuObrazku ExportujObrazek3D(QWidget* aRodic, tZadaniExportuObrazku& aZadani,
                                          tExportovanyObrazekInfo& aInfo,
                                          const std::function<void(QImage&, bool aBezPozadi)>& aVykresli,
                                          const tDialogyExportuObrazku& aDialogy = {});
