/*
 * Draws a tree model off screen into a 256 by 256 picture and later shows it on a rectangle tilted
 * to the viewer. DejSnimek rounds the wanted height, angle, size and proportions to classes, makes
 * a key of them and searches its sorted list; on a miss the constructor loads the picture from a
 * file named after the key, or draws and saves it. Vykresli also notes where the trunk base, the
 * top and the side fall in the picture, and GlZobraz needs those fractions to give the rectangle
 * its true size.
 */
#include "elements/plants/tree_snapshots.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/generalized_cylinders.h"
#include "canvas/gl_offscreen_object.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/tarvel_bitmap.h"
#include "canvas/texture_generation.h"
#include "core/bounded_integers.h"
#include "core/byte_utils.h"
#include "core/stream.h"
#include "elements/plants/crown_3d.h"
#include "elements/plants/woody_plant_3d.h"
#include "plantdb/growth_curves.h"
#include "plantlook/computed_tree_cache.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/tree_model_drawing.h"

namespace {

constexpr int kStrana = 256;
const char kHlavickaSnimku[4] = {'M', 'C', 'C', 0x1A};

/// The picture as a Windows bitmap file with 32-bit pixels, bottom row first.
void ZapisBitmapu(tStream& s, const QImage& o) {
    const int w = o.width(), h = o.height();
    const uint32_t data = uint32_t(w) * uint32_t(h) * 4;
    s.WriteByte('B');
    s.WriteByte('M');
    // Headers of 14 and 40 bytes come before the pixels: a 256 by 256 picture has 262144 bytes of
    // pixels and makes a file of 262198. Rows of 32-bit pixels need no padding.
    s.WriteUInt32(14 + 40 + data);
    s.WriteUInt32(0);
    s.WriteUInt32(14 + 40);
    s.WriteUInt32(40);
    s.WriteInt32(w);
    s.WriteInt32(h);
    s.WriteUInt16(1);
    s.WriteUInt16(32);
    s.WriteUInt32(0);
    s.WriteUInt32(data);
    s.WriteInt32(2835);
    s.WriteInt32(2835);
    s.WriteUInt32(0);
    s.WriteUInt32(0);
    for (int y = h - 1; y >= 0; --y) s.Write(o.constScanLine(y), int64_t(w) * 4);
}

QImage CtiBitmapu(tStream& s) {
    if (s.ReadByte() != 'B' || s.ReadByte() != 'M') throw tStreamError(QStringLiteral("Neplatný obrázek."));
    s.ReadUInt32();
    s.ReadUInt32();
    const uint32_t posun = s.ReadUInt32();
    const uint32_t info = s.ReadUInt32();
    const int32_t w = s.ReadInt32(), h = s.ReadInt32();
    s.ReadUInt16();
    const uint16_t bity = s.ReadUInt16();
    // Checked before the image is allocated: 4096 a side keeps it to 64 MB. A negative height,
    // which in a bitmap means rows from the top, is refused as well.
    if (info < 40 || bity != 32 || w <= 0 || h <= 0 || w > 4096 || h > 4096 || posun < 54)
        throw tStreamError(QStringLiteral("Neplatný obrázek."));
    // 30 bytes have been read so far, so this leads to the first pixel: with the offset 54 that
    // ZapisBitmapu writes it skips 24. An offset under 54 was refused above, so the skip is not
    // negative.
    s.Skip(int64_t(posun) - 30);
    s.RequireBytes(int64_t(w) * h * 4);
    QImage o(w, h, QImage::Format_ARGB32);
    for (int y = h - 1; y >= 0; --y) s.Read(o.scanLine(y), int64_t(w) * 4);
    return o;
}

}  // namespace

// View angles of one class share a picture drawn at the class's own angle: 50 degrees gets the
// picture for 47.
int SjednotNadhled(int e) {
    if (e <= 37) return 26;
    if (e <= 53) return 47;
    if (e <= 66) return 60;
    if (e <= 79) return 73;
    return 85;
}

// Takes the largest power of two not above the height, times 1.4142, about the middle of its
// octave: heights of 512 to 1023 cm all give 724. The product is made in 64 bits because it would
// overflow an int.
int SjednotVysku(int cm) {
    if (cm <= 0) return 0;
    int k = 0;
    while ((cm >> (k + 1)) != 0) ++k;
    return int((int64_t(1) << k) * 14142 / 10000);
}

