/*
 * Loads painted plant drawings from PNG and parameter files, tints and composes their parts, and
 * stretches the result to a plant's crown outline. A registry entry loads its picture and
 * parameters on demand and remembers success or failure until it is cleared. The picture keeps
 * compact rows of shade and alpha; composing turns them into one square raster, which goes either
 * into the GL texture cache for the 3D billboard or through a software warp for a preview. Both
 * outputs share the crown profile, the eleven band widths and the blend into the trunk, so a
 * change to that mapping belongs in both. Folder and load size have to be set before drawings are
 * registered, because an entry builds its file paths at that moment.
 */
#include "plantlook/raster_plant_drawings.h"

#include <GL/gl.h>

#include <QFile>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "canvas/drawing_target.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/tarvel_bitmap.h"
#include "canvas/texture_generation.h"
#include "core/stream.h"
#include "platform/errors.h"
#include "plantdb/plant_record.h"
#include "plantdb/vector_plant_shapes.h"

namespace {

// Default band widths grow evenly down the crown, from 0.1 in slot 0 to 0.3 in slot 10.
constexpr float kVychoziPasy(int i) { return 0.1f + float(i) * 0.02f; }

/// A value the drawing divides by: positive and finite, else the default.
float Kladne(float v, float aVychozi) { return std::isfinite(v) && v > 0 ? v : aVychozi; }
// Replaces just NaN and infinities; zero and negative values pass, unlike in Kladne.
float Konecne(float v, float aVychozi) { return std::isfinite(v) ? v : aVychozi; }

// The casts keep the low eight bits after the shift: 0x204060 gives blue 0x20, green 0x40 and red
// 0x60.
uint8_t Modra(TColor c) { return uint8_t(c >> 16); }
uint8_t Zelena(TColor c) { return uint8_t(c >> 8); }
uint8_t Cervena(TColor c) { return uint8_t(c); }

/// The largest of 0 and the first 120 profile values, and the mean of the
/// lowest fifth (k / 119 >= 0.8).
void ProfilKoruny(const tTvar& aTvar, float aPolosirka, tglVDF_TransPasy& Q, float& Qmax, float& Qlow) {
    CrownWidthProfile(aTvar, aPolosirka, Q);
    Qmax = 0;
    double s = 0;
    int n = 0;
    for (int k = 0; k < 120; ++k) {
        Qmax = std::max(Qmax, Q[size_t(k)]);
        // Integer form of k / 119 >= 0.8, free of rounding: 95 * 5 = 475 falls short of 476, 96 *
        // 5 = 480 passes. Entries 96 to 119 are averaged, so n ends at 24 and the division below
        // cannot meet zero.
        if (k * 5 >= 119 * 4) {
            s += Q[size_t(k)];
            ++n;
        }
    }
    Qlow = float(s / n);
}

/// The band width at fraction v (0..1) of the crown.
float PasNaUrovni(const tNovaKresbaParametry& p, double v) {
    // Ten bands lie between eleven slots: v = 0.25 gives b = 2.5, halfway between slots 2 and 3.
    // At v = 1 the index is 10, which has no right-hand neighbour, hence the early return.
    const double b = std::clamp(v, 0.0, 1.0) * 10;
    const int j = int(b);
    if (j >= 10) return p.PasyKoruny[10];
    return float(p.PasyKoruny[size_t(j)] + (p.PasyKoruny[size_t(j + 1)] - p.PasyKoruny[size_t(j)]) * (b - j));
}

}  // namespace

// Shared text of the range errors thrown for a part the picture does not have.
QString ChybejiciSlozkaZprava(int aSlozka) {
    return QString::fromUtf8("Kresba neobsahuje požadovanou složku č. %1").arg(aSlozka);
}

// ---- parameters --------------------------------------------------------

void tNovaKresbaParametry::Clear() {
    // Vertical fractions run from the top of the picture down: by default the crown fills the
    // upper 90 % and the trunk foot stands on the lower edge. KmenX is the trunk's position
    // across, 0.5 being the middle.
    KmenX = 0.5f;
    KmenY = 1.0f;
    KorunaVrsek = 0.0f;
    KorunaSpodek = 0.9f;
    Polomer = 0.4f;
    for (int i = 0; i < kPocetSlotuPasu; ++i) PasyKoruny[size_t(i)] = kVychoziPasy(i);
    ObsahujeKmen = true;
}

// Field order and widths are the file format and must match Get: 2 + 5 * 4 + 4 + 11 * 4 + 1 = 71
// bytes.
void tNovaKresbaParametry::Put(tStream& s) const {
    s.WriteUInt16(1);
    for (float v : {KmenX, KmenY, KorunaVrsek, KorunaSpodek, Polomer}) s.WriteSingle(v);
    s.WriteInt32(kPocetSlotuPasu);
    for (float v : PasyKoruny) s.WriteSingle(v);
    s.WriteBool(ObsahujeKmen);
}

