#include "canvas/banded_drawing.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "canvas/painter_canvas.h"
#include "canvas/thin_line_raster.h"

namespace {

/// Rows a band holds at the least: a lower picture is played in fewer bands.
constexpr int kNejmeneRadku = 64;
constexpr int kNejvicePruhu = 4;
/// A list this short is played on the calling thread alone.
constexpr size_t kMaloZaznamu = 32, kMaloCar = 1024;
/// A list with more texts is played on the calling thread alone, and the
/// rest of its pass drawn directly.
constexpr size_t kNejviceTextu = 512;

/// The threads that play the bands after the first (which the caller plays);
/// they stay, and with them the glyphs their painters rasterised.
QThreadPool& Vlakna() {
    static QThreadPool* p = [] {
        auto* t = new QThreadPool;  // lives as long as the process: its threads hold font caches
        t->setExpiryTimeout(-1);
        t->setMaxThreadCount(kNejvicePruhu - 1);
        return t;
    }();
    return *p;
}

/// Texts are drawn by one band at a time: a laid-out text and its fonts are
/// shared by the bands and are no safe read for two threads at once.
std::mutex& ZamekTextu() {
    static std::mutex m;
    return m;
}

/// Paths are shared by the bands, and the painter fills a path's cached
/// form (its vector path) the first time it draws or clips with it: no safe
/// write for two threads at once, so the bands take paths one at a time.
std::mutex& ZamekCest() {
    static std::mutex m;
    return m;
}

/// A pen fills its dash pattern on first use, in a const call: it is filled
/// here, on the recording thread, before the bands share the pen.
const QPen& SDoplnenymiCarkami(const QPen& aPero) {
    (void)aPero.dashPattern();
    return aPero;
}

/// The rows a device rectangle grown by the margin reaches, bounded.
void Radky(const QRectF& r, double aOkraj, int& y0, int& y1) {
    const double a = r.top() - aOkraj, b = r.bottom() + aOkraj;
    if (!(a >= -1e9) || !(b <= 1e9)) return;  // not a number or beyond reach: every row
    y0 = int(std::floor(a));
    y1 = int(std::ceil(b));
}

}  // namespace

void KresliRozlozenyText(QPainter& p, const tRozlozenyText& aText, const QPointF& aKotva, double aUhelStupne,
                         double aMeritkoX, bool aOrez, const QSizeF& aBox, const QColor& aBarva) {
    p.save();
    const bool otocit = aUhelStupne != 0;
    const bool meritko = aMeritkoX != 1 && aMeritkoX > 0;
    if (otocit || meritko) {
        p.translate(aKotva);
        if (otocit) p.rotate(aUhelStupne);
        if (meritko) p.scale(aMeritkoX, 1);
        p.translate(-aKotva);
    }
    if (aOrez) {
        // Only the part of the box over the picture is clipped to: a box of
        // any size, turned or not, then costs what the picture costs.
        QRectF box(aKotva, aBox);
        bool otocitelna = false;
        const QTransform zpet = p.transform().inverted(&otocitelna);
        if (otocitelna && p.device())
            box = box.intersected(zpet.mapRect(QRectF(0, 0, p.device()->width(), p.device()->height())));
        if (box.isEmpty()) {
            p.restore();
            return;
        }
        p.setClipRect(box, Qt::IntersectClip);
    }
    p.setPen(aBarva);
    aText.Rozvrzeni.draw(&p, aKotva);
    p.restore();
}

void KresliObrazZarizeni(QPainter& p, const QImage& aObraz, const QRectF& r, const QPointF& aOsa, double aUhelStupne,
                         float aPruhlednost) {
    const bool otocit = aUhelStupne != 0;
    if (otocit) {
        p.save();
        p.translate(aOsa);
        p.rotate(aUhelStupne);
        p.translate(-aOsa);
    }
    p.setOpacity(aPruhlednost);
    p.drawImage(r, aObraz);
    p.setOpacity(1);
    if (otocit) p.restore();
}

