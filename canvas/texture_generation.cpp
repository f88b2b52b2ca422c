/*
 * Sets up the fixed-function texture state of a surface in the current OpenGL context. The upload
 * routines bind a texture object kept per context, load a picture and reset the shared scale,
 * aspect and rotation. The generation routines then turn directions and that scale into s and t
 * planes, and the matrix routines bring aspect and rotation into the texture matrix. An upload
 * therefore comes before the planes and matrices of its surface, which read the shared values at
 * the moment they are called. The hatch masks and patterns are computed in memory, without OpenGL.
 */
#include "canvas/texture_generation.h"

#include <GL/gl.h>

#include <QHash>
#include <QOpenGLContext>
#include <QScopeGuard>
#include <cmath>
#include <numbers>
#include <vector>

#include "canvas/drawing_target.h"
#include "core/pixel_conversions.h"

double GlTextureScale = 1;
double GlTextureScaleT = 1;
int32_t GlTextureRotation = 0;
bool GlTexturingOn = false;
bool GlTexturesOff = false;

namespace {

using tRovinaGen = std::array<double, 4>;

/// The direction made a unit vector and then multiplied by the effective
/// factor (unless that is 1); a zero direction stays zero. The fourth
/// coefficient is 0: coordinates are measured from the object's origin.
tRovinaGen Rovina(double x, double y, double z, double kk) {
    // Example: direction (3, 0, -4) with kk 2 has length 5, so f is 0.4 and the plane (1.2, 0,
    // -1.6, 0): the texture repeats twice per unit along the direction, however long the given
    // vector was.
    const double d = std::sqrt(x * x + y * y + z * z);
    // The negated comparison also catches NaN. A zero plane gives the coordinate 0 everywhere
    // instead of a division by zero.
    if (!(d > 0) || !std::isfinite(d)) return {0, 0, 0, 0};
    const double f = kk == 1 ? 1 / d : kk / d;
    return {x * f, y * f, z * f, 0};
}

// OpenGL multiplies an eye plane by the inverse of the modelview matrix current at this call, so
// for GL_EYE_LINEAR that matrix must already be the wanted one. Object planes are stored as given.
void Generuj(GLenum rezim, const tRovinaGen& s, const tRovinaGen& t) {
    const GLenum rovina = rezim == GL_OBJECT_LINEAR ? GL_OBJECT_PLANE : GL_EYE_PLANE;
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GLint(rezim));
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GLint(rezim));
    glTexGendv(GL_S, rovina, s.data());
    glTexGendv(GL_T, rovina, t.data());
}

/// Runs a change of the texture matrix and puts the matrix mode back.
template <class F>
void NaTexturoveMatici(F&& zmena) {
    GLint rezim = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    // The guard restores the mode on every way out of zmena, so callers may be in the middle of
    // modelview work.
    const auto zpet = qScopeGuard([rezim] { glMatrixMode(GLenum(rezim)); });
    glMatrixMode(GL_TEXTURE);
    zmena();
}

/// The rotation and scale shared by the cylinder and the disk.
void MaticeKvadriky(double sx, double sy, double r) {
    NaTexturoveMatici([&] {
        glLoadIdentity();
        const double uhel = r + GlTextureRotation;
        // OpenGL applies the last matrix call to the coordinates first: they are scaled to lengths
        // and only then rotated. The other order would skew the picture wherever sx and sy differ.
        if (uhel != 0) glRotated(uhel, 0, 0, 1);
        glScaled(sx, sy, 1);
    });
}

}  // namespace

GLuint OkamzitaTextura() {
    QOpenGLContext* c = QOpenGLContext::currentContext();
    if (!c) return 0;
    static QHash<QOpenGLContext*, GLuint> textury;
    // Only the name is returned here; binding it is left to the caller.
    if (const auto it = textury.constFind(c); it != textury.constEnd()) return *it;
    GLuint t = 0;
    glGenTextures(1, &t);
    textury.insert(c, t);
    // a context made later at the same address must get an object of its own
    QObject::connect(c, &QOpenGLContext::aboutToBeDestroyed, c, [c] {
        const GLuint t = textury.take(c);
        // A texture name means something only in its own context, so it is deleted just when that
        // context is current. Otherwise only the entry in the table goes.
        if (t && QOpenGLContext::currentContext() == c) glDeleteTextures(1, &t);
    }, Qt::DirectConnection);
    return t;
}