void tNovaKresbaParametry::Get(tStream& s) {
    // Defaults go in first because the early returns below simply leave the remaining fields as
    // they are.
    Clear();
    // A file that ends early keeps the defaults of the fields it does not reach.
    auto zbyva = [&s](int64_t n) { return s.Size() - s.Position() >= n; };
    if (!zbyva(2)) return;
    // The leading 16-bit number is read past and not checked.
    s.ReadUInt16();
    for (float* v : {&KmenX, &KmenY, &KorunaVrsek, &KorunaSpodek, &Polomer}) {
        if (!zbyva(4)) return;
        *v = s.ReadSingle();
    }
    // Positions may be zero or negative, so they need only be finite; Polomer is a divisor in the
    // drawing and must also be positive.
    KmenX = Konecne(KmenX, 0.5f);
    KmenY = Konecne(KmenY, 1.0f);
    KorunaVrsek = Konecne(KorunaVrsek, 0.0f);
    KorunaSpodek = Konecne(KorunaSpodek, 0.9f);
    Polomer = Kladne(Polomer, 0.4f);
    if (!zbyva(4)) return;
    const int32_t pocet = s.ReadInt32();
    // The count comes from the file, so it is limited before it drives the loop. A count of 3
    // fills slots 0 to 2, leaves defaults in the other eight and then steps over 32 bytes to reach
    // the flag.
    const int pouzit = std::clamp<int32_t>(pocet, 0, kPocetSlotuPasu);
    for (int i = 0; i < pouzit; ++i) {
        if (!zbyva(4)) return;
        PasyKoruny[size_t(i)] = Kladne(s.ReadSingle(), kVychoziPasy(i));
    }
    // unused slots are stepped over; a count above 11 is followed by the flag at once
    const int64_t preskocit = int64_t(kPocetSlotuPasu - pouzit) * 4;
    if (!zbyva(preskocit)) return;
    s.SetPosition(s.Position() + preskocit);
    if (!zbyva(1)) return;
    ObsahujeKmen = s.ReadBool();
}

void tNovaKresbaParametry::NactiZeSouboru(const QString& aSoubor) {
    QFile f(aSoubor);
    if (!f.open(QIODevice::ReadOnly)) throw tQuvError(QString::fromUtf8("Soubor %1 nelze otevřít.").arg(aSoubor));
    // Just a failed open throws. A short or empty file is accepted and yields defaults for what it
    // lacks.
    tMemoryStream m(f.read(4096));
    Get(m);
}

void tNovaKresbaParametry::ZapisDoSouboru(const QString& aSoubor) const {
    // The record is built in memory first, so the number of bytes written can be compared with its
    // full size; a partial write throws as well.
    tMemoryStream m;
    Put(m);
    QFile f(aSoubor);
    if (!f.open(QIODevice::WriteOnly) || f.write(m.Data()) != m.Data().size())
        throw tQuvError(QString::fromUtf8("Soubor %1 nelze zapsat.").arg(aSoubor));
}

// ---- the picture -------------------------------------------------------

void tNovaKresba::Clear() {
    ObrazoveRadky.clear();
    ObrazovaData.clear();
    fSirka = fVyska = fVyskaSlozky = fPocetSlozek = 0;
}

void tNovaKresba::Nacti(const QString& aVstupniSoubor, int) {
    QFile f(aVstupniSoubor);
    if (!f.open(QIODevice::ReadOnly))
        throw tQuvError(QString::fromUtf8("Soubor %1 nelze otevřít.").arg(aVstupniSoubor));
    QImage obr;
    if (!obr.loadFromData(f.readAll(), "PNG"))
        throw tQuvError(QString::fromUtf8("Soubor %1 není obrázek PNG.").arg(aVstupniSoubor));
    NactiZObrazku(obr);
}

