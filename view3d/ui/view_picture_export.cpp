/*
 * Runs the export of one picture: ZeptejSeNaObrazek settles the file and the size in aInfo, the
 * caller's aVykresli paints an image of that size, and ZapisExportovanyObrazek stores it.
 */
#include "view3d/ui/view_picture_export.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>

#include "core/picture_file.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "canvas/ui/image_size_dialog.h"

tVysledekExportuObrazku ExportujObrazek3D(QWidget* aRodic, tZadaniExportuObrazku& aZadani,
                                          tExportovanyObrazekInfo& aInfo,
                                          const std::function<void(QImage&, bool aBezPozadi)>& aVykresli,
                                          const tDialogyExportuObrazku& aDialogy) {
    QString soubor;
    if (const tVysledekExportuObrazku v = ZeptejSeNaObrazek(aRodic, aZadani, aInfo, soubor, aDialogy);
        v != tVysledekExportuObrazku::Ulozeno)
        return v;
    // QImage comes out null when its pixels cannot be allocated, and fresh pixels are
    // uninitialised, hence the test and the white fill below.
    QImage obraz(aInfo.SizeX, aInfo.SizeY, QImage::Format_RGB32);
    if (obraz.isNull()) {
        ShowWarning(QString::fromUtf8("Na obrázek %1 × %2 bodů není dost paměti.").arg(aInfo.SizeX).arg(aInfo.SizeY));
        return tVysledekExportuObrazku::Preskoceno;
    }
    obraz.fill(Qt::white);
    {
        // The block ends the wait cursor before the file is written; the guard restores it even
        // when aVykresli throws.
        const tCursorHandle kurzor = BeginWaitCursor();
        const auto konec = qScopeGuard([kurzor] { RestoreCursor(kurzor); });
        aVykresli(obraz, aInfo.BezPozadi);
    }
    // a file that cannot be written goes to the program's error handler
    if (const QString hlaseni = ZapisExportovanyObrazek(obraz, soubor, aInfo); !hlaseni.isEmpty())
        throw tQuvError(hlaseni);
    return tVysledekExportuObrazku::Ulozeno;
}
