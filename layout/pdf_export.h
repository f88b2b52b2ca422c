#pragma once
// PDF export of print layouts: every sheet one page of the sheet's size plus
// the chosen margins, drawn as vectors (texts stay texts), either all into
// one file or one file per sheet. The file is written whole and then put in
// place atomically, so a failure never leaves a part of a PDF behind. A sheet
// showing a large plan takes seconds: the export shows that it runs and the
// user can stop it, which leaves the file being written as it was.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/work_progress.h"
#include "layout/page_metrics.h"

class tProjekt;
class tRozvrzeniTisku;
class iOknoProjektu;

/// The options of the export dialog. The PDF writer embeds every font that
/// allows it, only the characters used, and writes JPEG pictures at its own
/// quality: the dialog shows those three options fixed.
struct tMoznostiExportuPdf {
    tMm4 vyb_OkrajLevyMm = 10 * kMm4, vyb_OkrajHorniMm = 10 * kMm4;
    tMm4 vyb_OkrajPravyMm = 10 * kMm4, vyb_OkrajDolniMm = 10 * kMm4;
    bool vyb_JpgPouzit = false;
    int32_t vyb_JpgKvalita = 85;
    bool vyb_VlozitPisma = true;
    bool vyb_VlozitPismaJenPouzite = true;
    bool vyb_PdfA = false;
    QString vyb_Titul, vyb_Autor, vyb_Predmet, vyb_KlicovaSlova;
    bool vyb_PoExportuOtevrit = false;
    int32_t vyb_PouzitRozliseni = 600;
};

/// The quality at which the PDF writer compresses JPEG pictures (it takes no other).
inline constexpr int32_t kKvalitaJpgPdf = 94;

/// The creator the files name.
inline constexpr const char* kTvurcePdf = "Florvane 6.28";

/// The proposed file name of sheet i: "<project> - <sheet>.pdf" for one file
/// per sheet, "<project> - <subject>.pdf" for a single sheet with a subject,
/// else "<project>.pdf"; "projekt" for a project without a file.
QString ProposePdfFileName(const QString& aSouborProjektu, const std::vector<tRozvrzeniTisku*>& aSeznam, int i,
                           bool aViceRozvrzeniJednotlive, const QString& aPredmet);

/// The page size of a sheet in points (its millimetres plus the margins).
void VelikostStrankyPdf(const tRozvrzeniTisku& rt, const tMoznostiExportuPdf& m, int& aSirkaPt, int& aVyskaPt);

/// The resolution of the page output, or false with the message when it is
/// beyond what the export can take.
bool OverRozliseniPdf(int32_t aDpi, QString& aChyba);

/// Gives a finished PDF the document information of the dialog (title,
/// author, subject, keywords, creator) by an update appended to the file, as
/// PDF readers take it; false, the bytes unchanged, when the file's end is
/// not one the update can follow.
bool DoplnInformaceDokumentu(QByteArray& aPdf, const tMoznostiExportuPdf& m);

/// Thrown by ZapisRozvrzeniDoPdf when the progress answered that the user
/// stopped the export; the file has not been touched then.
struct tExportPdfPrerusen {};

/// Writes the sheets as the pages of one PDF file; false with the message.
/// The progress, when given, hears from the drawing of the plan in the print
/// areas (every 1,024 elements or so) and after each page; aPredListem is
/// told the index of each sheet before it is drawn.
bool ZapisRozvrzeniDoPdf(const QString& aSoubor, const std::vector<tRozvrzeniTisku*>& aSeznam, tProjekt* pr,
                         const tMoznostiExportuPdf& m, QString& aChyba, iPrubehPrace* aPrubeh = nullptr,
                         const std::function<void(size_t)>& aPredListem = {});

/// What the export asks the user; the program's windows answer it.
class iDialogyExportuPdf {
public:
    virtual ~iDialogyExportuPdf() = default;
    /// The export dialog; false on Cancel.
    virtual bool MoznostiExportu(const std::vector<tRozvrzeniTisku*>& aSeznam, tProjekt& aProjekt,
                                 bool aViceRozvrzeniJednotlive, tMoznostiExportuPdf& aMoznosti) const;
    /// The PDF save dialog; false on Cancel.
    virtual bool SouborPdf(const QString& aSlozka, const QString& aNazev, QString& aZvoleny) const;
    /// Opens a finished file with its default program.
    virtual void OtevriSoubor(const QString& aSoubor) const {}
    /// The progress window with its stop button, shown while the export runs
    /// (released at the end); none where nothing is shown.
    virtual std::unique_ptr<iPrubehPrace> PrubehExportu(const QString& aText) const { return nullptr; }
};
const iDialogyExportuPdf& DialogyExportuPdf();
void InstalujDialogyExportuPdf(const iDialogyExportuPdf* aSluzba);

/// Exports the sheets in their order; one file per sheet when asked.
void Export_Pdf2(tProjekt& P, const std::vector<tRozvrzeniTisku*>& aSeznam, bool aViceRozvrzeniJednotlive);
/// Exports the sheet of the layout window.
void Export_Pdf1(tProjekt& P, iOknoProjektu* aOkno);