void tNovaKresba::NactiZObrazku(const QImage& aObrazek) {
    // The object ends up either completely loaded or empty: old content goes first, and the
    // handler below clears a half-filled state before passing the exception on.
    Clear();
    try {
        tTarvelBitmap b = tTarvelBitmap::CreateUninitialized();
        b.LoadFromPngImage(&aObrazek);
        // An empty picture is no error here; it leaves zero parts, which NactiKresbu then rejects.
        if (b.Width() < 1 || b.Height() < 1) return;
        fSirka = b.Width();
        fVyska = b.Height();
        // Parts are squares as wide as the picture: 1024 x 5120 gives five. Integer division drops
        // an incomplete square, whose rows at the top of the picture then belong to no part.
        fVyskaSlozky = fSirka;
        fPocetSlozek = fVyska / fSirka;
        ObrazoveRadky.assign(size_t(fVyska), {});
        int64_t celkem = 0;
        for (int32_t y = 0; y < fVyska; ++y) {
            const tTarvelRGBA* r = b.GetScanline(y);
            // Finds the run from the first to the last pixel with alpha. Alphas 0 0 9 0 7 0 give
            // start 2 and length 3, so transparent gaps inside a run are stored too.
            int32_t a = 0, z = fSirka - 1;
            while (a < fSirka && r[a].rgbAlpha == 0) ++a;
            // A fully transparent row keeps its zero-length run. Skipping it also guarantees a
            // covered pixel at a, which stops the backward search for z.
            if (a == fSirka) continue;
            while (r[z].rgbAlpha == 0) --z;
            auto& radek = ObrazoveRadky[size_t(y)];
            radek.PrvniPixel = uint16_t(a);
            radek.PocetPixelu = uint16_t(z - a + 1);
            radek.OdkazNaData = int32_t(celkem);
            celkem += radek.PocetPixelu;
        }
        // The first pass only measured the runs, so the pixel store gets its final size once and
        // the second pass fills it through the recorded offsets.
        ObrazovaData.resize(size_t(celkem));
        for (int32_t y = 0; y < fVyska; ++y) {
            const auto& radek = ObrazoveRadky[size_t(y)];
            const tTarvelRGBA* r = b.GetScanline(y) + radek.PrvniPixel;
            // The parts are grey-scale, so one colour channel is enough to carry the shade.
            for (int i = 0; i < radek.PocetPixelu; ++i)
                ObrazovaData[size_t(radek.OdkazNaData + i)] = {r[i].rgbBlue, r[i].rgbAlpha};
        }
        // Both foliage parts go through one histogram and get the same scale; scaled separately,
        // equal greys in front and behind could come out as different shades. These calls also
        // make a picture with fewer than five parts throw.
        NormalizujOdstiny({0, 2});
        for (int k : {1, 3, 4}) NormalizujOdstiny({k});
    } catch (...) {
        Clear();
        throw;
    }
}

int32_t tNovaKresba::PrvniRadekSlozky(int k) const {
    if (k < 0 || k >= fPocetSlozek) throw std::out_of_range(ChybejiciSlozkaZprava(k).toStdString());
    // Parts are stacked from the top while rows count from the bottom, so the order flips: with
    // five parts of 1024 rows, part 0 starts at row 4096 and part 4 at row 0.
    return (fPocetSlozek - k - 1) * fVyskaSlozky;
}

// Brightens the given parts together so that their light shades reach 255. The histogram is
// weighted by alpha, so invisible pixels have no say and faint ones little.
void tNovaKresba::NormalizujOdstiny(std::initializer_list<int> aSlozky) {
    auto kazdy = [&](auto&& f) {
        for (int k : aSlozky) {
            const int32_t r0 = PrvniRadekSlozky(k);
            for (int32_t y = r0; y < r0 + fVyskaSlozky; ++y) {
                const auto& radek = ObrazoveRadky[size_t(y)];
                for (int i = 0; i < radek.PocetPixelu; ++i) f(ObrazovaData[size_t(radek.OdkazNaData + i)]);
            }
        }
    };
    std::array<int64_t, 256> histogram{};
    kazdy([&](const tNovaKresbaPixel& p) { histogram[p.Gray] += p.Alpha; });
    int64_t celkem = 0;
    for (int64_t h : histogram) celkem += h;
    int L = 255;
    if (celkem > 0) {
        // Walks down from white until the weight darker than L falls below 98 % of the total. With
        // a total of 100, of which 1 lies at 250, 4 at 200 and the rest lower, it passes 250 (99
        // left) and stops at L = 200 (95 left). Grey 100 then becomes 127, and 200 and above
        // become 255.
        const int64_t cil = std::llround(double(celkem) * 98 / 100);
        int64_t zbyva = celkem;
        while (L > 0 && zbyva >= cil) {
            zbyva -= histogram[size_t(L)];
            if (zbyva >= cil) --L;
        }
    }
    // 255 means nothing to stretch, or no covered pixel at all; 0 would be a division by zero
    // below.
    if (L == 0 || L == 255) return;
    kazdy([&](tNovaKresbaPixel& p) { p.Gray = p.Gray > L ? 255 : uint8_t(p.Gray * 255 / L); });
}

