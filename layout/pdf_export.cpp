/*
 * Turns print layout sheets into PDF files, from the user's choices down to the bytes on disk.
 * Export_Pdf2 collects options and a file name through the installed dialogs, groups the sheets
 * into one file or one per sheet, and calls ZapisRozvrzeniDoPdf for each group. That function
 * draws the pages into a memory buffer, lets DoplnInformaceDokumentu append the document
 * information, and only then saves. Ordinary failures travel back as false with a message and can
 * be retried, while a stop by the user travels as an exception and ends the whole export.
 */
#include "layout/pdf_export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cmath>

#include "canvas/drawing_interruption.h"
#include "core/atomic_save.h"
#include "core/bounded_integers.h"
#include "platform/errors.h"
#include "core/text_utils.h"
#include "document/project.h"
#include "document/project_services.h"
#include "document/project_view_window.h"
#include "layout/print_layout_sheet.h"
#include "platform/installed_services.h"
#include "platform/sliced_jobs.h"
#include "platform/user_interaction.h"

namespace {

tSluzba<const iDialogyExportuPdf, iDialogyExportuPdf> gDialogyExportuPdf("dialogy exportu do PDF");

}  // namespace

// The false returned here looks like Cancel to Export_Pdf2, so without real dialogs the export
// ends before anything is written.
bool iDialogyExportuPdf::MoznostiExportu(const std::vector<tRozvrzeniTisku*>&, tProjekt&, bool,
                                         tMoznostiExportuPdf&) const {
    ShowNotAvailable();
    return false;
}

bool iDialogyExportuPdf::SouborPdf(const QString&, const QString&, QString&) const {
    ShowNotAvailable();
    return false;
}

const iDialogyExportuPdf& DialogyExportuPdf() { return gDialogyExportuPdf(); }
void InstalujDialogyExportuPdf(const iDialogyExportuPdf* aSluzba) { gDialogyExportuPdf.Instaluj(aSluzba); }

// The per-sheet case is tested first, so the subject is used only for a single sheet in a joint
// export. An index outside the list adds no sheet name.
QString ProposePdfFileName(const QString& aSouborProjektu, const std::vector<tRozvrzeniTisku*>& aSeznam, int i,
                           bool aViceRozvrzeniJednotlive, const QString& aPredmet) {
    // Only the last suffix is cut: "garden.v2.abc" gives "garden.v2".
    QString n = QFileInfo(aSouborProjektu).completeBaseName();
    if (n.isEmpty()) n = QStringLiteral("projekt");
    if (aViceRozvrzeniJednotlive && i >= 0 && i < int(aSeznam.size()))
        n += QStringLiteral(" - ") + ReplaceInvalidFileNameChars(aSeznam[size_t(i)]->Nazev);
    else if (aSeznam.size() == 1 && !aPredmet.isEmpty())
        n += QStringLiteral(" - ") + ReplaceInvalidFileNameChars(aPredmet);
    return n + QStringLiteral(".pdf");
}

void VelikostStrankyPdf(const tRozvrzeniTisku& rt, const tMoznostiExportuPdf& m, int& aSirkaPt, int& aVyskaPt) {
    const double w = Mm4NaMm(rt.Sirka + m.vyb_OkrajLevyMm + m.vyb_OkrajPravyMm);
    const double h = Mm4NaMm(rt.Vyska + m.vyb_OkrajHorniMm + m.vyb_OkrajDolniMm);
    // A point is 1/72 inch. A sheet 190 mm wide with margins of 10 mm on both sides gives 210 /
    // 25.4 * 72 = 595.28, so 595 points.
    aSirkaPt = RoundedWithin(w / 25.4 * 72, 0, INT32_MAX);
    aVyskaPt = RoundedWithin(h / 25.4 * 72, 0, INT32_MAX);
}

bool OverRozliseniPdf(int32_t aDpi, QString& aChyba) {
    if (aDpi >= 10 && aDpi <= 10000) return true;
    aChyba = QString::fromUtf8("Rozlišení %1 dpi nelze použít: export do PDF umí 10 až 10000 dpi.").arg(aDpi);
    return false;
}

namespace {

/// A PDF text string: UTF-16BE with its byte order mark, in hex.
QByteArray TextPdf(const QString& aText) {
    QByteArray b("<FEFF");
    // The added 0x10000 forces five hex digits, and mid(1) drops the first, which keeps leading
    // zeros: "A" is 0x41, becomes 10041 and is written as 0041. Characters outside the basic plane
    // come as two surrogates, which is what UTF-16 needs.
    for (const QChar c : aText) b += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return b + '>';
}

}  // namespace

