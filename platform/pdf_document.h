#pragma once
// A PDF document opened for reading its pages as pictures: the page count,
// each page's size in points (1/72 inch) and the page drawn into a raster of
// a given pixel size on a white background. Backed by the poppler library.
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

namespace Poppler {
class Document;
}

class tPdfDokument {
public:
    ~tPdfDokument();
    /// Opens the file (no password); nullptr with a Czech message when it
    /// cannot be read as PDF or is locked by a password.
    static std::unique_ptr<tPdfDokument> Otevri(const QString& aSoubor, QString& aChyba);

    int PocetStranek() const;
    /// The size of page aIndex (0-based) in points; false for a page that
    /// does not exist.
    bool VelikostStranky(int aIndex, double& aSirkaPt, double& aVyskaPt) const;
    /// Page aIndex drawn over the whole aSirkaPx x aVyskaPx raster, with the
    /// annotations when aPoznamky; a null image when it cannot be drawn.
    /// The caller checks the size against the memory first. The drawing
    /// stops with a null image (and aPametPresazena true) once the process
    /// has grown by more than aNejvicePameti bytes besides the raster: a page
    /// of a million nested graphics states (2 MB) takes gigabytes inside the
    /// library.
    QImage VykresliStranku(int aIndex, int aSirkaPx, int aVyskaPx, bool aPoznamky, int64_t aNejvicePameti = INT64_MAX,
                           bool* aPametPresazena = nullptr) const;

private:
    explicit tPdfDokument(std::unique_ptr<Poppler::Document> aDokument);
    std::unique_ptr<Poppler::Document> fDokument;
};