namespace {

// A zero factor becomes 1, as a zero scale would collapse the quadric's coordinates to a single
// point of the texture.
double KvadrikaK(double k) {
    const double kk = k * GlTextureScale;
    return kk == 0 ? 1 : kk;
}

/// Repeat wrapping on the context's own texture object, with the given filters.
void PripravVychoziTexturu() {
    glBindTexture(GL_TEXTURE_2D, OkamzitaTextura());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Only level 0 is ever loaded here. The default minifying filter needs mipmaps, and without
    // them the texture would count as incomplete and not be drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

/// White, modulated, object-linear s and t: what a surface drawn with an
/// immediate texture expects.
void DokonciTexturu() {
    // This sets the generation mode but no planes; those come from a later TexGen call, which may
    // also switch to eye-linear.
    glColor4f(1, 1, 1, 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
}

/// Loads tightly packed rows as the current texture's picture; the unpack
/// alignment of other uploads (padded bitmap rows) comes back afterwards.
void NahrajObraz(GLenum format, int32_t sirka, int32_t vyska, const uint8_t* data) {
    GLint zarovnani = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &zarovnani);
    const auto zpet = qScopeGuard([zarovnani] { glPixelStorei(GL_UNPACK_ALIGNMENT, zarovnani); });
    // Grey rows have two bytes per pixel: at width 3 a row is 6 bytes, and with an alignment of 4
    // OpenGL would step 8 bytes and shear the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), sirka, vyska, 0, format, GL_UNSIGNED_BYTE, data);
}

// Alpha 128 of 255 (about 0.502) passes and 127 does not. The test stays on until EnableTexturing
// switches it off.
void AlfaTest() {
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
}

// Aspect and rotation of the previous material are dropped, so a caller that wants its own must
// set them after the upload.
void NastavMeritko(double meritko) {
    GlTextureScale = meritko;
    GlTextureScaleT = 1;
    GlTextureRotation = 0;
}

// A single buffer for all patterns: each BuildHatchPattern16 overwrites what a reference from
// HatchPattern16 shows.
std::array<uint32_t, kTextura16 * kTextura16> gVzor{};

}  // namespace

void EnableTexturing(bool zapnout) {
    // While textures are suppressed, a request to switch on takes the switching-off path too,
    // including the reset of the rotation. The scale and the aspect are kept.
    if (zapnout && !GlTexturesOff) {
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        GlTexturingOn = true;
        return;
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_ALPHA_TEST);
    GlTextureRotation = 0;
    GlTexturingOn = false;
}

// The plan's y axis runs along -z of the scene. Example: dx 0, dy 1, k 2 and a scale of 1 give s =
// (0, 0, -2, 0) and t = (0, 2, 0, 0).
tRovinyTextury WallTexturePlanes(double dx, double dy, double k) {
    const double kk = k * GlTextureScale;
    return {Rovina(dx, 0, -dy, kk), Rovina(0, 1, 0, kk)};
}

tRovinyTextury GroundTexturePlanes(double dx, double dy, double k) {
    const double kk = k * GlTextureScale;
    // The plan direction turned left is (-dy, dx); with y negated into z it becomes (-dy, 0, -dx).
    return {Rovina(dx, 0, -dy, kk), Rovina(-dy, 0, -dx, kk)};
}

void TexGenWallPlanes(double dx, double dy, double k) {
    const tRovinyTextury r = WallTexturePlanes(dx, dy, k);
    Generuj(GL_OBJECT_LINEAR, r[0], r[1]);
}

void TexGenGroundPlanes(double dx, double dy, double k) {
    const tRovinyTextury r = GroundTexturePlanes(dx, dy, k);
    Generuj(GL_OBJECT_LINEAR, r[0], r[1]);
}

void TexGenWall(double dx, double dy, double k, double r) {
    TexGenWallPlanes(dx, dy, k);
    // The reset discards whatever the texture matrix held, so further changes such as
    // TextureMatrixScale must follow this call.
    TextureMatrixRotate(r + GlTextureRotation, 0, 0, 1, true);
}

void TexGenGround(double dx, double dy, double k, double r) {
    TexGenGroundPlanes(dx, dy, k);
    TextureMatrixRotate(r + GlTextureRotation, 0, 0, 1, true);
}

// Only the directions of the two edges count, not their lengths. They need not be perpendicular,
// and a point equal to p0 gives a zero plane and so a constant coordinate.
void TexGenPlaneD(const TVector3d& p0, const TVector3d& p1, const TVector3d& p2, double k) {
    const double kk = k * GlTextureScale;
    Generuj(GL_OBJECT_LINEAR, Rovina(p1.X - p0.X, p1.Y - p0.Y, p1.Z - p0.Z, kk),
            Rovina(p2.X - p0.X, p2.Y - p0.Y, p2.Z - p0.Z, kk));
    TextureMatrixRotate(GlTextureRotation, 0, 0, 1, true);
}

void TexGenPlane(const TVector3f& p0, const TVector3f& p1, const TVector3f& p2, double k) {
    auto d = [](const TVector3f& v) { return TVector3d{v.X, v.Y, v.Z}; };
    TexGenPlaneD(d(p0), d(p1), d(p2), k);
}

void TexGenEyeXZ(double k) {
    const double kk = k * GlTextureScale;
    Generuj(GL_EYE_LINEAR, Rovina(1, 0, 0, kk), Rovina(0, 0, 1, kk));
}

void TexGenEyeXY(double k) {
    const double kk = k * GlTextureScale;
    Generuj(GL_EYE_LINEAR, Rovina(1, 0, 0, kk), Rovina(0, 1, 0, kk));
}

void TextureMatrixRotate(double uhel, double x, double y, double z, bool reset) {
    NaTexturoveMatici([&] {
        if (reset) glLoadIdentity();
        // The coordinates are rotated first and t is stretched afterwards. Example: with aspect 2
        // and 90 degrees about z, (1, 0) turns to (0, 1) and ends as (0, 2).
        glScaled(1, GlTextureScaleT, 1);
        glRotated(uhel, x, y, z);
    });
}

// Nothing is reset here: the scale acts on the coordinates before the transform already in the
// matrix, and repeated calls accumulate.
void TextureMatrixScale(double f) {
    NaTexturoveMatici([&] {
        const double s = f * GlTextureScale;
        glScaled(s, s, s);
    });
}

void TextureMatrixCylinder(double prumer, double vyska, double k, double r) {
    const double kk = KvadrikaK(k);
    // One turn is the circumference. Diameter 2, height 3 and kk 0.5 give about 3.14 repeats
    // around and 1.5 along.
    MaticeKvadriky(prumer * std::numbers::pi * kk, vyska * kk, r);
}

void TextureMatrixDisk(double prumer, double k, double r) {
    const double kk = KvadrikaK(k);
    MaticeKvadriky(prumer * kk, prumer * kk, r);
}

void SetImmediateTexture(tPlatno& Kde, int32_t sirka, int32_t vyska, const uint8_t* pixely, double meritko) {
    // Returning before NastavMeritko leaves the shared scale and rotation as they were.
    if (GlTexturesOff || Kde.Dratene3D_obrysy) return;
    NastavMeritko(meritko);
    PripravVychoziTexturu();
    // Either bad size or missing pixels clears both sizes, so the single test of sirka below
    // covers all these cases.
    if (sirka <= 0 || vyska <= 0 || !pixely) sirka = vyska = 0;
    if (Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbBila || sirka == 0) {
        // surfaces show their plain colour; an empty picture is no reason
        // for the alpha test either
        NahrajObraz(GL_RGBA, 0, 0, nullptr);
        DokonciTexturu();
        return;
    }
    GLint nejvetsi = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &nejvetsi);
    if (nejvetsi > 0 && (sirka > nejvetsi || vyska > nejvetsi)) {
        // what the driver cannot hold is not copied either
        NahrajObraz(GL_RGBA, 0, 0, nullptr);
        DokonciTexturu();
        return;
    }
    const int pocet = sirka * vyska;  // both at most the texture size limit
    const bool sede = Kde.D3_OpenGlRezimBarev == tRezimBarev0::trbSeda;
    // Bias 0 with scale 256 changes nothing, so the conversion is skipped then and the caller's
    // pixels are uploaded directly.
    const bool softwarove =
        Kde.D3_OpenGlPixelTransferWorkAround && (Kde.D3_OpenGlColorBias != 0 || Kde.D3_OpenGlColorScale != 256);
    const uint8_t bias = Kde.D3_OpenGlColorBias;
    const auto scale = uint16_t(Kde.D3_OpenGlColorScale);
    // Must live until NahrajObraz returns; glTexImage2D has copied the pixels by then.
    std::vector<uint8_t> prevod;
    const uint8_t* data = pixely;
    GLenum format = GL_RGBA;
    if (sede) {
        prevod.resize(size_t(pocet) * 2);
        if (softwarove)
            RgbaToLuminanceAlpha(pixely, pocet, bias, scale, prevod.data());
        else
            PixelsToGreyAlpha(pixely, pocet, prevod.data());
        data = prevod.data();
        format = GL_LUMINANCE_ALPHA;
    } else if (softwarove) {
        prevod.resize(size_t(pocet) * 4);
        ScaleOffsetPixels32(pixely, pocet, bias, scale, prevod.data());
        data = prevod.data();
    }
    NahrajObraz(format, sirka, vyska, data);
    AlfaTest();
    DokonciTexturu();
}