// Works as a PDF incremental update: a new information object, a one-entry cross-reference section
// and a trailer pointing back to the old one. Everything is parsed and built in a separate array
// first, so each early return leaves aPdf as it was.
bool DoplnInformaceDokumentu(QByteArray& aPdf, const tMoznostiExportuPdf& m) {
    // The last cross-reference section and its trailer, as the writer ended the file.
    const qsizetype start = aPdf.lastIndexOf("startxref");
    const qsizetype trailer = aPdf.lastIndexOf("trailer");
    if (start < 0 || trailer < 0 || trailer > start) return false;
    bool ok = false;
    // Skips the 9 characters of "startxref" and takes the first line after it, the offset of the
    // existing cross-reference table. It becomes /Prev below, so it must be a number that lies
    // before the trailer.
    const qint64 predchozi = aPdf.mid(start + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || predchozi <= 0 || predchozi >= trailer) return false;
    const QByteArray slovnik = aPdf.mid(trailer, start - trailer);
    const QRegularExpression velikost(QStringLiteral("/Size\\s+(\\d+)")), koren(QStringLiteral("/Root\\s+(\\d+\\s+\\d+)\\s+R"));
    const QRegularExpressionMatch v = velikost.match(QString::fromLatin1(slovnik));
    const QRegularExpressionMatch k = koren.match(QString::fromLatin1(slovnik));
    if (!v.hasMatch() || !k.hasMatch()) return false;
    // /Size is one more than the highest object number, so it is also the first free one. With
    // /Size 42 the new object gets number 42 and the new trailer says 43.
    const int cislo = v.captured(1).toInt(&ok);
    if (!ok || cislo <= 0) return false;
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("/ID\\s*\\[[^\\]]*\\]")).match(QString::fromLatin1(slovnik));
    const QRegularExpressionMatch datum =
        QRegularExpression(QStringLiteral("/CreationDate\\s*(\\([^)]*\\))")).match(QString::fromLatin1(aPdf.right(4096)));

    QByteArray u;
    if (!aPdf.endsWith('\n')) u += '\n';
    // Offsets count from the start of the finished file, so the bytes already collected in u,
    // including a newline just added, belong to the sum.
    const qint64 objekt = aPdf.size() + u.size();
    u += QByteArray::number(cislo) + " 0 obj\n<<";
    const auto pole = [&](const char* aKlic, const QString& aText) {
        if (!aText.isEmpty()) u += QByteArray(" /") + aKlic + ' ' + TextPdf(aText);
    };
    pole("Title", m.vyb_Titul);
    pole("Author", m.vyb_Autor);
    pole("Subject", m.vyb_Predmet);
    pole("Keywords", m.vyb_KlicovaSlova);
    pole("Creator", QString::fromUtf8(kTvurcePdf));
    pole("Producer", QString::fromUtf8(kTvurcePdf));
    // The new dictionary replaces the old one as a whole, so the creation date survives only by
    // being copied.
    if (datum.hasMatch()) u += " /CreationDate " + datum.captured(1).toLatin1();
    u += " >>\nendobj\n";
    const qint64 xref = aPdf.size() + u.size();
    // A cross-reference entry must be exactly 20 bytes: ten offset digits, five generation digits,
    // the letter and a two-character line end. The space before the newline is part of that;
    // offset 1234 is written as 0000001234.
    u += "xref\n" + QByteArray::number(cislo) + " 1\n" + QByteArray::number(objekt).rightJustified(10, '0') +
         " 00000 n \n";
    u += "trailer\n<< /Size " + QByteArray::number(cislo + 1) + " /Root " + k.captured(1).toLatin1() + " R /Info " +
         QByteArray::number(cislo) + " 0 R /Prev " + QByteArray::number(predchozi);
    if (id.hasMatch()) u += ' ' + id.captured(0).toLatin1();
    u += " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    aPdf += u;
    return true;
}