// Between the two ends this rounds to the nearest ten, fives upwards: 14 gives 10, 15 gives 20 and
// 94 gives 90.
int SjednotVelikostProcent(int p) {
    if (p <= 5) return 5;
    if (p >= 100) return 100;
    return ((p - 5) / 10) * 10 + 10;
}

// The standard ratio is kept exactly, so a plant of standard proportions is not distorted by
// rounding. Others go to the nearest ten up to 100 and to the nearest twenty above: 109 gives 100,
// 110 gives 120, 130 gives 140.
int SjednotPomerStran(int a, int std) {
    if (a == std) return a;
    if (a <= 5) return 5;
    if (a <= 100) return ((a - 5) / 10) * 10 + 10;
    return ((a - 10) / 20) * 20 + 20;
}

// The result is the plain key, not a digest; Soubor makes the digest. The two unnamed arguments
// are left out and zeros written in their places, so flowers and fruit do not lead to separate
// pictures. Changing the order or width of a field gives every picture another file name.
QByteArray tModelStromuSnimek::SpocitejHash(const tModelyStromuDefiniceCachePolozka* p, uint32_t aSeminko,
                                            int aVyskaTrida, const tTvar& k, int aNadhledTrida, int aVelikostTrida,
                                            int aPomerTrida, uint8_t aListy, uint8_t, uint8_t, uint8_t aKura) {
    tMemoryStream m;
    if (p && !p->DefiniceHash.isEmpty()) {
        m.WriteInt32(static_cast<int32_t>(p->DefiniceHash.size()));
        m.WriteBytes(p->DefiniceHash);
    }
    m.WriteInt32(static_cast<int32_t>(aSeminko));
    m.WriteByte(k.Pocet);
    for (int8_t v : k.x) m.WriteInt8(v);
    for (int8_t v : k.y) m.WriteInt8(v);
    m.WriteInt16(static_cast<int16_t>(aVyskaTrida));
    m.WriteInt16(static_cast<int16_t>(aNadhledTrida));
    m.WriteInt16(static_cast<int16_t>(aVelikostTrida));
    m.WriteInt32(aPomerTrida);
    m.WriteByte(aListy);
    m.WriteByte(0);
    m.WriteByte(0);
    m.WriteByte(aKura);
    return m.Data();
}

tModelStromuSnimek::tModelStromuSnimek(tPlatno*, tModelyStromuDefiniceCachePolozka* aPolozka, uint32_t aSeminko,
                                       int aVyskaTrida, const tTvar& aKoruna, int aNadhledTrida, int aVelikostTrida,
                                       int aPomerTrida, int, uint8_t aListy, uint8_t aKvety, uint8_t aPlody,
                                       uint8_t aKura)
    : fSeminko(aSeminko), fVyskaTrida(aVyskaTrida), fNadhledTrida(aNadhledTrida), fVelikostTrida(aVelikostTrida),
      fPomerTrida(aPomerTrida), fKoruna(aKoruna), fListy(aListy), fKura(aKura) {
    // The key has to be there first, as the file's name is made from it. A file that is absent,
    // unreadable or of another picture size leaves fObrazek null, and that is the sign to draw.
    fHash = SpocitejHash(aPolozka, aSeminko, aVyskaTrida, aKoruna, aNadhledTrida, aVelikostTrida, aPomerTrida, aListy,
                         aKvety, aPlody, aKura);
    if (SouborExistuje()) NactiZeSouboru();
    if (fObrazek.isNull()) {
        Vykresli(aPolozka);
        UlozDoSouboru();
    }
}

QString tModelStromuSnimek::Soubor() const {
    // The first two characters of the digest also name a subfolder, which spreads the files over
    // many folders.
    const QString text = DigestToGroupedHex(Sha1OfBytes(fHash));
    return SlozkaDatModelu() + QStringLiteral("Snimky-c/") + text.left(2) + QLatin1Char('/') + text +
           QStringLiteral(".dat");
}

bool tModelStromuSnimek::SouborExistuje() const { return QFileInfo::exists(Soubor()); }

void tModelStromuSnimek::Put(tStream& s) const {
    s.WriteInt32(1);
    s.WriteInt32(static_cast<int32_t>(fHash.size()));
    s.WriteBytes(fHash);
    s.WriteSingle(fBazeKmeneX);
    s.WriteSingle(fBazeKmeneY);
    s.WriteSingle(fSirkaVObrazku);
    s.WriteSingle(fVyskaVObrazku);
    ZapisBitmapu(s, fObrazek);
}