int& tKresbaVPruzich::NejvicePruhu() {
    static int n = 0;
    return n;
}

int tKresbaVPruzich::PocetPruhu(const QImage& aCil) {
    switch (aCil.format()) {
        case QImage::Format_ARGB32_Premultiplied:
        case QImage::Format_ARGB32:
        case QImage::Format_RGB32: break;
        default: return 1;
    }
    if (aCil.devicePixelRatio() != 1 || aCil.isNull()) return 1;
    const int nejvice = NejvicePruhu() >= 1 ? NejvicePruhu() : std::min(QThread::idealThreadCount(), kNejvicePruhu);
    return std::clamp(std::min(nejvice, aCil.height() / kNejmeneRadku), 1, kNejvicePruhu);
}

void tKresbaVPruzich::Zacni(tStav aStav) {
    fZaznamy.clear();
    fCary.clear();
    fBody.clear();
    fRetezce.clear();
    fPera.clear();
    fStetce.clear();
    fCesty.clear();
    fBarvy.clear();
    fTexty.clear();
    fObrazy.clear();
    fMaOrezy = false;
    SDoplnenymiCarkami(aStav.Pero);
    fZacatek = aStav;
    fKonec = std::move(aStav);
}

double tKresbaVPruzich::DosahPera() const {
    const QPen& p = fKonec.Pero;
    if (p.style() == Qt::NoPen) return 2;
    // half the width, a miter of the canvas's limit (10), the anti-aliased edge
    return std::max(1.0, p.widthF()) * 5 + 3;
}

tKresbaVPruzich::tZaznam& tKresbaVPruzich::Pridej(tDruh d, const QRectF& aDosah, double aOkraj) {
    tZaznam& z = fZaznamy.emplace_back();
    z.Druh = d;
    if (aOkraj > 0) Radky(aDosah, aOkraj, z.Y0, z.Y1);
    return z;
}

void tKresbaVPruzich::Pero(const QPen& aPero) {
    Pridej(tDruh::Pero).Od = uint32_t(fPera.size());
    fPera.push_back(SDoplnenymiCarkami(aPero));
    fKonec.Pero = aPero;
}

void tKresbaVPruzich::Stetec(const QBrush& aStetec) {
    Pridej(tDruh::Stetec).Od = uint32_t(fStetce.size());
    fStetce.push_back(aStetec);
    fKonec.Stetec = aStetec;
}

void tKresbaVPruzich::Vyhlazovani(bool aZapnuto) {
    Pridej(tDruh::Vyhlazovani).Od = aZapnuto;
    fKonec.Vyhlazovani = aZapnuto;
}

void tKresbaVPruzich::Cary(const QLineF* aCary, int aPocet) {
    if (aPocet <= 0) return;
    double y0 = aCary[0].y1(), y1 = y0;
    for (int i = 0; i < aPocet; ++i) {
        const QLineF& c = aCary[i];
        y0 = std::min({y0, c.y1(), c.y2()});
        y1 = std::max({y1, c.y1(), c.y2()});
    }
    tZaznam& z = Pridej(tDruh::Cary, QRectF(0, y0, 0, y1 - y0), DosahPera());
    z.Od = uint32_t(fCary.size());
    z.Pocet = uint32_t(aPocet);
    // A solid pen of a pixel at most draws each line on its own (its start
    // and end as they are, no dash carried on): a band may leave out those
    // that do not reach it.
    const QPen& p = fKonec.Pero;
    z.Nezavisle = p.style() == Qt::SolidLine && p.widthF() <= 1;
    fCary.insert(fCary.end(), aCary, aCary + aPocet);
}

void tKresbaVPruzich::Body(tDruh d, const QPointF* aBody, int aPocet) {
    if (aPocet <= 0) return;
    const QRectF r = QPolygonF(QList<QPointF>(aBody, aBody + aPocet)).boundingRect();
    tZaznam& z = Pridej(d, r, DosahPera());
    z.Od = uint32_t(fBody.size());
    z.Pocet = uint32_t(aPocet);
    fBody.insert(fBody.end(), aBody, aBody + aPocet);
}