tTarvelBitmap tNovaKresba::PripravBitmapuZeSlozek2(const tNovaKresbaPovoleneSlozky& aPovolene,
                                                   const tNovaKresbaBarvySlozek& aBarvy) const {
    // Starts fully transparent, which the first enabled part and the alpha test below rely on.
    // Each enabled part must exist, otherwise PrvniRadekSlozky throws.
    tTarvelBitmap b(fSirka, fSirka, tTarvelRGBA::BlackTransparent());
    b.Init();
    bool prvni = true;
    // Composes from front to back: fruits, flowers, front foliage, trunk, back foliage. What is
    // already in the raster lies in front, and later parts only fill what it lets through.
    for (int k = 4; k >= 0; --k) {
        if (!aPovolene[size_t(k)]) continue;
        const int32_t r0 = PrvniRadekSlozky(k);
        const TColor c = aBarvy[size_t(k)];
        const int cb = Modra(c), cg = Zelena(c), cr = Cervena(c);
        for (int32_t y = 0; y < fVyskaSlozky; ++y) {
            const auto& radek = ObrazoveRadky[size_t(r0 + y)];
            tTarvelRGBA* cil = b.GetScanline(y) + radek.PrvniPixel;
            for (int i = 0; i < radek.PocetPixelu; ++i) {
                const tNovaKresbaPixel p = ObrazovaData[size_t(radek.OdkazNaData + i)];
                if (p.Alpha == 0) continue;
                // The shade scales the part's colour: grey 255 gives the full colour, grey 127
                // turns a component of 200 into 99.
                const int tb = p.Gray * cb / 255, tg = p.Gray * cg / 255, tr = p.Gray * cr / 255;
                tTarvelRGBA& d = cil[i];
                if (prvni || d.rgbAlpha == 0) {
                    d = {uint8_t(tb), uint8_t(tg), uint8_t(tr), p.Alpha};
                    continue;
                }
                const int ad = d.rgbAlpha, as = p.Alpha;
                // An opaque pixel hides whatever lies behind it.
                if (ad == 255) continue;
                // Colours are stored unmultiplied by alpha, so the weighted sum is divided by the
                // new alpha A, which is at least ad and therefore not zero. Front blue 200 at
                // alpha 128 over blue 100 at alpha 255: r = 127, A = 255, result (25600 + 12700) /
                // 255 = 150.
                const int r = 255 - ad, A = ad + as * r / 255;
                d.rgbBlue = uint8_t((d.rgbBlue * ad + tb * as * r / 255) / A);
                d.rgbGreen = uint8_t((d.rgbGreen * ad + tg * as * r / 255) / A);
                d.rgbRed = uint8_t((d.rgbRed * ad + tr * as * r / 255) / A);
                d.rgbAlpha = uint8_t(A);
            }
        }
        prvni = false;
    }
    return b;
}

void tNovaKresba::PripravNahledProTvar2(const tTarvelBitmap& aKresbaBmp, const tNovaKresbaParametry& p,
                                        const tTvar& aTvar, float aSirkaM, float aVyskaM, tTarvelBitmap& aNahled) {
    const int Wn = aNahled.Width(), Hn = aNahled.Height(), Ws = aKresbaBmp.Width(), Hs = aKresbaBmp.Height();
    // At most five outline points are used, and the last of them marks the crown's lower end.
    const int n = std::min<int>(aTvar.Pocet, 5);
    if (Wn < 1 || Hn < 1 || Ws < 1 || Hs < 1 || n < 1) return;
    // Half the plant's width relative to its height: 4 m wide and 8 m high gives 0.25. Missing
    // sizes count as a plant as wide as it is high.
    const float a = aSirkaM <= 0 || aVyskaM <= 0 ? 0.5f : aSirkaM / aVyskaM * 0.5f;
    tglVDF_TransPasy Q;
    float Qmax, Qlow;
    ProfilKoruny(aTvar, a, Q, Qmax, Qlow);
    // Outline heights are percentages of the plant's height measured from its top. From 0 to 80,
    // the crown takes cf = 0.8 and the trunk tf = 0.2.
    const double y0 = aTvar.y[0], yl = aTvar.y[size_t(n - 1)];
    const double cf = (yl - y0) / 100, tf = (100 - yl) / 100, top = y0 / 100, bottom = yl / 100;
    // an outline of one height has no crown to warp into
    if (!(cf > 0)) return;
    const bool kmen = yl < 100;
    // Walks target rows from the top and looks up the source for each, so stretching leaves no
    // holes between rows.
    for (int r = 0; r < Hn; ++r) {
        const double h = double(r) / Hn;
        double v, sd;
        // With that outline, a crown painted from 0 to 0.9 and KmenY at 1, h = 0.4 gives v = 0.5
        // and source height 0.45.
        if (h <= bottom) {
            v = (h - top) / cf;
            sd = p.KorunaVrsek + v * (p.KorunaSpodek - p.KorunaVrsek);
        } else {
            // Any v outside 0..1 selects the trunk width below. Since h stays under 1, reaching
            // this branch means the crown ends above the ground, so tf is above zero; h = 0.9
            // gives 0.9 + 0.5 * 0.1 = 0.95.
            v = 2;
            sd = p.KorunaSpodek + (h - bottom) / tf * (p.KmenY - p.KorunaSpodek);
        }
        if (sd < 0 || sd > 1) continue;
        double u, pw;
        if (v >= 0 && v <= 1) {
            // Maps the crown to profile entries 1 to 119, so entry 0 is not used here; v = 0.5
            // falls on entry 60.
            const double iq = v * 118 + 1;
            const int j = int(iq);
            u = Q[size_t(j)];
            if (j + 1 < 120) u += (Q[size_t(j + 1)] - Q[size_t(j)]) * (iq - j);
            pw = PasNaUrovni(p, v);
            // Over the lowest fifth the widths slide to those of the trunk. At v = 1 they equal
            // the values of the trunk branch, so no step shows where the crown ends.
            if (kmen && v >= 0.8) {
                const double t = (v - 0.8) / 0.2;
                u = u * (1 - t) + Qlow * t;
                pw = pw * (1 - t) + p.Polomer * t;
            }
        } else {
            u = Qlow;
            pw = p.Polomer;
        }
        // u is a divisor below; a row this narrow stays untouched.
        if (!(u > 0.0001)) continue;
        const int sr = std::clamp(int(std::lround(sd * Hs)), 0, Hs - 1);
        // The raster data begins with the bottom row while sd counts from the top, hence the
        // flipped index for source and target alike.
        const tTarvelRGBA* zdroj = aKresbaBmp.Data() + int64_t(Hs - 1 - sr) * Ws;
        tTarvelRGBA* cil = aNahled.GetScanline(Hn - 1 - r);
        for (int c = 0; c < Wn; ++c) {
            // Nearest source column for the target column, with KmenX brought to the middle. For
            // Ws = 1024, Wn = 200, c = 150, u = 0.5, pw = 0.4 and a centred trunk: 0.25 / 0.5 *
            // 0.4 = 0.2, which is 205 columns right of 512, so 717.
            const long sx = Ws / 2 + std::lround(Ws * ((double(c - Wn / 2) / Wn) / u * pw - (0.5 - p.KmenX)));
            if (sx >= 0 && sx < Ws) cil[c] = zdroj[sx];
        }
    }
}