std::array<uint8_t, kTextura16 * kTextura16 * 4> BuiltInAlphaTexture(int32_t druh) {
    std::array<uint8_t, kTextura16 * kTextura16 * 4> t{};
    for (int y = 0; y < kTextura16; ++y)
        for (int x = 0; x < kTextura16; ++x) {
            bool plny = false;
            switch (druh) {
                // Two strokes, two pixels wide, cut at the border: row 0 fills columns 0, 1, 14
                // and 15, row 7 only 7 and 8, row 15 only 0 and 15.
                case 0: plny = x == y || x == y + 1 || x == 14 - y || x == 15 - y; break;
                case 1: plny = x >= 3 && x <= 12; break;
                case 2: plny = y >= 3 && y <= 12; break;
                default: break;
            }
            if (plny)
                for (int b = 0; b < 4; ++b) t[size_t((y * kTextura16 + x) * 4 + b)] = 255;
        }
    return t;
}

void SetBuiltInAlphaTexture(tPlatno& Kde, int32_t druh, double meritko) {
    if (GlTexturesOff || Kde.Dratene3D_obrysy) return;
    NastavMeritko(meritko);
    PripravVychoziTexturu();
    if (druh >= 0 && druh <= 2) {
        // These texels are opaque white or fully transparent, so they skip the colour mode
        // conversion of SetImmediateTexture.
        const auto t = BuiltInAlphaTexture(druh);
        NahrajObraz(GL_RGBA, kTextura16, kTextura16, t.data());
    }
    AlfaTest();
    DokonciTexturu();
}

