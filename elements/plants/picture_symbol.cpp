/*
 * Draws a plant as a PNG picture and stores the name and crown circle that place it. The file is
 * read on the first drawing, kept with its raw bytes and the canvas's form of it, and dropped when
 * the name changes. Loading failures are silent: the centre mark may still appear, but no picture
 * does.
 */
#include "elements/plants/picture_symbol.h"

#include <QCryptographicHash>
#include <QFile>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/byte_utils.h"
#include "core/file_version.h"
#include "core/random_generator.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "elements/plants/symbol_centre_mark.h"
#include "elements/plants/symbol_services.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

QString JmenoObrazkuZnacky(const QByteArray& aData) {
    return DigestToGroupedHex(QCryptographicHash::hash(aData, QCryptographicHash::Sha1)) + QStringLiteral(".png");
}

void tObrazkovaZnacka::SetSouborSObrazkem(const QString& aSoubor) {
    // Names are made from picture content, so an unchanged name lets the decoded picture stay
    // valid.
    if (aSoubor == fSouborSObrazkem) return;
    UvolniCache();
    fSouborSObrazkem = aSoubor;
}

void tObrazkovaZnacka::UvolniCache() {
    // The three go together: NactiObrazek takes picture plus bytes as loaded, and the canvas's
    // form must not outlive its picture.
    fPngObrazek.reset();
    fPngRawData.clear();
    fBmpCache.reset();
}

// Only the picture's own fields are taken; id, description and the other base fields stay.
// CopyFrom copies those too.
void tObrazkovaZnacka::Assign(const tObrazkovaZnacka* aZdroj) {
    if (!aZdroj || aZdroj == this) return;
    SetSouborSObrazkem(aZdroj->fSouborSObrazkem);
    fStredX = aZdroj->fStredX;
    fStredY = aZdroj->fStredY;
    fPolomer = aZdroj->fPolomer;
    fPovolitOtaceni = aZdroj->fPovolitOtaceni;
}

void tObrazkovaZnacka::Put(tStream& s) const {
    tZnacka::Put(s);
    WriteStringToStream(s, fSouborSObrazkem);
    s.WriteDouble(fStredX);
    s.WriteDouble(fStredY);
    s.WriteDouble(fPolomer);
    s.WriteBool(fPovolitOtaceni);
}

void tObrazkovaZnacka::Get(tStream& s, uint16_t Verze) {
    tZnacka::Get(s, Verze);
    // The setter frees the old picture when the name differs. Fields are read in the order Put
    // writes them, after the base part.
    SetSouborSObrazkem(ReadStringFromStream(s, IsAnsiStringVersion(Verze)));
    fStredX = s.ReadDouble();
    fStredY = s.ReadDouble();
    fPolomer = s.ReadDouble();
    fPovolitOtaceni = s.ReadBool();
}

void tObrazkovaZnacka::NactiObrazek() {
    if (fPngObrazek && !fPngObrazek->isNull() && !fPngRawData.isEmpty()) return;
    UvolniCache();
    const QString slozka = SluzbyZnacek().SlozkaZnacek();
    // the name comes from a file: it must stay a plain name inside the folder
    if (slozka.isEmpty() || fSouborSObrazkem.isEmpty() || fSouborSObrazkem.contains(QLatin1Char('/')) ||
        fSouborSObrazkem.contains(QLatin1Char('\\')) || fSouborSObrazkem == QLatin1String("..") ||
        fSouborSObrazkem == QLatin1String("."))
        return;
    QFile f(slozka + QLatin1Char('/') + fSouborSObrazkem);
    if (!f.open(QIODevice::ReadOnly)) return;
    fPngRawData = f.readAll();
    auto obrazek = std::make_unique<QImage>();
    // An undecodable file leaves no picture, so the next drawing reads it again.
    if (obrazek->loadFromData(fPngRawData, "PNG")) fPngObrazek = std::move(obrazek);
}

void tObrazkovaZnacka::Zobraz(tPlatno& kde, double sx, double sy, double koef, bool NLQ, bool Listnac,
                              tSrafovaniVPudoryseObj* Srafovani, bool PouzitVlastniBarvy, double UhelRad) {
    // Tested before loading, so a symbol outside the limits costs no file read.
    if (!kde.UniCanvas || CtverecJeMimoLimity(kde, sx, sy, koef)) return;
    tZnacka::Zobraz(kde, sx, sy, koef, NLQ, Listnac, Srafovani, PouzitVlastniBarvy, UhelRad);
    NactiObrazek();
    if (!fPngObrazek || fPngObrazek->width() < 1 || fPngObrazek->height() < 1) return;
    // Half the longer side in plan units. For a 200 by 100 picture, koef 3 and radius 0.25, c is 6
    // and the picture is drawn 12 by 6.
    const double c = fPolomer > 0 ? koef * 0.5 / fPolomer : koef;
    const double w = fPngObrazek->width(), h = fPngObrazek->height();
    const double hx = w < h ? w / h : 1;
    const double hy = w < h ? 1 : h / w;
    // Offset from the crown centre to the picture's upper left corner, with y upwards while
    // fStredY grows downwards. In the example above a central crown gives (-6, 3).
    const double ox = -((fStredX - 0.5) * 2 + hx) * c;
    const double oy = ((0.5 - fStredY) * 2 + hy) * c;
    double uhel = UhelRad;
    if (fPovolitOtaceni) uhel += 2 * kPi * RandomReal();
    const double su = std::sin(uhel), cu = std::cos(uhel);
    // The corner turns about the crown centre by the picture's own angle, which keeps that centre
    // on the plant.
    const double x1 = sx + ox * cu - oy * su;
    const double y1 = sy + ox * su + oy * cu;
    const TAlphaColor tint = PouzitVlastniBarvy ? 0 : (ColorToBgra(kde.Vybrane) | 0xFF000000u);
    kde.UniCanvas->DrawPng(fPngObrazek.get(), x1, y1, 2 * hx * c, 2 * hy * c, uhel, fBmpCache, tint);
}