// ---- one registered drawing ---------------------------------------------

tNovaKresbaCache::tNovaKresbaCache(int32_t aIdKresby, QString aSouborKresba, QString aSouborParametry,
                                   int32_t aVelikost)
    : fIdKresby(aIdKresby),
      fNacistSouborKresba(std::move(aSouborKresba)),
      fNacistSouborParametry(std::move(aSouborParametry)),
      fNacistVelikost(aVelikost) {}

// Resets the failure mark too, so the next request tries the files again.
void tNovaKresbaCache::Clear() {
    fKresba.reset();
    fKresbaParametry.reset();
    fOk = fChyba = false;
}

void tNovaKresbaCache::NactiKresbu() {
    if (fOk || fChyba) return;
    Clear();
    try {
        // Picture and parameters are built in locals and handed over only after both have loaded,
        // so fOk implies that both pointers are set.
        auto k = std::make_unique<tNovaKresba>();
        k->Nacti(fNacistSouborKresba, fNacistVelikost);
        // every part is touched once on loading: a picture with fewer fails here
        if (k->PocetSlozek() < tNovaKresba::kPocetSlozek)
            throw std::out_of_range(ChybejiciSlozkaZprava(k->PocetSlozek()).toStdString());
        auto p = std::make_unique<tNovaKresbaParametry>();
        p->NactiZeSouboru(fNacistSouborParametry);
        fKresba = std::move(k);
        fKresbaParametry = std::move(p);
        fOk = true;
    } catch (...) {
        // Clear also resets fChyba, so the mark has to be set after it. Without the mark, a broken
        // drawing would be read from disk again on each request.
        Clear();
        fChyba = true;
    }
}

void tNovaKresbaCache::SetNacistVelikost(int32_t aVelikost) {
    if (aVelikost == fNacistVelikost) return;
    // Drops the picture of the old size and any remembered failure; the new file is read on the
    // next request.
    Clear();
    fNacistVelikost = aVelikost;
    // ".../VdnSSSS/nNN.png": the size folder is the parent of the file
    const int lomitko = fNacistSouborKresba.lastIndexOf(QLatin1Char('/'));
    const int predtim = fNacistSouborKresba.lastIndexOf(QLatin1Char('/'), lomitko - 1);
    // ".../Vdn1024/n07.png" with size 512 becomes ".../Vdn0512/n07.png". A path without a parent
    // folder stays as it is, and the parameter file is shared by all sizes.
    if (lomitko > 0 && predtim >= 0)
        fNacistSouborKresba = fNacistSouborKresba.left(predtim + 1) + tNoveKresbyCache::SlozkaDleVelikosti(aVelikost) +
                              fNacistSouborKresba.mid(lomitko);
}

QString tNovaKresbaCache::SestavHash(const tNovaKresbaPovoleneSlozky& aPovolene,
                                     const tNovaKresbaBarvySlozek& aBarvy) const {
    // Builds keys such as "NK7:5120x1024:11100:" followed by five colours of eight hex digits.
    // Whatever changes the composed pixels must be part of the key, or a stale texture would be
    // reused; the picture size is included for that reason.
    QString h = QStringLiteral("NK%1").arg(fIdKresby);
    if (fKresba) h += QStringLiteral(":%1x%2").arg(fKresba->Vyska()).arg(fKresba->Sirka());
    h += QLatin1Char(':');
    for (bool b : aPovolene) h += b ? QLatin1Char('1') : QLatin1Char('0');
    for (TColor c : aBarvy) h += QStringLiteral(":%1").arg(uint32_t(c), 8, 16, QLatin1Char('0'));
    return h;
}

