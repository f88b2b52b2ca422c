#include "view3d/ui/view_picture_export.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QScopeGuard>

#include "core/picture_file.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "view3d/ui/image_size_dialog.h"

namespace {

bool ZnamaPripona(const QString& p) {
    return p == QLatin1String("jpg") || p == QLatin1String("bmp") || p == QLatin1String("png");
}

void ZapisObrazek(const QImage& aObraz, const QString& aSoubor, const tExportovanyObrazekInfo& aInfo) {
    const QString pripona = QFileInfo(aSoubor).suffix().toLower();
    const QImage zapsat = aInfo.Cernobily && pripona == QLatin1String("jpg")
                              ? aObraz.convertToFormat(QImage::Format_Grayscale8)
                              : aObraz.convertToFormat(QImage::Format_RGB888);
    tPictureEncoding zapis;
    zapis.Format = pripona.toLatin1();
    if (pripona == QLatin1String("jpg")) {
        zapis.Quality = aInfo.JpgQ;
    } else if (pripona == QLatin1String("png")) {
        zapis.Compression = 9;
        zapis.Creator = QStringLiteral("Florvane 6.28");
    }
    // a file that cannot be written goes to the program's error handler
    if (const QString hlaseni = SavePictureFile(zapsat, aSoubor, zapis); !hlaseni.isEmpty()) throw tQuvError(hlaseni);
}

}  // namespace

tVysledekExportuObrazku ExportujObrazek3D(QWidget* aRodic, tZadaniExportuObrazku& aZadani,
                                          tExportovanyObrazekInfo& aInfo,
                                          const std::function<void(QImage&, bool aBezPozadi)>& aVykresli,
                                          const tDialogyExportuObrazku& aDialogy) {
    QString soubor = aZadani.Soubor;
    QString filtr = QString::fromUtf8("Formát JPG (*.jpg)");
    if (aZadani.PtatSoubor) {
        if (aDialogy.Soubor) {
            if (!aDialogy.Soubor(soubor)) return tVysledekExportuObrazku::ZrusenSoubor;
        } else {
            soubor = QFileDialog::getSaveFileName(
                aRodic, QString::fromUtf8("Export obrázku"), soubor,
                QString::fromUtf8(
                    "Formát JPG (*.jpg);;Rastrový obrázek Windows (*.bmp);;Portable Network Graphics (*.png)"),
                &filtr);
            if (soubor.isEmpty()) return tVysledekExportuObrazku::ZrusenSoubor;
        }
    }
    QString pripona = QFileInfo(soubor).suffix().toLower();
    if (!ZnamaPripona(pripona)) {
        pripona = !aZadani.PtatSoubor && ZnamaPripona(aZadani.Pripona) ? aZadani.Pripona
                  : filtr.contains(QLatin1String("bmp"))               ? QStringLiteral("bmp")
                  : filtr.contains(QLatin1String("png"))               ? QStringLiteral("png")
                                                                       : QStringLiteral("jpg");
        soubor += QLatin1Char('.') + pripona;
    }
    aZadani.Pripona = pripona;
    if (aZadani.PtatVelikost || !aInfo.Nastaveno) {
        const int sirka = aInfo.Nastaveno ? aInfo.SizeX : aZadani.Sirka;
        const int vyska = aInfo.Nastaveno ? aInfo.SizeY : aZadani.Vyska;
        TRozmerObrazkuForm rozmer(aRodic);
        rozmer.Nastav(sirka, vyska, soubor, aZadani.Popis, true, false, aInfo);
        if (aDialogy.Rozmer ? !aDialogy.Rozmer(rozmer) : rozmer.exec() != QDialog::Accepted)
            return tVysledekExportuObrazku::Preskoceno;
        rozmer.Precti(aInfo, soubor);
    }
    aInfo.Cesta = QFileInfo(soubor).absolutePath() + QLatin1Char('/');
    if (aZadani.PtatPrepsani && QFileInfo::exists(soubor) &&
        AskYesNoCancel(QString::fromUtf8("Soubor %1 již existuje. Chcete jej přepsat?").arg(soubor)) != 1)
        return tVysledekExportuObrazku::Preskoceno;
    if (aInfo.SizeX <= 0 || aInfo.SizeY <= 0) {
        ShowWarning(QString::fromUtf8("Obrázek musí mít šířku i výšku alespoň 1 pixel."));
        return tVysledekExportuObrazku::Preskoceno;
    }
    QImage obraz(aInfo.SizeX, aInfo.SizeY, QImage::Format_RGB32);
    if (obraz.isNull()) {
        ShowWarning(QString::fromUtf8("Na obrázek %1 × %2 bodů není dost paměti.").arg(aInfo.SizeX).arg(aInfo.SizeY));
        return tVysledekExportuObrazku::Preskoceno;
    }
    obraz.fill(Qt::white);
    {
        const tCursorHandle kurzor = BeginWaitCursor();
        const auto konec = qScopeGuard([kurzor] { RestoreCursor(kurzor); });
        aVykresli(obraz, aInfo.BezPozadi);
    }
    ZapisObrazek(obraz, soubor, aInfo);
    return tVysledekExportuObrazku::Ulozeno;
}