// Reads the fields in the order Put writes them; the leading number is passed over. It replaces
// fHash with the stored key.
void tModelStromuSnimek::Get(tStream& s) {
    s.ReadInt32();
    const int32_t n = s.ReadCount(1);
    fHash = s.ReadBytes(n);
    fBazeKmeneX = s.ReadSingle();
    fBazeKmeneY = s.ReadSingle();
    fSirkaVObrazku = s.ReadSingle();
    fVyskaVObrazku = s.ReadSingle();
    fObrazek = CtiBitmapu(s);
}

void tModelStromuSnimek::NactiZeSouboru() {
    // Get overwrites fHash even when the picture after it turns out unusable, so the key is kept
    // and put back below; otherwise the new drawing could be saved and sorted under a wrong key.
    const QByteArray klic = fHash;
    try {
        QFile f(Soubor());
        if (!f.open(QIODevice::ReadOnly)) return;
        tMemoryStream m(f.readAll());
        char hlavicka[10] = {};
        // Ten bytes are the 4-byte mark, a 16-bit and a 32-bit number, as UlozDoSouboru writes
        // them; only the mark is compared.
        if (m.ReadSome(hlavicka, 10) < 10 || std::memcmp(hlavicka, kHlavickaSnimku, 4) != 0) return;
        Get(m);
        if (fObrazek.width() != kStrana || fObrazek.height() != kStrana) fObrazek = QImage();
    } catch (const std::exception&) {
        fObrazek = QImage();
    }
    if (fObrazek.isNull()) fHash = klic;
}