bool tNovaKresbaCache::GlNahrajTexturu(tPlatno& Kde, const tNovaKresbaPovoleneSlozky& aPovolene,
                                       const tNovaKresbaBarvySlozek& aBarvy) {
    // Loading comes before the key is built, because the key contains the picture size only once
    // the picture is there.
    NactiKresbu();
    if (!fOk) return false;
    const QString klic = SestavHash(aPovolene, aBarvy);
    tMglTexturyCache& c = MglTexturyCache();
    int32_t i = -1;
    // Composing is the costly step, so it is skipped when the cache already has the key; an empty
    // bitmap and the found index are passed instead.
    if (c.JeTexturaPripravena_NovaKresbaDrevin(klic, i)) {
        c.PouzijTexturu_NovaKresbaDrevin2(Kde, klic, tTarvelBitmap::CreateUninitialized(), i);
    } else {
        const tTarvelBitmap b = fKresba->PripravBitmapuZeSlozek2(aPovolene, aBarvy);
        c.PouzijTexturu_NovaKresbaDrevin2(Kde, klic, b, -1);
    }
    return true;
}

bool tNovaKresbaCache::GlZobrazDrevinu(tPlatno* Kde, const tTvar& aTvarKoruny, float aVyskaM, float aSirkaM,
                                       uint8_t aBarvaOlisteni, uint8_t aBarvaKvetu, uint8_t aBarvaPlodu,
                                       uint8_t aBarvaKury, bool aSmiKvetyAPlody) {
    // This check comes before any loading, so the caller has to load the drawing first, for
    // instance through DejKresbu with its second argument true.
    if (!fKresba || !fKresbaParametry) return false;
    // True with nothing drawn: the caller must not substitute another drawing in this case.
    if (!Kde || Kde->Dratene3D_obrysy) return true;
    // band widths and the radius divide below: non-positive ones take their defaults
    tNovaKresbaParametry p = *fKresbaParametry;
    p.Polomer = Kladne(p.Polomer, 0.4f);
    for (int i = 0; i < tNovaKresbaParametry::kPocetSlotuPasu; ++i)
        p.PasyKoruny[size_t(i)] = Kladne(p.PasyKoruny[size_t(i)], kVychoziPasy(i));
    const int n = std::min<int>(aTvarKoruny.Pocet, 5);
    if (n < 1) return false;
    const double d = p.KmenY - p.KorunaVrsek;
    // Hp is the height of the whole picture when the stretch from KorunaVrsek to KmenY measures
    // aVyskaM: 8 m with 0.1 and 0.9 gives 10 m. S is its width when Polomer covers half the
    // plant's width: 4 m with 0.4 gives 5 m. Near-zero divisors fall back to the plant's own size.
    const double Hp = std::fabs(d) <= 0.0001 ? aVyskaM : aVyskaM / d;
    const double S = p.Polomer <= 0 ? aSirkaM : aSirkaM * 0.5 / p.Polomer;
    const double CS = p.KorunaSpodek - p.KorunaVrsek;
    const double yl = aTvarKoruny.y[size_t(n - 1)];
    // Metres from the plant's top down to the crown's lower end: 8 m with yl = 75 gives 6 m and
    // leaves 2 m of trunk.
    const double CH = aVyskaM * yl / 100;
    const bool kmen = yl < 100;
    tglVDF_TransPasy Q;
    float Qmax, Qlow;
    ProfilKoruny(aTvarKoruny, 0.25f, Q, Qmax, Qlow);
    // a crown without width has nothing to stretch the rows to
    if (!(Qmax > 0)) return false;

    // The texture cache turns the raster's blue-green-red bytes into RGBA
    // itself, so the colours go in as they are.
    const tNovaKresbaPovoleneSlozky povolene{aBarvaOlisteni != 0, true, aBarvaOlisteni != 0,
                                             aSmiKvetyAPlody && aBarvaKvetu != 0, aSmiKvetyAPlody && aBarvaPlodu != 0};
    // One colour serves both foliage parts, which also share one shade scale. Foliage is switched
    // off by colour 0, whereas the trunk part is always on.
    const TColor listy = BgraToColor(ColourCodeBgra(aBarvaOlisteni));
    const tNovaKresbaBarvySlozek barvy{listy, BgraToColor(ColourCodeBgra(aBarvaKury)), listy,
                                       BgraToColor(ColourCodeBgra(aBarvaKvetu)),
                                       BgraToColor(ColourCodeBgra(aBarvaPlodu))};
    // Saves the enable flags and texture state changed below; each return after this point needs
    // the matching glPopAttrib.
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT);
    if (!GlNahrajTexturu(*Kde, povolene, barvy)) {
        glPopAttrib();
        return false;
    }
    PrepareBillboardTextureGL();

    const double posun = p.KmenX - 0.5;
    // A picture offset of pw from the trunk axis lands at w / Qmax of half the plant's width, so
    // the painted edge follows the outline. With S = 5, Polomer = 0.4, w = 0.8 * Qmax and pw and
    // offset both 0.25, the result is 1.6 m. Xt is the same formula for the trunk, where w is Qlow
    // and pw is Polomer.
    auto X = [&](double x, double w, double pw) { return w * S * (x - posun) / Qmax / pw * p.Polomer; };
    auto Xt = [&](double x) { return Qlow * S * (x - posun) / Qmax; };
    // GL interpolates texture coordinates per triangle, so rows of unequal width would bend the
    // image visibly on one wide strip; sixteen narrow columns keep that small.
    for (int i = 0; i < 16; ++i) {
        const double s0 = i / 16.0, s1 = (i + 1) / 16.0, x0 = s0 - 0.5, x1 = s1 - 0.5;
        glBegin(GL_TRIANGLE_STRIP);
        // Picture rows above the crown exist only when KorunaVrsek is above zero; they are drawn
        // at trunk width.
        if (p.KorunaVrsek > 0) {
            glTexCoord2d(s0, 1);
            glVertex3d(Xt(x0), Hp, 0);
            glTexCoord2d(s1, 1);
            glVertex3d(Xt(x1), Hp, 0);
        }
        for (int k = 0; k < 120; ++k) {
            const double f = k / 119.0;
            double w = Q[size_t(k)];
            double pw = PasNaUrovni(p, f);
            // The same blend as in PripravNahledProTvar2, so that the crown meets the trunk
            // without a step.
            if (kmen && f >= 0.8) {
                const double t = (f - 0.8) / 0.2;
                w = w * (1 - t) + Qlow * t;
                pw = pw * (1 - t) + p.Polomer * t;
            }
            // Texture height runs upwards while the parameters run downwards, hence 1 minus. With
            // a crown painted from 0 to 0.9 on the 8 m plant above, the last row has v = 0.1 and y
            // = 2 m.
            const double v = 1 - (p.KorunaVrsek + f * CS), y = aVyskaM - f * CH;
            glTexCoord2d(s0, v);
            glVertex3d(X(x0, w, pw), y, 0);
            glTexCoord2d(s1, v);
            glVertex3d(X(x1, w, pw), y, 0);
        }
        // Closes the strip at the ground with the picture row at KmenY. If the outline reaches
        // 100, the last crown row is already at height 0 and this piece has no height.
        glTexCoord2d(s0, 1 - p.KmenY);
        glVertex3d(Xt(x0), 0, 0);
        glTexCoord2d(s1, 1 - p.KmenY);
        glVertex3d(Xt(x1), 0, 0);
        glEnd();
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    glPopAttrib();
    return true;
}

