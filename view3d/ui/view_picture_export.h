#pragma once
// The picture export of a 3D view: the file name (the save dialog), the size
// and options (the image size dialog), the question before overwriting, the
// rendering at the chosen size and the JPG, BMP or PNG file. The 3D windows,
// the saved-views window and the batch export share it; the settings of one
// picture are remembered for the next in tExportovanyObrazekInfo.
#include <QImage>
#include <functional>

#include "canvas/ui/picture_export.h"

class QWidget;

/// Asks, renders with aVykresli (into the white picture of the chosen size,
/// with the white-background option) and writes the file. A failed write
/// raises its message.
tVysledekExportuObrazku ExportujObrazek3D(QWidget* aRodic, tZadaniExportuObrazku& aZadani,
                                          tExportovanyObrazekInfo& aInfo,
                                          const std::function<void(QImage&, bool aBezPozadi)>& aVykresli,
                                          const tDialogyExportuObrazku& aDialogy = {});
