#pragma once
// The questions of a picture export (a 3D view, a sheet): the file name (the
// save dialog), the size and options (the image size dialog) and the
// question before overwriting. The settings of one picture are remembered
// for the next in tExportovanyObrazekInfo.
#include <QString>
#include <functional>

#include "canvas/exported_picture.h"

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
    /// The picture of a sheet (PNG first, a transparent background possible),
    /// else of a 3D view (a white background possible).
    bool Rozvrzeni = false;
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

/// Asks what the task says to ask; Ulozeno when the picture is to be made:
/// aSoubor then names the file (with the format's extension) and aInfo holds
/// a size of at least a pixel each way and the options.
tVysledekExportuObrazku ZeptejSeNaObrazek(QWidget* aRodic, tZadaniExportuObrazku& aZadani,
                                          tExportovanyObrazekInfo& aInfo, QString& aSoubor,
                                          const tDialogyExportuObrazku& aDialogy = {});