// ---- the registry ------------------------------------------------------

void tNoveKresbyCache::NastavZakladniSlozku(const QString& aZakladniSlozka) {
    // The slash matters because DefinujKresbu joins the paths by plain concatenation. Drawings
    // already registered keep their old paths.
    fZakladniSlozka = aZakladniSlozka;
    if (!fZakladniSlozka.endsWith(QLatin1Char('/'))) fZakladniSlozka += QLatin1Char('/');
}

QString tNoveKresbyCache::SlozkaDleVelikosti(int32_t aVelikost) {
    // Padded to four digits: 512 gives "Vdn0512", 2048 gives "Vdn2048".
    return QStringLiteral("Vdn%1").arg(aVelikost, 4, 10, QLatin1Char('0'));
}

void tNoveKresbyCache::DefinujKresbu(int32_t aIdKresby) {
    // Registering a number again replaces its entry, so pointers to the old one become invalid.
    if (const int i = NajdiKresbu(aIdKresby); i >= 0) fSeznam.erase(fSeznam.begin() + i);
    const QString jmeno = QStringLiteral("n%1").arg(aIdKresby, 2, 10, QLatin1Char('0'));
    auto e = std::make_unique<tNovaKresbaCache>(
        aIdKresby, fZakladniSlozka + SlozkaDleVelikosti(fNacitatVelikost) + QLatin1Char('/') + jmeno + ".png",
        fZakladniSlozka + QStringLiteral("Vdn/") + jmeno + ".dat", fNacitatVelikost);
    // Inserting at the lower bound keeps the list sorted, which the binary search in NajdiKresbu
    // depends on.
    auto it = std::lower_bound(fSeznam.begin(), fSeznam.end(), aIdKresby,
                               [](const auto& a, int32_t id) { return a->IdKresby() < id; });
    fSeznam.insert(it, std::move(e));
}

int32_t tNoveKresbyCache::NajdiKresbu(int32_t aIdKresby) const {
    auto it = std::lower_bound(fSeznam.begin(), fSeznam.end(), aIdKresby,
                               [](const auto& a, int32_t id) { return a->IdKresby() < id; });
    return it != fSeznam.end() && (*it)->IdKresby() == aIdKresby ? int32_t(it - fSeznam.begin()) : -1;
}

