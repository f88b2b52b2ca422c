/*
 * Turns typed sizes into numbers, does the sums on them and picks pixel format and encoder
 * settings by file extension before SavePictureFile does the writing; no function here keeps state
 * between calls.
 */
#include "canvas/exported_picture.h"

#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <cmath>

#include "core/picture_file.h"

double PametObrazkuKB(int64_t aSirka, int64_t aVyska, bool aCernobily, bool aPruhledne) {
    const int bajtu = (aCernobily ? 1 : 3) + (aPruhledne ? 1 : 0);
    // Widening to double before multiplying keeps large sides from overflowing; 1000 by 800 in
    // colour with transparency takes 4 bytes a pixel, which gives 3200.
    return double(aSirka) * double(aVyska) * bajtu / 1000.0;
}

int64_t ProporcniStrana(int64_t aNova, int64_t aOrigTato, int64_t aOrigDruha) {
    if (aOrigTato == 0) return 0;
    // Only the ratio of the original sides counts, so their unit cancels out: 800 for a side that
    // was 1600 beside 1200 gives 600.
    return int64_t(std::llround(double(aNova) * double(aOrigDruha) / double(aOrigTato)));
}

bool CtiRozmer(const QString& aText, int64_t& aHodnota) {
    QString t = aText.trimmed();
    t.remove(QLocale().groupSeparator());
    t.remove(QChar(0xA0));  // the grouping blank of many locales
    t.remove(QChar(0x202F));
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    // On failure aHodnota keeps the value the caller had in it.
    if (!ok) return false;
    aHodnota = v;
    return true;
}

QString ZapisExportovanyObrazek(const QImage& aObraz, const QString& aSoubor, const tExportovanyObrazekInfo& aInfo) {
    const QString pripona = QFileInfo(aSoubor).suffix().toLower();
    const bool png = pripona == QLatin1String("png");
    const QImage zapsat = aInfo.Cernobily && pripona == QLatin1String("jpg")
                              ? aObraz.convertToFormat(QImage::Format_Grayscale8)
                          : png && aObraz.hasAlphaChannel() ? aObraz.convertToFormat(QImage::Format_ARGB32)
                                                            : aObraz.convertToFormat(QImage::Format_RGB888);
    tPictureEncoding zapis;
    zapis.Format = pripona.toLatin1();
    if (pripona == QLatin1String("jpg")) {
        zapis.Quality = aInfo.JpgQ;
    } else if (png) {
        zapis.Compression = 9;
        zapis.Creator = QStringLiteral("Florvane 6.28");
    }
    return SavePictureFile(zapsat, aSoubor, zapis);
}