std::array<uint16_t, kTextura16> HatchMask16(int32_t styl) {
    // The mask with 15 wraps the column: 16 becomes 0, the highest bit. Row 0 of the first
    // diagonal thus gets 0x8001 and row 1 gets 0x0003, which keeps the stroke unbroken when the
    // pattern repeats.
    auto sloupec = [](int c) { return uint16_t(0x8000u >> (c & 15)); };
    std::array<uint16_t, kTextura16> m{};
    auto vodorovny = [&] { m[6] |= 0xFFFF, m[7] |= 0xFFFF; };
    auto svisly = [&] {
        for (auto& r : m) r |= sloupec(6) | sloupec(7);
    };
    auto sikmy = [&] {  // row 0 wraps round to columns 15 and 0
        for (int r = 0; r < kTextura16; ++r) m[size_t(r)] |= sloupec(15 - r) | sloupec(16 - r);
    };
    auto sikmyDruhy = [&] {  // row 15 wraps round to columns 15 and 0
        for (int r = 0; r < kTextura16; ++r) m[size_t(r)] |= sloupec(r) | sloupec(r + 1);
    };
    switch (styl) {
        // An empty mask shows only the background, while an unknown style falls to the full mask
        // and shows only the foreground.
        case 1: break;
        case 2: vodorovny(); break;
        case 3: svisly(); break;
        case 4: sikmy(); break;
        case 5: sikmyDruhy(); break;
        case 6: vodorovny(), svisly(); break;
        case 7: sikmy(), sikmyDruhy(); break;
        default: m.fill(0xFFFF); break;
    }
    return m;
}

uint32_t BuildHatchPattern16(int32_t styl, TColor barva, TColor pozadi) {
    // Both colours are swapped before filling, so the pattern and the returned value share one
    // byte order: 0x0000FF becomes 0xFF0000.
    const uint32_t popredi = ExchangeRedBlue(uint32_t(barva));
    const uint32_t zadni = ExchangeRedBlue(uint32_t(pozadi));
    const auto maska = HatchMask16(styl);
    for (int r = 0; r < kTextura16; ++r)
        for (int c = 0; c < kTextura16; ++c)
            gVzor[size_t(r * kTextura16 + c)] = (maska[size_t(r)] & (0x8000u >> c)) ? popredi : zadni;
    return popredi;
}

const std::array<uint32_t, kTextura16 * kTextura16>& HatchPattern16() { return gVzor; }

// The texture parameters go to the object bound at the time of the call, so the billboard's
// texture must be bound first. GlTexturingOn is not updated.
void PrepareBillboardTextureGL() {
    glColor4ub(255, 255, 255, 255);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    glDisable(GL_LIGHTING);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Without culling the flat picture is visible from both sides.
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    GLint rezim = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &rezim);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GLenum(rezim));
}