// The registry keeps ownership; the pointer holds until the number is registered again or the list
// is emptied. With the flag off, the entry may be unloaded or failed.
tNovaKresbaCache* tNoveKresbyCache::DejKresbu(int32_t aIdKresby, bool aVratitJenSpravneNactene) {
    const int i = NajdiKresbu(aIdKresby);
    if (i < 0) return nullptr;
    tNovaKresbaCache* e = fSeznam[size_t(i)].get();
    if (!aVratitJenSpravneNactene) return e;
    e->NactiKresbu();
    return e->Ok() ? e : nullptr;
}

void tNoveKresbyCache::OdstranNacteneKresby() {
    // Entries stay registered and load again on demand.
    for (auto& e : fSeznam) e->Clear();
}

void tNoveKresbyCache::SetNacitatVelikost(int32_t aVelikost) {
    if (aVelikost != 256 && aVelikost != 512 && aVelikost != 1024 && aVelikost != 2048) return;
    fNacitatVelikost = aVelikost;
    // Entries already at this size keep their loaded picture; the others drop it and switch paths.
    for (auto& e : fSeznam) e->SetNacistVelikost(aVelikost);
}

tNoveKresbyCache& NoveKresbyCache() {
    static tNoveKresbyCache c;
    return c;
}

const std::vector<int32_t>& RegistrovaneNoveKresby() {
    static const std::vector<int32_t> v{1,  2,  3,  7,  11, 12, 17, 18, 19, 20, 21, 23,
                                        31, 32, 50, 51, 52, 53, 54, 55, 56, 57, 58, 60};
    return v;
}

void PripravNoveKresby(const QString& aSlozkaTextur, int32_t aVelikost) {
    tNoveKresbyCache& c = NoveKresbyCache();
    // Emptying first spares old entries the size change. Folder and size must both be set before
    // the loop, and an unsupported size leaves the previous one in force. No drawing is read here.
    c.OdstranVse();
    c.NastavZakladniSlozku(aSlozkaTextur);
    c.SetNacitatVelikost(aVelikost);
    for (int32_t id : RegistrovaneNoveKresby()) c.DefinujKresbu(id);
}

// ---- previews of a record ---------------------------------------------

void BarvyNahleduKresby(const tDrevina& d, bool aListy, bool aKura, bool aKvety, bool aPlody,
                        tNovaKresbaPovoleneSlozky& aPovolene, tNovaKresbaBarvySlozek& aBarvy) {
    const TColor listy = BgraToColor(ColourCodeBgra(d.Cha.kListy[4]));
    // Flowers and fruits start switched off with colour 0, and stay so for a plant that has no
    // coloured month.
    aPovolene = {aListy, aKura, aListy, false, false};
    aBarvy = {listy, BgraToColor(ColourCodeBgra(d.Cha.Kura)), listy, 0, 0};
    // flowers and fruits alike from the first month of the year that has a colour
    auto prvni = [](const tMesice& m) {
        // Zero stands for a month without colour: 0, 0, 0, 12, 14 yields 12, and twelve zeros
        // yield 0, which skips the blocks below.
        for (uint8_t c : m)
            if (c != 0) return c;
        return uint8_t(0);
    };
    if (const uint8_t k = prvni(d.Cha.kKvety)) {
        aBarvy[3] = BgraToColor(ColourCodeBgra(k));
        aPovolene[3] = aKvety;
    }
    if (const uint8_t k = prvni(d.Cha.kPlody)) {
        aBarvy[4] = BgraToColor(ColourCodeBgra(k));
        aPovolene[4] = aPlody;
    }
}

std::unique_ptr<tTarvelBitmap> NahledKresbyRostliny(const tDrevina& d, int32_t aIdKresby, int aStrana, bool aListy,
                                                    bool aKura, bool aKvety, bool aPlody, TColor aPozadi) {
    if (d.TypPolozky >= 10 || aStrana < 1) return nullptr;
    // Asking for correctly loaded drawings only means that picture and parameters are both present
    // when e is not null.
    tNovaKresbaCache* e = NoveKresbyCache().DejKresbu(aIdKresby < 0 ? d.Tva.NovyLetni3D : aIdKresby, true);
    if (!e) return nullptr;
    try {
        tNovaKresbaPovoleneSlozky povolene;
        tNovaKresbaBarvySlozek barvy;
        BarvyNahleduKresby(d, aListy, aKura, aKvety, aPlody, povolene, barvy);
        const tTarvelBitmap slozeno = e->Kresba()->PripravBitmapuZeSlozek2(povolene, barvy);
        auto nahled = std::make_unique<tTarvelBitmap>(aStrana, aStrana, tTarvelRGBA::BlackTransparent());
        nahled->Init();
        // Sizes in the record are divided by 100 to get metres: 350 becomes 3.5.
        tNovaKresba::PripravNahledProTvar2(slozeno, *e->KresbaParametry(), d.Cha.Koruna, d.Cha.Sirka / 100.0f,
                                           d.Cha.Vyska / 100.0f, *nahled);
        // The background goes in last, because the warp leaves unreached pixels transparent and
        // copies the source's alpha into the others.
        nahled->ApplyBackground(tTarvelRGBA::Create(aPozadi));
        return nahled;
    } catch (...) {
        return nullptr;
    }
}
