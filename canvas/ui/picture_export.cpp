/*
 * Settles the file name, size and overwriting for one picture, in that order; the picture itself
 * is not written here. The name is worked out in a local copy and reaches aSoubor only on success.
 * The format in aZadani and the folder in aInfo are updated on the way, so they can carry over to
 * the next picture even when this one is skipped.
 */
#include "canvas/ui/picture_export.h"

#include <QFileDialog>
#include <QFileInfo>

#include "canvas/ui/image_size_dialog.h"
#include "platform/user_interaction.h"

namespace {

// The comparison is exact, so callers pass the suffix in lower case. "jpeg" is not among the known
// ones: with the JPG filter, foto.jpeg becomes foto.jpeg.jpg.
bool ZnamaPripona(const QString& p) {
    return p == QLatin1String("jpg") || p == QLatin1String("bmp") || p == QLatin1String("png");
}

}  // namespace

tVysledekExportuObrazku ZeptejSeNaObrazek(QWidget* aRodic, tZadaniExportuObrazku& aZadani,
                                          tExportovanyObrazekInfo& aInfo, QString& aSoubor,
                                          const tDialogyExportuObrazku& aDialogy) {
    QString soubor = aZadani.Soubor;
    // This start value also decides the format when no save dialog of Qt runs to change it.
    QString filtr = aZadani.Rozvrzeni ? QString::fromUtf8("Portable Network Graphics (*.png)")
                                      : QString::fromUtf8("Formát JPG (*.jpg)");
    if (aZadani.PtatSoubor) {
        if (aDialogy.Soubor) {
            if (!aDialogy.Soubor(soubor)) return tVysledekExportuObrazku::ZrusenSoubor;
        } else {
            // (the export asks itself before overwriting when it is to ask)
            soubor = QFileDialog::getSaveFileName(
                aRodic, QString::fromUtf8("Export obrázku"), soubor,
                QString::fromUtf8(
                    "Formát JPG (*.jpg);;Rastrový obrázek Windows (*.bmp);;Portable Network Graphics (*.png)"),
                &filtr, aZadani.PtatPrepsani ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options());
            if (soubor.isEmpty()) return tVysledekExportuObrazku::ZrusenSoubor;
        }
    }
    QString pripona = QFileInfo(soubor).suffix().toLower();
    if (!ZnamaPripona(pripona)) {
        // The remembered format counts only when the name is not asked for; otherwise the selected
        // filter decides, with jpg as the fallback. The extension is appended, not exchanged, so
        // "plan.v2" for a sheet becomes "plan.v2.png".
        pripona = !aZadani.PtatSoubor && ZnamaPripona(aZadani.Pripona) ? aZadani.Pripona
                  : filtr.contains(QLatin1String("bmp"))               ? QStringLiteral("bmp")
                  : filtr.contains(QLatin1String("png"))               ? QStringLiteral("png")
                                                                       : QStringLiteral("jpg");
        soubor += QLatin1Char('.') + pripona;
    }
    aZadani.Pripona = pripona;
    // the folder chosen holds the following pictures also when this one's
    // size is not given
    if (aZadani.PtatSoubor) aInfo.Cesta = QFileInfo(soubor).absolutePath() + QLatin1Char('/');
    // Without a remembered size the dialog opens even if the task does not ask for it.
    if (aZadani.PtatVelikost || !aInfo.Nastaveno) {
        const int sirka = aInfo.Nastaveno ? aInfo.SizeX : aZadani.Sirka;
        const int vyska = aInfo.Nastaveno ? aInfo.SizeY : aZadani.Vyska;
        TRozmerObrazkuForm rozmer(aRodic);
        rozmer.Nastav(sirka, vyska, soubor, aZadani.Popis, !aZadani.Rozvrzeni, aZadani.Rozvrzeni, aInfo);
        // Cancelling returns before Precti, so the dialog's answers are not taken over.
        if (aDialogy.Rozmer ? !aDialogy.Rozmer(rozmer) : rozmer.exec() != QDialog::Accepted)
            return tVysledekExportuObrazku::Preskoceno;
        const QFileInfo navrzeny(soubor);
        rozmer.Precti(aInfo, soubor);
        // The name as typed in the dialog: an emptied one keeps the proposed
        // file, a bare name lies in the proposed folder (not in the program's
        // working folder), and one without a picture format takes the chosen one.
        if (soubor.isEmpty()) soubor = navrzeny.filePath();
        // With /data/out/a.png proposed, a typed "b" becomes /data/out/b here and /data/out/b.png
        // on the next line.
        if (QFileInfo(soubor).isRelative()) soubor = navrzeny.absoluteDir().filePath(soubor);
        if (!ZnamaPripona(QFileInfo(soubor).suffix().toLower())) soubor += QLatin1Char('.') + pripona;
        // Read again, because a typed name such as b.bmp changes the format chosen before.
        aZadani.Pripona = QFileInfo(soubor).suffix().toLower();
    }
    aInfo.Cesta = QFileInfo(soubor).absolutePath() + QLatin1Char('/');
    // Asked last, when the name is final. An answer other than 1 skips this picture, so No and
    // Cancel have the same effect.
    if (aZadani.PtatPrepsani && QFileInfo::exists(soubor) &&
        AskYesNoCancel(QString::fromUtf8("Soubor %1 již existuje. Chcete jej přepsat?").arg(soubor)) != 1)
        return tVysledekExportuObrazku::Preskoceno;
    // Checks remembered sizes as well as those from the dialog.
    if (aInfo.SizeX <= 0 || aInfo.SizeY <= 0) {
        ShowWarning(QString::fromUtf8("Obrázek musí mít šířku i výšku alespoň 1 pixel."));
        return tVysledekExportuObrazku::Preskoceno;
    }
    aSoubor = soubor;
    return tVysledekExportuObrazku::Ulozeno;
}
