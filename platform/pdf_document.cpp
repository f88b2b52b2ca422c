#include "platform/pdf_document.h"

#include <QFileInfo>
#include <poppler-qt6.h>

tPdfDokument::tPdfDokument(std::unique_ptr<Poppler::Document> aDokument) : fDokument(std::move(aDokument)) {}
tPdfDokument::~tPdfDokument() = default;

namespace {
// The library's own reports of damaged files go nowhere: the caller gets one Czech message.
void BezHlaseni(const QString&, const QVariant&) {}
}  // namespace

std::unique_ptr<tPdfDokument> tPdfDokument::Otevri(const QString& aSoubor, QString& aChyba) {
    aChyba.clear();
    static const bool ticho = (Poppler::setDebugErrorFunction(BezHlaseni, QVariant()), true);
    (void)ticho;
    const QString jmeno = QFileInfo(aSoubor).fileName();
    if (!QFileInfo(aSoubor).isFile()) {
        aChyba = QString::fromUtf8("Soubor \"%1\" nebyl nalezen.").arg(aSoubor);
        return nullptr;
    }
    std::unique_ptr<Poppler::Document> d = Poppler::Document::load(aSoubor);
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
    if (!(v.width() > 0) || !(v.height() > 0)) return false;
    aSirkaPt = v.width();
    aVyskaPt = v.height();
    return true;
}

QImage tPdfDokument::VykresliStranku(int aIndex, int aSirkaPx, int aVyskaPx, bool aPoznamky) const {
    double w = 0, h = 0;
    if (aSirkaPx <= 0 || aVyskaPx <= 0 || !VelikostStranky(aIndex, w, h)) return {};
    const std::unique_ptr<Poppler::Page> s = fDokument->page(aIndex);
    if (!s) return {};
    fDokument->setRenderHint(Poppler::Document::HideAnnotations, !aPoznamky);
    // The resolutions that stretch the page over exactly the asked pixels.
    QImage obr = s->renderToImage(aSirkaPx * 72.0 / w, aVyskaPx * 72.0 / h, 0, 0, aSirkaPx, aVyskaPx);
    if (obr.isNull() || obr.width() != aSirkaPx || obr.height() != aVyskaPx) return {};
    return obr;
}