void tKresbaVPruzich::Lomena(const QPointF* aBody, int aPocet) { Body(tDruh::Lomena, aBody, aPocet); }

void tKresbaVPruzich::Retezce(const QPointF* aBody, const int32_t* aPocty, int aRetezcu) {
    if (aRetezcu <= 0) return;
    size_t bodu = 0;
    for (int i = 0; i < aRetezcu; ++i) bodu += size_t(aPocty[i]);
    double y0 = aBody[0].y(), y1 = y0;
    for (size_t i = 0; i < bodu; ++i) {
        y0 = std::min(y0, aBody[i].y());
        y1 = std::max(y1, aBody[i].y());
    }
    tZaznam& z = Pridej(tDruh::Retezce, QRectF(0, y0, 0, y1 - y0), DosahPera());
    z.Od = uint32_t(fRetezce.size());
    z.Pocet = uint32_t(aRetezcu);
    z.OdBodu = uint32_t(fBody.size());
    // a solid pen of a pixel at most: each polyline's pixels lie within
    // reach of its points, so a band may leave out those that do not reach it
    const QPen& p = fKonec.Pero;
    z.Nezavisle = p.style() == Qt::SolidLine && p.widthF() <= 1;
    fRetezce.insert(fRetezce.end(), aPocty, aPocty + aRetezcu);
    fBody.insert(fBody.end(), aBody, aBody + bodu);
}

void tKresbaVPruzich::Mnohouhelnik(const QPointF* aBody, int aPocet) { Body(tDruh::Mnohouhelnik, aBody, aPocet); }

void tKresbaVPruzich::Elipsa(const QPointF& aStred, double rx, double ry) {
    tZaznam& z = Pridej(tDruh::Elipsa, QRectF(aStred.x() - rx, aStred.y() - ry, 2 * rx, 2 * ry), DosahPera());
    z.Od = uint32_t(fBody.size());
    fBody.push_back(aStred);
    fBody.emplace_back(rx, ry);
}

void tKresbaVPruzich::TahCesty(const QPainterPath& aCesta, const QPen& aPero) {
    const double okraj = std::max(1.0, aPero.widthF()) * 5 + 3;
    tZaznam& z = Pridej(tDruh::TahCesty, aCesta.controlPointRect(), okraj);
    z.Od = uint32_t(fCesty.size());
    z.Pocet = uint32_t(fPera.size());
    fCesty.push_back(aCesta);
    fPera.push_back(SDoplnenymiCarkami(aPero));
}

void tKresbaVPruzich::Cesta(const QPainterPath& aCesta) {
    tZaznam& z = Pridej(tDruh::Cesta, aCesta.controlPointRect(), DosahPera());
    z.Od = uint32_t(fCesty.size());
    fCesty.push_back(aCesta);
}

void tKresbaVPruzich::Obdelnik(const QRectF& r, const QBrush& aStetec) {
    tZaznam& z = Pridej(tDruh::Obdelnik, r, 2);
    z.Od = uint32_t(fBody.size());
    z.Pocet = uint32_t(fStetce.size());
    fBody.push_back(r.topLeft());
    fBody.emplace_back(r.width(), r.height());
    fStetce.push_back(aStetec);
}

void tKresbaVPruzich::Obraz(const QImage& aObraz, const QRectF& r, const QPointF& aOsa, double aUhelStupne,
                            float aPruhlednost) {
    QTransform t;
    t.translate(aOsa.x(), aOsa.y());
    t.rotate(aUhelStupne);
    t.translate(-aOsa.x(), -aOsa.y());
    tZaznam& z = Pridej(tDruh::Obraz, t.mapRect(r.normalized()), 2);
    z.Od = uint32_t(fObrazy.size());
    fObrazy.push_back({aObraz, r, aOsa, aUhelStupne, aPruhlednost});
}