void tModelStromuSnimek::UlozDoSouboru() const {
    if (fObrazek.isNull()) return;
    // Saving is an extra: when it fails the picture still serves from memory, so the error goes no
    // further.
    try {
        const QString cesta = Soubor();
        QDir().mkpath(QFileInfo(cesta).absolutePath());
        tMemoryStream m;
        m.Write(kHlavickaSnimku, 4);
        m.WriteUInt16(6280);
        m.WriteUInt32(0);
        Put(m);
        QFile f(cesta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        f.write(m.Data());
    } catch (const std::exception&) {
    }
}

void tModelStromuSnimek::Vykresli(tModelyStromuDefiniceCachePolozka* aPolozka) {
    Vykresleno = true;
    fObrazek = QImage(kStrana, kStrana, QImage::Format_ARGB32);
    fObrazek.fill(0);
    if (!aPolozka || !aPolozka->Definice) return;
    const tModelStromuDefinice& def = *aPolozka->Definice;
    auto* strom = ModelyStromuJedinecCache().DejPolozku(def, aPolozka->DefiniceHash, fSeminko, fPomerTrida, fKoruna, true);
    if (!strom || !strom->Jedinec()) return;
    tModelStromuJedinec& j = *strom->Jedinec();
    const float H = fVyskaTrida / 100.0f;
    const float p = float(std::clamp(fVelikostTrida, 0, 100));
    const float r = def.OpravdovyRust();
    float g = p, k = 1, v = 1;
    // A tree smaller than its real growth is grown only halfway down to the wanted size and shrunk
    // the rest: with p 40 and r 80, g is 60 and k is 0.667, and g times k is 40 again.
    if (r > p) {
        g = (p + r) / 2;
        k = p / g;
    }
    const int a = fPomerTrida;
    if (a > 100) {
        k = k * a / 100.0f;
        v = a / 100.0f;
    }
    // classes of sizes beyond any plant are held at a bound an int keeps
    const int hc = RoundedWithin(H * 100 * p / 100, -1000000000, 1000000000),
              wc = RoundedWithin(H * a * p / 100, -1000000000, 1000000000);
    j.AktualniDelitelVelikosti = H * k;
    // The tree comes from a cache and may already stand at this growth, in which case the sizing
    // is skipped.
    if (j.MinulaVelikost != g)
        j.NastavVelikost(DrevinaSizeFactor(hc, wc) * def.KmenyTloustka(), def.SpojovaniVetviKoeficient(), g);

    tObjektOpengl gl(kStrana, kStrana, true, false, true);
    if (!gl.Pripraveno()) return;
    tPlatno k3;
    k3.Meritko = 1000;
    k3.Co = tZobrazitCasti{tZobrazitCast::zc3D};
    tMglTexturyCache textury(GL_TEXTURE_2D);
    // The local cache ends with this method, so the previous one is kept here and must be put back
    // at the end.
    tMglTexturyCache* predchozi = NastavMglTexturyCache(&textury);
    textury.GenTextures();
    glViewport(0, 0, kStrana, kStrana);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Faces seen from behind are drawn too, and the two-sided lighting set below lights them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // Writes 1 into the stencil wherever a drawn pixel passes the depth test; the rest keeps the
    // cleared 0.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    glLineWidth(1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    const GLfloat pozice[4] = {0.7f, 0.7f, 0.7f, 0}, difuzni[4] = {0.6f, 0.6f, 0.6f, 1}, okolni[4] = {0.4f, 0.4f, 0.4f, 1};
    // The fourth coordinate 0 makes this a direction, not a place. It is set while the modelview
    // matrix is the identity, so the light stays fixed to the viewer and does not turn with the
    // view angle.
    glLightfv(GL_LIGHT0, GL_POSITION, pozice);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, difuzni);
    glLightfv(GL_LIGHT0, GL_AMBIENT, okolni);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

    // Narrow trees get a deeper range: a 50 gives 4 and a depth of 40 either way, a 200 gives 1
    // and 10. The test keeps a zero ratio from dividing.
    const double q = a != 0 ? 2 / (a / 100.0) : 2;
    // OpenGL applies the last matrix first: the 20-unit window becomes -1 to 1, then the centre is
    // moved to the middle, then F enlarges. So cx and cy are given in that -1 to 1 range, not in
    // metres. The modelview matrix is left current, holding only the tilt.
    auto projekce = [&](double F, double cx, double cy) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glScaled(F, F, 1);
        glTranslated(-cx, -cy, 0);
        glOrtho(-10, 10, -10, 10, -10 * q, 10 * q);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(fNadhledTrida, 1, 0, 0);
    };
    projekce(1, 0, 0);
    // measuring pass: the window box of the branches
    {
        tGeneralizedCylinders3DMereni mereni(true);
        tDynAxyFlt profil;
        // A square of four points a quarter turn apart serves as the branch profile, since only
        // the extent is wanted here.
        for (int i = 0; i < 4; ++i) profil.LineTo(float(0.5 * std::cos(i * 1.5707963)), float(0.5 * std::sin(i * 1.5707963)));
        mereni.PouzijTvar(profil);
        glPushMatrix();
        glScalef(H * k, H * k, H * k);
        mereni.VynulujMereni();
        tModelStromuVykreslovani vm;
        vm.Cylindry = &mereni;
        vm.MaxVelikost = g;
        j.GlVykresli(vm);
        glPopMatrix();
        double sx = mereni.fTransformovaneMax.X - mereni.fTransformovaneMin.X;
        double sy = mereni.fTransformovaneMax.Y - mereni.fTransformovaneMin.Y;
        // Written as a negation so that NaN is caught as well as zero; both sizes are divisors
        // below.
        if (!(sx > 0)) sx = 1;
        if (!(sy > 0)) sy = 1;
        double m = 5;
        if (fListy != 0) {
            const double w = std::max(hc * std::cos(fNadhledTrida * 3.14159265358979 / 180), double(wc)) / 100;
            // Only branches were measured, so with leaves the margin leaves room for one leaf size
            // on either side: a crown 4 m across with leaves of 0.5 m gives 1 - 4 / 5, a margin of
            // 20 percent.
            m = (1 - w / (2 * def.VelikostListuMetry() + w)) * 100;
        }
        // The tighter side decides, so the whole box fits: a bare tree measuring 64 by 128 pixels
        // gets 2 times 0.95, that is 1.9.
        const double F = std::min(kStrana / sx, kStrana / sy) * (1 - m / 100);
        // Turns the middle of the box from pixels into the -1 to 1 range projekce expects: pixel
        // 192 gives 0.5.
        const double cx = (mereni.fTransformovaneMin.X + mereni.fTransformovaneMax.X) / 2 / kStrana * 2 - 1;
        const double cy = (mereni.fTransformovaneMin.Y + mereni.fTransformovaneMax.Y) / 2 / kStrana * 2 - 1;
        projekce(F, cx, cy);
    }
    KresliModelStromuGL(k3, def, j, H * k, g, 0, fKura, fListy, hc, wc, 8);
    // where the trunk base, the top and the side lie in the picture
    {
        glPushMatrix();
        // The same scale as for the drawing; the matrices read below must include it for the
        // projected points to lie on the drawn tree.
        glScalef(H * k, H * k, H * k);
        std::array<double, 16> model{}, proj{};
        std::array<GLint, 4> vp{};
        glGetDoublev(GL_MODELVIEW_MATRIX, model.data());
        glGetDoublev(GL_PROJECTION_MATRIX, proj.data());
        glGetIntegerv(GL_VIEWPORT, vp.data());
        glPopMatrix();
        double bx, by, bz, tx, ty, tz, sx, sy, sz;
        // gluProject gives pixels from the bottom left; dividing by 256 makes fractions of the
        // picture. Dividing by v takes back the factor a / 100 put into k: with H 10, p 40, r 80
        // and a 150, k is 1 and v 1.5, so the top lies at 10 * 0.6 / 1.5 = 4 metres, 40 percent of
        // H.
        gluProject(0, 0, 0, model.data(), proj.data(), vp.data(), &bx, &by, &bz);
        gluProject(0, g / 100 / v, 0, model.data(), proj.data(), vp.data(), &tx, &ty, &tz);
        // This point lies half the crown's width from the trunk, hence the doubling of
        // fSirkaVObrazku.
        gluProject(a / 200.0 * g / 100 / v, 0, 0, model.data(), proj.data(), vp.data(), &sx, &sy, &sz);
        fBazeKmeneX = float(bx / kStrana);
        fBazeKmeneY = float(by / kStrana);
        fVyskaVObrazku = float((ty - by) / kStrana);
        fSirkaVObrazku = float(2 * (sx - bx) / kStrana);
    }
    tTarvelBitmap cteni(kStrana, kStrana, tTarvelRGBA::BlackTransparent());
    gl.StahniVysledekRgba(cteni, true);
    textury.DeleteTextures();
    NastavMglTexturyCache(predchozi);
    // the buffer's bytes are red, green, blue, alpha: into ARGB32 (blue first in memory)
    const tTarvelRGBA* px = cteni.Data();
    for (int y = 0; y < kStrana; ++y) {
        auto* radek = reinterpret_cast<uint32_t*>(fObrazek.scanLine(kStrana - 1 - y));  // the buffer's bottom row first
        for (int x = 0; x < kStrana; ++x) {
            const tTarvelRGBA& c = px[size_t(y) * kStrana + x];
            // rgbBlue goes to the red place of ARGB32 and rgbRed to the blue one; given the byte
            // order noted above, matching them by name would exchange the two colours.
            radek[x] = (uint32_t(c.rgbAlpha) << 24) | (uint32_t(c.rgbBlue) << 16) | (uint32_t(c.rgbGreen) << 8) |
                       uint32_t(c.rgbRed);
        }
    }
}