// An empty list succeeds without creating a file. Each call starts with a fresh buffer and a
// cleared message, so it can simply be repeated after a failure.
bool ZapisRozvrzeniDoPdf(const QString& aSoubor, const std::vector<tRozvrzeniTisku*>& aSeznam, tProjekt* pr,
                         const tMoznostiExportuPdf& m, QString& aChyba, iPrubehPrace* aPrubeh,
                         const std::function<void(size_t)>& aPredListem) {
    aChyba.clear();
    if (aSeznam.empty()) return true;
    if (!OverRozliseniPdf(m.vyb_PouzitRozliseni, aChyba)) return false;
    // The plan's drawing in the print areas asks this check as a view's
    // drawing asks its own; each time the slice is spent it hands over to
    // the progress, and a stop there ends the drawing.
    tPreruseniPrubehem preruseni(aPrubeh);
    const auto pokracovat = [&] { return preruseni.Pokracovat(); };
    QByteArray data;
    {
        // The block ends the lives of the painter, the writer and the buffer, in that order,
        // before the data is changed below.
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QString::fromUtf8(kTvurcePdf));
        pdf.setTitle(m.vyb_Titul);
        if (m.vyb_PdfA) pdf.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        pdf.setResolution(m.vyb_PouzitRozliseni);
        // The chosen margins are already part of the page size and are passed to the page metrics
        // as the offset of the sheet; margins of the writer would count them again.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        auto velikost = [&](const tRozvrzeniTisku& rt) {
            int w = 0, h = 0;
            VelikostStrankyPdf(rt, m, w, h);
            return QPageSize(QSize(w, h), QString(), QPageSize::ExactMatch);
        };
        // Starting the painter opens the first page, so its size has to be set before that. Later
        // pages get theirs before newPage for the same reason.
        pdf.setPageSize(velikost(*aSeznam.front()));
        QPainter malir;
        for (size_t i = 0; i < aSeznam.size(); ++i) {
            tRozvrzeniTisku& rt = *aSeznam[i];
            if (i == 0) {
                if (!malir.begin(&pdf)) {
                    aChyba = QString::fromUtf8("Soubor PDF nelze vytvořit.");
                    return false;
                }
                // Pictures go in as JPEG only when asked; otherwise losslessly compressed.
                malir.setRenderHint(QPainter::LosslessImageRendering, !m.vyb_JpgPouzit);
            } else {
                pdf.setPageSize(velikost(rt));
                if (!pdf.newPage()) {
                    aChyba = QString::fromUtf8("Do souboru PDF nelze přidat další stránku.");
                    return false;
                }
            }
            tInfoOStrance s;
            // Uses the same sums of sheet and margins as VelikostStrankyPdf, so the metrics
            // describe the page just opened.
            s.PripravInfoOStranceProExport(Mm4NaMm(rt.Sirka + m.vyb_OkrajLevyMm + m.vyb_OkrajPravyMm),
                                           Mm4NaMm(rt.Vyska + m.vyb_OkrajHorniMm + m.vyb_OkrajDolniMm),
                                           Mm4NaMm(m.vyb_OkrajLevyMm), Mm4NaMm(m.vyb_OkrajHorniMm),
                                           m.vyb_PouzitRozliseni);
            if (aPredListem) aPredListem(i);
            // A stop only leaves the loop: the painter is still ended properly, and the exception
            // is thrown after the block.
            if (!pokracovat()) break;
            if (!rt.VytiskniJednuStrankuNaPdfDocumentNove(malir, s, pr, aChyba, preruseni.Kontrola())) return false;
            if (!pokracovat()) break;
        }
        if (!malir.end()) {
            aChyba = QString::fromUtf8("Soubor PDF se nepodařilo dokončit.");
            return false;
        }
    }
    // also a stop asked while the writer compressed the pages
    if (!pokracovat()) throw tExportPdfPrerusen();
    // The result is ignored on purpose of the export going on: if the update cannot be appended,
    // the PDF is saved with the title and creator set on the writer.
    DoplnInformaceDokumentu(data, m);
    try {
        // The first step that touches the target file. Exceptions from saving become a message, so
        // the caller can offer another try.
        SaveFileAtomically(aSoubor, data, tZaloha::Bez);
    } catch (const std::exception& e) {
        aChyba = ExceptionMessage(e);
        return false;
    }
    return true;
}

// ---- the commands ----

namespace {

QString SlozkaExportu(tProjekt& P) {
    if (!P.Slozky.SlozkaExportPdf.isEmpty()) return P.Slozky.SlozkaExportPdf;
    if (!P.NazevSouboru.isEmpty()) return QFileInfo(P.NazevSouboru).absolutePath();
    return NastaveniProjektu().SlozkaProjektu();
}

}  // namespace