void tKresbaVPruzich::ObrazVBode(const QImage& aObraz, const QPointF& aBod) {
    tZaznam& z = Pridej(tDruh::ObrazVBode, QRectF(aBod, aObraz.deviceIndependentSize()), 2);
    z.Od = uint32_t(fObrazy.size());
    fObrazy.push_back({aObraz, QRectF(aBod, QSizeF()), aBod, 0, 1});
}

void tKresbaVPruzich::Text(std::shared_ptr<const tRozlozenyText> aText, const QPointF& aKotva, double aUhelStupne,
                           double aMeritkoX, bool aOrez, const QSizeF& aBox, const QColor& aBarva) {
    // the lines' box at the anchor, turned and stretched as drawn, with room
    // for what glyphs put beyond their lines
    QRectF r = aText->Rozvrzeni.boundingRect().translated(aKotva);
    const double okraj = r.height() + 8;
    QTransform t;
    t.translate(aKotva.x(), aKotva.y());
    t.rotate(aUhelStupne);
    if (aMeritkoX != 1 && aMeritkoX > 0) t.scale(aMeritkoX, 1);
    t.translate(-aKotva.x(), -aKotva.y());
    tZaznam& z = Pridej(tDruh::Text, r.isEmpty() ? QRectF(-1e300, -1e300, 0, 0) : t.mapRect(r), okraj);
    z.Od = uint32_t(fTexty.size());
    fTexty.push_back({std::move(aText), aKotva, aUhelStupne, aMeritkoX, aOrez, aBox, aBarva});
}

void tKresbaVPruzich::Smaz(const QColor& aBarva) {
    Pridej(tDruh::Smaz).Od = uint32_t(fBarvy.size());
    fBarvy.push_back(aBarva);
}

void tKresbaVPruzich::Orez(const QPainterPath& aCesta) {
    fMaOrezy = true;
    Pridej(tDruh::Orez).Od = uint32_t(fCesty.size());
    fCesty.push_back(aCesta);
    fKonec.Orezy.push_back(aCesta);
}

void tKresbaVPruzich::OrezZpet() {
    fMaOrezy = true;
    Pridej(tDruh::OrezZpet);
    if (!fKonec.Orezy.empty()) fKonec.Orezy.pop_back();
}

void tKresbaVPruzich::OrezPruchodu(const QRect& r) {
    fMaOrezy = true;
    Pridej(tDruh::OrezPruchodu).Od = uint32_t(fBody.size());
    fBody.push_back(QPointF(r.topLeft()));
    fBody.push_back(QPointF(r.width(), r.height()));
    fKonec.OrezyPruchodu.push_back(r);
}

void tKresbaVPruzich::PrehrajPruh(QImage& obr, const QRect& aPruh) const {
    QPainter p(&obr);
    if (aPruh != obr.rect()) p.setClipRect(aPruh);  // the whole picture is played unclipped
    for (const QRect& r : fZacatek.OrezyPruchodu) p.setClipRect(r, Qt::IntersectClip);
    size_t ulozenych = 0;  // the clips' saved states, given back at the end
    for (const QPainterPath& c : fZacatek.Orezy) {
        p.save();
        const std::lock_guard<std::mutex> zamek(ZamekCest());
        p.setClipPath(c, Qt::IntersectClip);
        ++ulozenych;
    }
    PrehrajNa(p, aPruh, ulozenych);
    p.end();
}