void tModelStromuSnimek::GlZobraz(tPlatno& Kde, double h, double e, int A) const {
    if (fObrazek.isNull()) return;
    double s, hw;
    // Seen nearly from above, the tree's height shrinks to almost nothing in the picture, so the
    // scale is taken from the width: h 10, A 80 and a width fraction of 0.8 give a square 10
    // across.
    if (fSirkaVObrazku >= 4 * fVyskaVObrazku || e > 76) {
        s = fSirkaVObrazku != 0 ? h * A / 100.0 / fSirkaVObrazku : h;
        hw = s / 2;
    } else {
        // From the side the height sets the scale: h 10 at 60 degrees looks 5 high, and with a
        // height fraction of 0.5 the whole picture is 10 high. The width is fitted on its own, so
        // the rectangle takes the plant's exact ratio though the picture was made for a class.
        s = h * std::cos(e * 3.14159265358979 / 180);
        hw = h / 2;
        if (std::fabs(fVyskaVObrazku) > 1e-5) {
            s /= fVyskaVObrazku;
            hw /= fVyskaVObrazku;
        }
        if (std::fabs(fVyskaVObrazku) > 1e-5 && std::fabs(fSirkaVObrazku / fVyskaVObrazku) > 1e-5)
            hw = hw * (A / 100.0) / (fSirkaVObrazku / fVyskaVObrazku);
    }
    // The middle of the tree within the picture, which is to stand at h / 2 above the ground: base
    // 0.1 and height 0.5 give 0.35, so a picture 10 high reaches 3.5 below that point and 6.5
    // above it.
    const double c = fBazeKmeneY + fVyskaVObrazku / 2;
    const double dole = s * c, nahore = s * (1 - c);
    glPushMatrix();
    glTranslated(0, h / 2, 0);
    glRotated(-e, 1, 0, 0);
    // Called under the same matrix as the direct drawing below; when it takes the picture over,
    // drawing here as well would show the tree twice.
    const bool odlozen = OdlozObrazekStromu(Kde, fHash, fObrazek, hw, dole, nahore);
    glPopMatrix();
    if (odlozen) return;
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    MglTexturyCache().PouzijTexturu_ModelStromuSnimky(Kde, fHash, fObrazek);
    PrepareBillboardTextureGL();
    glPushMatrix();
    glTranslated(0, h / 2, 0);
    glRotated(-e, 1, 0, 0);
    glBegin(GL_TRIANGLE_FAN);
    glTexCoord2f(0, 0);
    glVertex3d(hw, -dole, 0);
    glTexCoord2f(0, 1);
    glVertex3d(hw, nahore, 0);
    glTexCoord2f(1, 1);
    glVertex3d(-hw, nahore, 0);
    glTexCoord2f(1, 0);
    glVertex3d(-hw, -dole, 0);
    glEnd();
    glPopMatrix();
    glPopAttrib();
}

