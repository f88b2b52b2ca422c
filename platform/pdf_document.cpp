/*
 * Opens PDF files through Poppler and draws their pages to images of an exact pixel size. Opening
 * either gives a document with at least one page or sets an error text. Drawing reads the page
 * size first, then renders under a watch on the process's memory, which the library polls through
 * a callback. A failed drawing gives a null image, and a separate flag tells when memory was the
 * cause.
 */
#include "platform/pdf_document.h"

#include <QFileInfo>
#include <chrono>
#include <poppler-qt6.h>

#include "platform/system_memory.h"

tPdfDokument::tPdfDokument(std::unique_ptr<Poppler::Document> aDokument) : fDokument(std::move(aDokument)) {}
tPdfDokument::~tPdfDokument() = default;

namespace {
// The library's own reports of damaged files go nowhere: the caller gets one Czech message.
void BezHlaseni(const QString&, const QVariant&) {}

/// What a drawing may take besides its raster, watched while it runs: the
/// library asks whether to stop every few operators of the page, the
/// memory is read every few milliseconds.
struct tHlidaniPameti {
    int64_t od = 0, mez = 0;
    std::chrono::steady_clock::time_point dalsiCteni{};
    bool presazena = false;
};

bool PrerusitKresleni(const QVariant& aHlidani) {
    // The variant carries the address of a local of VykresliStranku, valid only while
    // renderToImage runs.
    auto* h = reinterpret_cast<tHlidaniPameti*>(aHlidani.value<quintptr>());
    // Once the limit is passed the answer stays true, even if memory falls again, so the caller
    // can still see why the drawing stopped.
    if (h->presazena) return true;
    const auto ted = std::chrono::steady_clock::now();
    // The first call always reads the memory, since the next reading time starts at the clock's
    // epoch.
    if (ted < h->dalsiCteni) return false;
    h->dalsiCteni = ted + std::chrono::milliseconds(5);
    h->presazena = RezidentniPametProcesu() - h->od > h->mez;
    return h->presazena;
}
}  // namespace

std::unique_ptr<tPdfDokument> tPdfDokument::Otevri(const QString& aSoubor, QString& aChyba) {
    aChyba.clear();
    // A static initialiser installs the handler once, on the first opening, also when several
    // threads open files together.
    static const bool ticho = (Poppler::setDebugErrorFunction(BezHlaseni, QVariant()), true);
    (void)ticho;
    const QString jmeno = QFileInfo(aSoubor).fileName();
    if (!QFileInfo(aSoubor).isFile()) {
        aChyba = QString::fromUtf8("Soubor \"%1\" nebyl nalezen.").arg(aSoubor);
        return nullptr;
    }
    std::unique_ptr<Poppler::Document> d = Poppler::Document::load(aSoubor);
    // A locked document passes this test whatever its page count, so that it gets the password
    // message below instead of the one for damage.
    if (!d || (!d->isLocked() && d->numPages() <= 0)) {
        aChyba = QString::fromUtf8("Soubor \"%1\" nelze otevřít jako dokument PDF (soubor je poškozený nebo není ve "
                                   "formátu PDF).")
                     .arg(jmeno);
        return nullptr;
    }
    if (d->isLocked()) {
        aChyba = QString::fromUtf8("Soubor \"%1\" je chráněný heslem, takový dokument PDF nelze vložit.").arg(jmeno);
        return nullptr;
    }
    d->setPaperColor(Qt::white);
    d->setRenderHint(Poppler::Document::Antialiasing, true);
    d->setRenderHint(Poppler::Document::TextAntialiasing, true);
    return std::unique_ptr<tPdfDokument>(new tPdfDokument(std::move(d)));
}

int tPdfDokument::PocetStranek() const { return fDokument ? std::max(0, fDokument->numPages()) : 0; }

bool tPdfDokument::VelikostStranky(int aIndex, double& aSirkaPt, double& aVyskaPt) const {
    aSirkaPt = aVyskaPt = 0;
    if (aIndex < 0 || aIndex >= PocetStranek()) return false;
    const std::unique_ptr<Poppler::Page> s = fDokument->page(aIndex);
    if (!s) return false;
    const QSizeF v = s->pageSizeF();
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes;
    // the drawing divides by both.
    if (!(v.width() > 0) || !(v.height() > 0)) return false;
    aSirkaPt = v.width();
    aVyskaPt = v.height();
    return true;
}

// A page 600 pt wide asked for at 1200 px is drawn at 1200 * 72 / 600 = 144 dpi. Width and height
// have separate resolutions, so other proportions distort the page.
QImage tPdfDokument::VykresliStranku(int aIndex, int aSirkaPx, int aVyskaPx, bool aPoznamky, int64_t aNejvicePameti,
                                     bool* aPametPresazena) const {
    if (aPametPresazena) *aPametPresazena = false;
    double w = 0, h = 0;
    if (aSirkaPx <= 0 || aVyskaPx <= 0 || !VelikostStranky(aIndex, w, h)) return {};
    const std::unique_ptr<Poppler::Page> s = fDokument->page(aIndex);
    if (!s) return {};
    // The hint belongs to the document, not the page, so it is set before each drawing; the
    // previous one may have left the other value.
    fDokument->setRenderHint(Poppler::Document::HideAnnotations, !aPoznamky);
    tHlidaniPameti hlidani;
    hlidani.od = RezidentniPametProcesu();
    // the library's raster of 4 bytes a pixel comes on top
    const int64_t raster = int64_t(aSirkaPx) * int64_t(aVyskaPx) * 4;
    // For 1000 x 2000 px the raster is 8,000,000 bytes, so an allowance of 100,000,000 permits
    // growth of 108,000,000. The comparison avoids overflow when the caller passes INT64_MAX for
    // no limit.
    hlidani.mez = aNejvicePameti > INT64_MAX - raster ? INT64_MAX : aNejvicePameti + raster;
    // The resolutions that stretch the page over exactly the asked pixels.
    QImage obr =
        s->renderToImage(aSirkaPx * 72.0 / w, aVyskaPx * 72.0 / h, 0, 0, aSirkaPx, aVyskaPx, Poppler::Page::Rotate0,
                         nullptr, nullptr, PrerusitKresleni, QVariant::fromValue(quintptr(&hlidani)));
    // Tested before the image itself, since an interrupted drawing may still return a raster of
    // the right size with part of the page missing.
    if (hlidani.presazena) {
        if (aPametPresazena) *aPametPresazena = true;
        return {};
    }
    if (obr.isNull() || obr.width() != aSirkaPx || obr.height() != aVyskaPx) return {};
    return obr;
}