void tKresbaVPruzich::PrehrajNa(QPainter& p, const QRect& aPruh, size_t ulozenych) const {
    const auto vyhlazovani = [&p](bool a) {
        p.setRenderHint(QPainter::Antialiasing, a);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    };
    vyhlazovani(fZacatek.Vyhlazovani);
    p.setPen(fZacatek.Pero);
    p.setBrush(fZacatek.Stetec);
    std::vector<QLineF> cary, zbyle;  // the lines of a batch that reach the band; scratch
    const int horni = aPruh.top(), dolni = aPruh.bottom();
    // The painter's clip as far as thin lines need it: the rectangle of the
    // band and of the pass, or a path (they are then left to the painter).
    struct tOrez {
        QRect Obdelnik;
        size_t Cest;
    };
    tOrez orez{aPruh, fZacatek.Orezy.size()};
    for (const QRect& r : fZacatek.OrezyPruchodu) orez.Obdelnik &= r;
    const QRect zacatek = orez.Obdelnik;
    std::vector<tOrez> ulozeneOrezy;  // those of the list's clips
    const auto kresliCary = [&](const QLineF* c, int n) {
        if (orez.Cest == 0)
            KresliCaryNa(p, &orez.Obdelnik, c, n, zbyle);
        else
            p.drawLines(c, n);
    };
    for (const tZaznam& z : fZaznamy) {
        if (z.Y1 < horni || z.Y0 > dolni) continue;
        switch (z.Druh) {
            case tDruh::Pero: p.setPen(fPera[z.Od]); break;
            case tDruh::Stetec: p.setBrush(fStetce[z.Od]); break;
            case tDruh::Vyhlazovani: vyhlazovani(z.Od != 0); break;
            case tDruh::Cary:
                if (z.Nezavisle) {
                    cary.clear();
                    for (uint32_t i = z.Od; i < z.Od + z.Pocet; ++i) {
                        const QLineF& c = fCary[i];
                        // a line of a pixel touches the rows within a pixel and a half around it
                        if (std::max(c.y1(), c.y2()) + 3 >= horni && std::min(c.y1(), c.y2()) - 3 <= dolni + 1)
                            cary.push_back(c);
                    }
                    if (!cary.empty()) kresliCary(cary.data(), int(cary.size()));
                } else {
                    p.drawLines(fCary.data() + z.Od, int(z.Pocet));
                }
                break;
            case tDruh::Lomena: p.drawPolyline(fBody.data() + z.Od, int(z.Pocet)); break;
            case tDruh::Retezce: {
                const QPointF* b = fBody.data() + z.OdBodu;
                for (uint32_t i = z.Od; i < z.Od + z.Pocet; b += fRetezce[i++]) {
                    const int n = fRetezce[i];
                    if (z.Nezavisle) {
                        double y0 = b[0].y(), y1 = y0;
                        for (int j = 1; j < n; ++j) {
                            y0 = std::min(y0, b[j].y());
                            y1 = std::max(y1, b[j].y());
                        }
                        // as a line of a pixel: the rows within a pixel and a half around it
                        if (y1 + 3 < horni || y0 - 3 > dolni + 1) continue;
                    }
                    p.drawPolyline(b, n);
                }
                break;
            }
            case tDruh::Mnohouhelnik: p.drawPolygon(fBody.data() + z.Od, int(z.Pocet), Qt::OddEvenFill); break;
            case tDruh::Elipsa: p.drawEllipse(fBody[z.Od], fBody[z.Od + 1].x(), fBody[z.Od + 1].y()); break;
            case tDruh::TahCesty: {
                const std::lock_guard<std::mutex> zamek(ZamekCest());
                p.strokePath(fCesty[z.Od], fPera[z.Pocet]);
                break;
            }
            case tDruh::Cesta: {
                const std::lock_guard<std::mutex> zamek(ZamekCest());
                p.drawPath(fCesty[z.Od]);
                break;
            }
            case tDruh::Obdelnik: p.fillRect(QRectF(fBody[z.Od], QSizeF(fBody[z.Od + 1].x(), fBody[z.Od + 1].y())), fStetce[z.Pocet]); break;
            case tDruh::Obraz: {
                const tObrazZaznam& o = fObrazy[z.Od];
                KresliObrazZarizeni(p, o.Obraz, o.Obdelnik, o.Osa, o.Uhel, o.Pruhlednost);
                break;
            }
            case tDruh::ObrazVBode:
                p.setOpacity(1);
                p.drawImage(fObrazy[z.Od].Osa, fObrazy[z.Od].Obraz);
                break;
            case tDruh::Text: {
                const tTextZaznam& t = fTexty[z.Od];
                const std::lock_guard<std::mutex> zamek(ZamekTextu());
                KresliRozlozenyText(p, *t.Text, t.Kotva, t.Uhel, t.MeritkoX, t.Orez, t.Box, t.Barva);
                break;
            }
            case tDruh::Smaz: {
                const QPainter::CompositionMode m = p.compositionMode();
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.fillRect(QRect(0, 0, p.device()->width(), p.device()->height()), fBarvy[z.Od]);
                p.setCompositionMode(m);
                break;
            }
            case tDruh::Orez: {
                p.save();
                const std::lock_guard<std::mutex> zamek(ZamekCest());
                p.setClipPath(fCesty[z.Od], Qt::IntersectClip);
                ++ulozenych;
                ulozeneOrezy.push_back(orez);
                ++orez.Cest;
                break;
            }
            case tDruh::OrezZpet:
                if (ulozenych > 0) {
                    p.restore();
                    --ulozenych;
                }
                if (!ulozeneOrezy.empty()) {
                    orez = ulozeneOrezy.back();
                    ulozeneOrezy.pop_back();
                } else if (orez.Cest > 0) {  // one the list started with
                    orez = {zacatek, orez.Cest - 1};
                }
                break;
            case tDruh::OrezPruchodu: {
                const QRect r(fBody[z.Od].toPoint(), QSize(int(fBody[z.Od + 1].x()), int(fBody[z.Od + 1].y())));
                p.setClipRect(r, Qt::IntersectClip);
                orez.Obdelnik &= r;
                break;
            }
        }
    }
    for (; ulozenych > 0; --ulozenych) p.restore();
}