void Export_Pdf2(tProjekt& P, const std::vector<tRozvrzeniTisku*>& aSeznam, bool aJednotlive) {
    if (aSeznam.empty()) return;
    const iDialogyExportuPdf& dialogy = DialogyExportuPdf();
    tMoznostiExportuPdf m;
    if (!dialogy.MoznostiExportu(aSeznam, P, aJednotlive, m)) return;
    QString chyba;
    if (!OverRozliseniPdf(m.vyb_PouzitRozliseni, chyba)) {
        ShowWarning(chyba);
        return;
    }
    QString slozka = SlozkaExportu(P);
    // A remembered folder may have been deleted or be on a drive that is gone, so the project
    // folder stands in for it.
    if (!QDir(slozka).exists()) slozka = NastaveniProjektu().SlozkaProjektu();
    QString soubor;
    if (!dialogy.SouborPdf(slozka, ProposePdfFileName(P.NazevSouboru, aSeznam, 0, aJednotlive, m.vyb_Predmet), soubor))
        return;
    P.Slozky.SlozkaExportPdf = QFileInfo(soubor).absolutePath();

    const tWaitCursor kurzor;
    // The progress lets the event loop run: the timers that save or read a
    // project wait meanwhile, as they do for a view's drawing.
    const tSlicedJob uloha;
    const auto text = [&](size_t i) {
        return QString::fromUtf8("Probíhá export do PDF, prosím počkejte na jeho dokončení (%1 z %2)...")
            .arg(i)
            .arg(aSeznam.size());
    };
    // May be null, as the base class returns none; the uses below have to allow for that.
    std::unique_ptr<iPrubehPrace> prubeh = dialogy.PrubehExportu(text(0));
    // the sheets show the plants' numbers and the windows as they are now
    PripravCislaRostlinProVystup(P);
    bool prepsatVse = false;
    int pocetSouboru = 0;
    QStringList otevrit;
    // One file for all, or one per sheet.
    std::vector<std::vector<tRozvrzeniTisku*>> soubory;
    if (aJednotlive)
        for (tRozvrzeniTisku* rt : aSeznam) soubory.push_back({rt});
    else
        soubory.push_back(aSeznam);
    for (size_t i = 0; i < soubory.size(); ++i) {
        // The first file keeps the name the user picked; the following ones get proposed names in
        // the same folder.
        if (i > 0)
            soubor = QDir(P.Slozky.SlozkaExportPdf)
                         .filePath(ProposePdfFileName(P.NazevSouboru, aSeznam, int(i), aJednotlive, m.vyb_Predmet));
        // A negative answer ends the export, 1 overwrites this file, 2 this and all later ones,
        // and 0 asks for another name. The loop then tests the new name too, as it may also exist.
        // Files finished earlier stay on disk.
        while (!prepsatVse && QFileInfo::exists(soubor)) {
            const int odpoved =
                AskYesNoAllCancel(QString::fromUtf8("Soubor %1 již existuje. Chcete jej přepsat?").arg(soubor));
            if (odpoved < 0) return;
            if (odpoved == 2) prepsatVse = true;
            if (odpoved >= 1) break;
            if (!dialogy.SouborPdf(QFileInfo(soubor).absolutePath(), QFileInfo(soubor).fileName(), soubor)) return;
            P.Slozky.SlozkaExportPdf = QFileInfo(soubor).absolutePath();
        }
        const auto predListem = [&](size_t j) {
            // Counts over the whole export. With one file per sheet, i = 2 and j = 0 show sheet 3;
            // in a joint file i stays out and j = 4 shows sheet 5.
            if (prubeh) prubeh->NastavText(text((aJednotlive ? i : 0) + j + 1));
        };
        try {
            while (!ZapisRozvrzeniDoPdf(soubor, soubory[i], &P, m, chyba, prubeh.get(), predListem)) {
                if (AskRetryCancel(
                        QString::fromUtf8("Došlo k níže uvedené chybě, chcete pokus opakovat?\r\r%1").arg(chyba)) != 1)
                    return;
            }
        } catch (const tExportPdfPrerusen&) {
            // The progress window is released before the notice opens. Files completed before the
            // stop remain, but the return skips opening them.
            prubeh.reset();
            ShowNotice(QString::fromUtf8("Export do PDF byl přerušen, soubor %1 nebyl uložen.").arg(soubor));
            return;
        }
        ++pocetSouboru;
        if (m.vyb_PoExportuOtevrit) otevrit << soubor;
    }
    prubeh.reset();
    for (const QString& f : otevrit) dialogy.OtevriSoubor(f);
    ShowWarning(
        QString::fromUtf8("Export do .PDF dokončen.\r\rPočet rozvržení tisku: %1\rPočet vytvořených souborů: %2")
            .arg(aSeznam.size())
            .arg(pocetSouboru));
}

// Does nothing without a window, its elements or a layout among them. The sheet is exported as a
// joint file, so a subject can enter the proposed name.
void Export_Pdf1(tProjekt& P, iOknoProjektu* aOkno) {
    tRozvrzeniTisku* rt = nullptr;
    if (aOkno && aOkno->Prvky()) rt = aOkno->Prvky()->RozvrzeniTisku();
    if (!rt) return;
    Export_Pdf2(P, {rt}, false);
}