tModelStromuSnimek* tModelStromuSnimkyCache::DejSnimek(tPlatno& Kde, tModelyStromuDefiniceCachePolozka* aPolozka,
                                                      uint32_t aSeminko, int aVyskaCm, const tTvar& aKoruna,
                                                      int aNadhled, int aVelikostProcent, int aPomer, int aStdPomer,
                                                      uint8_t aListy, uint8_t aKvety, uint8_t aPlody, uint8_t aKura) {
    // The key and the drawing must use the same rounded values: 600 cm, 50 degrees and 43 percent
    // become 724, 47 and 40.
    const int nadhled = SjednotNadhled(aNadhled), vyska = SjednotVysku(aVyskaCm),
              velikost = SjednotVelikostProcent(aVelikostProcent), pomer = SjednotPomerStran(aPomer, aStdPomer);
    const QByteArray klic =
        tModelStromuSnimek::SpocitejHash(aPolozka, aSeminko, vyska, aKoruna, nadhled, velikost, pomer, aListy, 0, 0, aKura);
    const int i = NajdiIndex(klic);
    if (i >= 0) return fPolozky[i].get();
    try {
        auto s = std::make_unique<tModelStromuSnimek>(&Kde, aPolozka, aSeminko, vyska, aKoruna, nadhled, velikost, pomer,
                                                      aStdPomer, aListy, aKvety, aPlody, aKura);
        // Taken before the move empties s. The list holds pointers, so later insertions do not
        // move the picture itself.
        tModelStromuSnimek* vysledek = s.get();
        if (Pridej(std::move(s)) < 0) return nullptr;
        return vysledek;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Halving works only while the list stays in CompareByteArrays order, which Pridej keeps. An empty
// list starts with hi at -1 and gives -1.
int tModelStromuSnimkyCache::NajdiIndex(const QByteArray& aHash) const {
    int lo = 0, hi = Pocet() - 1;
    while (lo <= hi) {
        const int m = (lo + hi) / 2;
        const int c = CompareByteArrays(fPolozky[m]->Hash(), aHash);
        if (c == 0) return m;
        if (c < 0) lo = m + 1;
        else hi = m - 1;
    }
    return -1;
}

int tModelStromuSnimkyCache::Pridej(std::unique_ptr<tModelStromuSnimek> s) {
    // A key already present is refused with -1 and the newcomer is freed, so keys stay unique.
    if (!s || NajdiIndex(s->Hash()) >= 0) return -1;
    auto it = std::lower_bound(fPolozky.begin(), fPolozky.end(), s->Hash(),
                               [](const auto& p, const QByteArray& k) { return CompareByteArrays(p->Hash(), k) < 0; });
    // Worked out before insert, which may move the list and make the iterator invalid. The index
    // holds only until the next insertion.
    const int i = static_cast<int>(it - fPolozky.begin());
    fPolozky.insert(it, std::move(s));
    return i;
}

tModelStromuSnimkyCache& SnapshotCache() {
    static tModelStromuSnimkyCache c;
    return c;
}