bool tKresbaVPruzich::Prehraj(QImage& aCil, QPainter* aMalir) {
    // texts in numbers make the bands wait for each other: they pay no more
    const bool plati = fTexty.size() <= kNejviceTextu;
    if (!fZaznamy.empty() && !aCil.isNull()) {
        // a few calls are not worth the threads' waking
        const bool malo = (fZaznamy.size() < kMaloZaznamu && fCary.size() + fBody.size() < kMaloCar) || !plati;
        const int n = malo ? 1 : PocetPruhu(aCil), h = aCil.height();
        if (n == 1 && !fMaOrezy && aMalir && aMalir->isActive() && aMalir->device() == &aCil) {
            // on the target's painter itself: its clips are those the list starts and ends with
            PrehrajNa(*aMalir, aCil.rect(), 0);
        } else {
            // the picture's own pixels (no copy made of a picture shared
            // elsewhere, as the painter on it writes into them too), a device
            // for each band, kept with its paint engine for the next plays
            uchar* bity = const_cast<uchar*>(aCil.constBits());
            for (int i = 0; i < n; ++i) {
                QImage& o = fObrazyPruhu[size_t(i)];
                if (o.constBits() != bity || o.size() != aCil.size() || o.bytesPerLine() != aCil.bytesPerLine() ||
                    o.format() != aCil.format()) {
                    o = QImage(bity, aCil.width(), aCil.height(), aCil.bytesPerLine(), aCil.format());
                }
                o.setDotsPerMeterX(aCil.dotsPerMeterX());
                o.setDotsPerMeterY(aCil.dotsPerMeterY());
            }
            const auto pruh = [&](int i) {
                const int y0 = h * i / n, y1 = h * (i + 1) / n;
                return QRect(0, y0, aCil.width(), y1 - y0);
            };
            QSemaphore hotovo;
            for (int i = 1; i < n; ++i)
                Vlakna().start([this, &hotovo, i, r = pruh(i)] {
                    PrehrajPruh(fObrazyPruhu[size_t(i)], r);
                    hotovo.release();
                });
            PrehrajPruh(fObrazyPruhu[0], pruh(0));
            hotovo.acquire(n - 1);
        }
    }
    Zacni(fKonec);
    return plati;
}
