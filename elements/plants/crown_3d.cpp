#include "elements/plants/crown_3d.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QByteArray>
#include <QObject>
#include <QOpenGLContext>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <map>
#include <memory>
#include <optional>
#include <limits>
#include <utility>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_geometry_recorder.h"
#include "canvas/gl_texture_cache.h"
#include "canvas/texture_generation.h"
#include "core/hsv.h"
#include "core/palette.h"
#include "core/random_generator.h"
#include "document/drawing_settings.h"
#include "document/project_base.h"
#include "elements/plants/crown_shadow.h"
#include "plantdb/plant_record.h"

namespace {

TAlphaColor SVelikostiJasu(TAlphaColor c, float k) {
    tHsvPixelFloat h = RgbToHsvPixelFloat(BgraToColor(c));
    if (h.V * k > 1) return 0xFFFFFFFFu;
    h.V *= k;
    return ColorToBgra(HsvPixelFloatToRgb(h)) | 0xFF000000u;
}

TVector3f Jednotkovy(float x, float y) {
    const float d = std::sqrt(x * x + y * y);
    return d > 0 ? TVector3f{x / d, y / d, 0} : TVector3f{0, 1, 0};
}

/// Ring k of the profile: n + 1 vertices (the last repeats the first) with their normals.
void Prstenec(const std::vector<TVector3f>& p, size_t k, int n, std::vector<TVector3f>& v, std::vector<TVector3f>& nn) {
    const TVector3f t1 = Jednotkovy(p[k - 1].Y - p[k].Y, -(p[k - 1].X - p[k].X));
    const TVector3f t2 = Jednotkovy(-(p[k + 1].Y - p[k].Y), p[k + 1].X - p[k].X);
    const TVector3f m = Jednotkovy(t1.X + t2.X, t1.Y + t2.Y);
    BodyPrstenceKoruny(p, k, n, v);
    nn.clear();
    for (int j = 0; j <= n; ++j) {
        const double a = -double(j % n) / n * 2 * M_PI;
        nn.push_back({m.X * float(std::cos(a)), m.Y, m.X * float(std::sin(a))});
    }
}

/// The texture state all plants share.
struct tStavTextury {
    std::array<uint32_t, 16384> Buffer{};
    int32_t Nahrana = 0;  ///< edge of the texture loaded now, 0 for none
    bool Davka = false;
    bool Seznam2Platny = false;
    bool KompilujeSeznam = false;
};
tStavTextury& StavTextury() {
    static tStavTextury s;
    return s;
}
constexpr GLuint kSeznamDavky = 2;

/// Swaps red and blue: BGRA to the RGBA byte order of the texture.
uint32_t NaRgba(TAlphaColor c) { return (c & 0xFF00FF00u) | ((c >> 16) & 0xFFu) | ((c & 0xFFu) << 16); }

/// In batch mode with a valid list: replays it and tells that the plant is drawn.
bool PrehrajDavku(bool aTexturovat, int32_t aHrana) {
    tStavTextury& s = StavTextury();
    if (!s.Davka) return false;
    if (aTexturovat && s.Nahrana < aHrana) s.Seznam2Platny = false;
    if (!s.Seznam2Platny) return false;
    glCallList(kSeznamDavky);
    return true;
}

void ZacniSeznamDavky() {
    tStavTextury& s = StavTextury();
    if (!s.Davka || s.Seznam2Platny) return;
    glNewList(kSeznamDavky, GL_COMPILE_AND_EXECUTE);
    s.KompilujeSeznam = true;
}

void UkonciSeznamDavky() {
    tStavTextury& s = StavTextury();
    if (!s.KompilujeSeznam) return;
    glEndList();
    s.KompilujeSeznam = false;
    s.Seznam2Platny = true;
}

/// The textured, wire or plain colour set-up of a crown or a perennial.
void NastavPovrch(tPlatno& Kde, bool aTexturovat, TAlphaColor aZakladni) {
    if (aTexturovat) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.5f);
        SetGlColourBgra(Kde, 0xFFFFFFFFu);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        glEnable(GL_TEXTURE_2D);
    } else if (Kde.Dratene3D_obrysy) {
        glPushAttrib(GL_POLYGON_BIT);
        glCullFace(GL_FRONT);
    } else {
        SetGlColourBgra(Kde, aZakladni);
    }
}

void UkonciPovrch(tPlatno& Kde, bool aTexturovat) {
    if (aTexturovat) {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glDisable(GL_ALPHA_TEST);
    } else if (Kde.Dratene3D_obrysy) {
        glPopAttrib();
    }
}

}  // namespace

tDetailKoruny DetailKoruny(double p) {
    if (p < 4) return {4, 3, 2};
    if (p < 8) return {8, 3, 3};
    if (p < 16) return {16, 6, 4};
    if (p < 32) return {32, 9, 8};
    if (p < 64) return {32, 12, 15};
    if (p < 128) return {64, 15, 20};
    return {64, 18, 25};
}

void KresliTelesoKoruny(const std::vector<TVector3f>& p, int n) {
    if (p.size() < 4 || n < 1) return;
    const TVector3f nahoru{0, 1, 0}, dolu{0, -1, 0};
    auto vrchol = [](const TVector3f& nn, const TVector3f& v) {
        zaznam_gl::Normal(nn.X, nn.Y, nn.Z);
        zaznam_gl::Vertex(v.X, v.Y, v.Z);
    };
    auto trojuhelnik = [&](const TVector3f& na, const TVector3f& a, const TVector3f& nb, const TVector3f& b,
                           const TVector3f& nc, const TVector3f& c) { vrchol(na, a), vrchol(nb, b), vrchol(nc, c); };
    std::vector<TVector3f> v0, n0, v1, n1;
    Prstenec(p, 1, n, v0, n0);
    zaznam_gl::Begin(GL_TRIANGLES);
    // the top cap as its fan from the top on the axis
    for (size_t j = 0; j + 1 < v0.size(); ++j) trojuhelnik(nahoru, p[0], n0[j], v0[j], n0[j + 1], v0[j + 1]);
    // the sides ring by ring, each a strip of the upper and the lower ring, its odd triangles turned as GL turns them
    for (size_t k = 2; k + 1 < p.size(); ++k) {
        Prstenec(p, k, n, v1, n1);
        for (size_t j = 0; j + 1 < v1.size(); ++j) {
            trojuhelnik(n0[j], v0[j], n1[j], v1[j], n0[j + 1], v0[j + 1]);
            trojuhelnik(n0[j + 1], v0[j + 1], n1[j], v1[j], n1[j + 1], v1[j + 1]);
        }
        std::swap(v0, v1), std::swap(n0, n1);
    }
    // the bottom cap as its fan from the bottom on the axis, the ring the other way round
    for (size_t j = v0.size(); j-- > 1;) trojuhelnik(dolu, p.back(), n0[j], v0[j], n0[j - 1], v0[j - 1]);
    zaznam_gl::End();
}

namespace {

/// The rings of a crown body's profile (its points 1 .. size - 2) with their normals.
struct tPrstenceKoruny {
    std::vector<std::vector<TVector3f>> V, N;
};
tPrstenceKoruny PrstenceKoruny(const std::vector<TVector3f>& p, int n) {
    tPrstenceKoruny r;
    for (size_t k = 1; k + 1 < p.size(); ++k) {
        r.V.emplace_back(), r.N.emplace_back();
        Prstenec(p, k, n, r.V.back(), r.N.back());
    }
    return r;
}

/// The triangles of the crown body (KresliTelesoKoruny, the same corners and
/// turns) between slices j0 and j1 and rows r0 and r1 (row 0 the top cap,
/// row k the side between rings k - 1 and k, the last row the bottom cap),
/// slice by slice from the top to the bottom; aTrojuhelnik gets each one's corners.
template <class F>
void ProjdiSektoryKoruny(const std::vector<TVector3f>& p, const tPrstenceKoruny& r, size_t j0, size_t j1, size_t r0,
                         size_t r1, F&& aTrojuhelnik) {
    const TVector3f nahoru{0, 1, 0}, dolu{0, -1, 0};
    const size_t R = r.V.size();
    for (size_t j = j0; j < j1; ++j) {
        if (r0 == 0) aTrojuhelnik(nahoru, p[0], r.N[0][j], r.V[0][j], r.N[0][j + 1], r.V[0][j + 1]);
        for (size_t k = std::max<size_t>(r0, 1); k < std::min(R, r1); ++k) {
            const auto &v0 = r.V[k - 1], &n0 = r.N[k - 1], &v1 = r.V[k], &n1 = r.N[k];
            aTrojuhelnik(n0[j], v0[j], n1[j], v1[j], n0[j + 1], v0[j + 1]);
            aTrojuhelnik(n0[j + 1], v0[j + 1], n1[j], v1[j], n1[j + 1], v1[j + 1]);
        }
        if (r1 <= R) continue;
        const auto &v0 = r.V[R - 1], &n0 = r.N[R - 1];
        aTrojuhelnik(dolu, p.back(), n0[j + 1], v0[j + 1], n0[j], v0[j]);
    }
}

}  // namespace

const uint32_t* TexturaKoruny() { return StavTextury().Buffer.data(); }

void PrevedBgraNaRgba(const uint32_t* aZdroj, uint32_t* aCil, int32_t n) {
    for (int32_t i = 0; i < n; ++i) aCil[i] = NaRgba(aZdroj[i]);
}

void PripravTexturuKoruny(int32_t S, TAlphaColor aTmava, TAlphaColor aStredni, TAlphaColor aZakladni,
                          TAlphaColor aSvetla, int32_t aPodil, int32_t aPlnost, bool aKvety, uint8_t aTridaKvetu,
                          TAlphaColor aBarvaKvetu, bool aPlody, uint8_t aTridaPlodu, TAlphaColor aBarvaPlodu) {
    static constexpr double kKvety[] = {0.17, 0.303, 0.537}, kPlody[] = {0.11, 0.15, 0.223};
    double u = aKvety && aTridaKvetu >= 1 && aTridaKvetu <= 3 && aBarvaKvetu != 0 ? kKvety[aTridaKvetu - 1] : 0;
    double v = 1 - u;
    double w = 0;
    if (aPlody && aTridaPlodu >= 1 && aTridaPlodu <= 3 && aBarvaPlodu != 0) {
        w = kPlody[aTridaPlodu - 1];
        v *= 1 - w;
        u *= 1 - w;
    }
    auto zaokrouhli = [](double x) { return int(std::nearbyint(x)); };  // halves to even
    const int c = std::max(0, zaokrouhli(v * 255 * (0.0784313725490196 - aPodil / 512.0)));
    const int L = zaokrouhli(255 - (100 - aPlnost) / 3.0 * v);
    const double r = (L - c) * v;
    const int A = zaokrouhli(0.1 * r), B = zaokrouhli(0.9 * r), C = zaokrouhli(c + r);
    const int D = v == 1 ? C : C + zaokrouhli((L - C) * u / (u + w));
    std::array<uint32_t, 256> tabulka{};
    for (int i = 0; i < 256; ++i) {
        TAlphaColor b = 0;
        if (i < c)
            b = aTmava;
        else if (i < c + A)
            b = aStredni;
        else if (i < c + B)
            b = aZakladni;
        else if (i < C)
            b = aSvetla;
        else if (i < D)
            b = aBarvaKvetu;
        else if (i < L)
            b = aBarvaPlodu;
        tabulka[size_t(i)] = b ? NaRgba(b) : 0;
    }
    const int32_t n = std::clamp(S, 0, 128);
    uint32_t* buf = StavTextury().Buffer.data();
    for (int32_t i = 0; i < n * n / 2; ++i) {
        const uint32_t R = uint32_t(RandomInt(65536));
        buf[2 * i] = tabulka[R % 256];
        buf[2 * i + 1] = tabulka[R / 256];
    }
}

namespace {

/// The crowns' object-linear texture coordinates.
void NastavSouradniceTexturyKoruny() {
    static const GLfloat kS[] = {4132.15673828125f, 179.94529724121094f, 12.657859802246094f, 650.0f};
    static const GLfloat kT[] = {10.365400314331055f, 1791.6451416015625f, 3137.87890625f, 107.80000305175781f};
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGenfv(GL_S, GL_OBJECT_PLANE, kS);
    glTexGenfv(GL_T, GL_OBJECT_PLANE, kT);
}

}  // namespace

void ZapniTexturovaniKorun() {
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.5f);
    NastavSouradniceTexturyKoruny();
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glEnable(GL_TEXTURE_2D);
}

namespace {

/// What makes a crown texture: its arguments and the generator's state.
struct tArgumentyTextury {
    int32_t S;
    TAlphaColor Tmava, Stredni, Zakladni, Svetla;
    int32_t Podil, Plnost;
    bool Kvety;
    uint8_t TridaKvetu;
    TAlphaColor BarvaKvetu;
    bool Plody;
    uint8_t TridaPlodu;
    TAlphaColor BarvaPlodu;

    void Priprav() const {
        PripravTexturuKoruny(S, Tmava, Stredni, Zakladni, Svetla, Podil, Plnost, Kvety, TridaKvetu, BarvaKvetu, Plody,
                             TridaPlodu, BarvaPlodu);
    }
    /// The key of the texture in the context: its bytes, no allocation (every crown asks).
    struct tKlic {
        const void* Kontext = nullptr;
        std::array<char, 48> Bajty{};
        bool operator==(const tKlic&) const = default;
    };
    struct tHashKlice {
        size_t operator()(const tKlic& k) const {
            uint64_t h = 1469598103934665603ull ^ uint64_t(reinterpret_cast<uintptr_t>(k.Kontext));
            for (const char c : k.Bajty) h = (h ^ uint8_t(c)) * 1099511628211ull;
            return size_t(h);
        }
    };
    tKlic Klic(const void* aKontext) const {
        tKlic k;
        k.Kontext = aKontext;
        size_t n = 0;
        auto pridej = [&k, &n](auto v) {
            static_assert(std::is_trivially_copyable_v<decltype(v)>);
            std::memcpy(k.Bajty.data() + n, &v, sizeof v);
            n += sizeof v;
        };
        pridej(RandomSeed()), pridej(S), pridej(Tmava), pridej(Stredni), pridej(Zakladni), pridej(Svetla);
        pridej(Podil), pridej(Plnost), pridej(Kvety), pridej(TridaKvetu), pridej(BarvaKvetu), pridej(Plody);
        pridej(TridaPlodu), pridej(BarvaPlodu);
        return k;
    }
};

/// A crown body drawn as up to kNejviceSkupin lists, each of neighbouring
/// slices in one of kPasuKoruny bands of rows from the top down, so that a
/// group whose faces all turn away from the eye is not sent (the culling of
/// back faces would drop all its triangles), nor one hidden wholly behind
/// the nearer crowns: for each group its slices and rows, the box of its
/// vertices and the planes of its triangles, each plane as the four minors
/// of the corners (x, y, z, 1) whose sum with those of a clip matrix is the
/// triangle's doubled area on the screen times its corners' w.
constexpr size_t kNejviceVyseci = 6, kPasuKoruny = 5, kNejviceSkupin = kNejviceVyseci * kPasuKoruny;
struct tSkupinaKoruny {
    size_t J0 = 0, J1 = 0, R0 = 0, R1 = 0;
    std::array<float, 3> Od{}, Do{};  ///< the box of its vertices
};
struct tSektoryKoruny {
    std::vector<tSkupinaKoruny> Skupiny;
    std::vector<std::vector<std::array<float, 4>>> Roviny;
    /// The box of all the groups: a crown hidden whole is left out at once.
    std::array<float, 3> Od{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::max()};
    std::array<float, 3> Do{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::lowest()};
};

/// Crown textures and geometry kept per GL context from frame to frame:
/// a crown of the same speckle (its arguments and the generator's state
/// before it) or of the same outline is made once and then only bound or
/// called. Uploading a texture per plant and frame made the driver finish
/// the frame's work before each upload.
struct tUlozenaTextura {
    GLuint Jmeno = 0;
    uint32_t SeminkoPo = 0;  ///< the generator's state after the speckle was drawn
    int32_t Bajtu = 0;
};
struct tUlozeneKoruny {
    std::unordered_map<tArgumentyTextury::tKlic, tUlozenaTextura, tArgumentyTextury::tHashKlice> Textury;
    std::map<std::pair<const void*, QByteArray>, GLuint> Seznamy;
    /// The shadow outlines of crown bodies by the body and the sun's rays
    /// (empty for a body without one, drawn whole) and the trunks' sides by
    /// their keys: plain vertices, the same in every context.
    std::map<QByteArray, tSitStinu> ObrysyStinu;
    /// The slice groups of crown bodies by the bodies' keys: plain planes,
    /// the same in every context (their buffers are kept per context below).
    std::map<QByteArray, tSektoryKoruny> Sektory;
    /// A crown body's slice groups in a context by the body's key: all its
    /// triangles in one buffer, group after group, each group a run of it
    /// with its own vertices, so that neighbouring groups a crown sends go
    /// in one draw.
    struct tBufferSkupin {
        tBufferTrojuhelniku Buffer;
        std::array<tBufferTrojuhelniku::tBeh, kNejviceSkupin> Behy{};
        /// the normal of each group's last vertex: GL's current normal after the group
        std::array<TVector3f, kNejviceSkupin> Normala{};
    };
    std::map<std::pair<const void*, QByteArray>, tBufferSkupin> BufferySkupin;
    /// What a context holds of the above: each context has its own budget,
    /// so that two 3D windows drawn in turn do not evict each other's bodies
    /// on every frame.
    struct tDrzeno {
        size_t Seznamu = 0, Bufferu = 0;
        int64_t BajtuTextur = 0;
    };
    std::unordered_map<const void*, tDrzeno> Drzeno;
    /// Lists and buffers of bodies made, from the start.
    size_t Udelano = 0;
};
tUlozeneKoruny& UlozeneKoruny() {
    // kept to the very end: a context may go after the program's statics
    static auto* u = new tUlozeneKoruny;
    return *u;
}

/// At most this many bytes of crown textures are kept per context; beyond
/// it the current context's go and are made again as they are drawn.
constexpr int64_t kNejvicBajtuTextur = 96 << 20;
/// At most this many crown, trunk and perennial lists are kept per context
/// (a crown body takes up to kNejviceSkupin); beyond it the current
/// context's go and are made again as they are drawn.
constexpr size_t kNejviceSeznamuTeles = 40960;

void ZapomenKontextKorun(const void* ctx) {
    tUlozeneKoruny& u = UlozeneKoruny();
    std::erase_if(u.Textury, [ctx](const auto& p) { return p.first.Kontext == ctx; });
    std::erase_if(u.Seznamy, [ctx](const auto& p) { return p.first.first == ctx; });
    std::erase_if(u.BufferySkupin, [ctx](const auto& p) { return p.first.first == ctx; });
    u.Drzeno.erase(ctx);
}

/// The context watched last (asking a context for its mark is slow, and every crown asks).
const QOpenGLContext* gSledovanyNaposled = nullptr;

/// The current context, watched so that its textures and lists are
/// forgotten with it; nullptr without one.
QOpenGLContext* SledovanyKontext() {
    QOpenGLContext* ctx = QOpenGLContext::currentContext();
    if (!ctx || ctx == gSledovanyNaposled) return ctx;
    if (ctx->property("florvane_koruny").isNull()) {
        ctx->setProperty("florvane_koruny", true);
        QObject::connect(ctx, &QOpenGLContext::aboutToBeDestroyed, [ctx] {
            if (gSledovanyNaposled == ctx) gSledovanyNaposled = nullptr;
            ZapomenKontextKorun(ctx);
        });
    }
    gSledovanyNaposled = ctx;
    return ctx;
}

void NakresliOdlozenaTelesa();

/// The crown texture of the arguments, made on first use in this context,
/// bound when aSvazat (else the binding stays as it was); the generator ends
/// in the state the speckle leaves it in. 0 without a context.
GLuint PouzijUlozenouTexturu(tPlatno& Kde, const tArgumentyTextury& a, bool aSvazat = true) {
    QOpenGLContext* ctx = SledovanyKontext();
    if (!ctx) return 0;
    tUlozeneKoruny& u = UlozeneKoruny();
    int64_t& bajtu = u.Drzeno[ctx].BajtuTextur;
    tArgumentyTextury::tKlic klic = a.Klic(ctx);
    auto it = u.Textury.find(klic);
    if (it != u.Textury.end() && glIsTexture(it->second.Jmeno)) {
        if (aSvazat) {
            glBindTexture(GL_TEXTURE_2D, it->second.Jmeno);
            NastavSouradniceTexturyKoruny();
        }
        SetRandomSeed(it->second.SeminkoPo);
        return it->second.Jmeno;
    }
    GLint predtim = 0;
    if (!aSvazat) glGetIntegerv(GL_TEXTURE_BINDING_2D, &predtim);
    if (it != u.Textury.end()) {
        bajtu -= it->second.Bajtu;
        u.Textury.erase(it);
    }
    const int32_t n = std::clamp(a.S, 1, 128);
    if (bajtu + 4 * n * n > kNejvicBajtuTextur) {
        NakresliOdlozenaTelesa();  // waiting crowns still name the textures that go now
        for (auto i = u.Textury.begin(); i != u.Textury.end();) {
            if (i->first.Kontext != ctx) {
                ++i;
                continue;
            }
            glDeleteTextures(1, &i->second.Jmeno);
            bajtu -= i->second.Bajtu;
            i = u.Textury.erase(i);
        }
    }
    tUlozenaTextura t;
    glGenTextures(1, &t.Jmeno);
    glBindTexture(GL_TEXTURE_2D, t.Jmeno);
    a.Priprav();
    NahrajTexturuKoruny(Kde, a.S);
    t.SeminkoPo = RandomSeed();
    t.Bajtu = 4 * n * n;
    bajtu += t.Bajtu;
    u.Textury.emplace(klic, t);
    if (!aSvazat) glBindTexture(GL_TEXTURE_2D, GLuint(predtim));
    return t.Jmeno;
}

/// Calls the display list of the geometry with the key, compiled from
/// aKresli on first use in this context; without a context, or while a
/// batch's list is being compiled (lists do not nest), draws it directly.
template <class F>
void KresliUlozeneTeleso(const QByteArray& aKlic, F&& aKresli);

/// The display list of the geometry with the key, compiled from aKresli on
/// first use in this context; 0 without a context or while a batch's list
/// is being compiled (lists do not nest).
template <class F>
GLuint SeznamTelesa(const QByteArray& aKlic, F&& aKresli) {
    QOpenGLContext* ctx = StavTextury().KompilujeSeznam ? nullptr : SledovanyKontext();
    if (!ctx) return 0;
    tUlozeneKoruny& u = UlozeneKoruny();
    auto klic = std::make_pair(static_cast<const void*>(ctx), aKlic);
    auto it = u.Seznamy.find(klic);
    if (it == u.Seznamy.end() || !glIsList(it->second)) {
        size_t& seznamu = u.Drzeno[ctx].Seznamu;
        if (it == u.Seznamy.end() && seznamu >= kNejviceSeznamuTeles) {
            NakresliOdlozenaTelesa();  // waiting bodies still call the lists that go now
            std::erase_if(u.Seznamy, [ctx](const auto& p) {
                if (p.first.first != ctx) return false;
                glDeleteLists(p.second, 1);
                return true;
            });
            seznamu = 0;
        }
        GLuint seznam = glGenLists(1);
        glNewList(seznam, GL_COMPILE);
        aKresli();
        glEndList();
        ++u.Udelano;
        if (it == u.Seznamy.end()) {
            it = u.Seznamy.emplace(std::move(klic), seznam).first;
            ++seznamu;
        } else {
            it->second = seznam;
        }
    }
    return it->second;
}

template <class F>
void KresliUlozeneTeleso(const QByteArray& aKlic, F&& aKresli) {
    if (const GLuint seznam = SeznamTelesa(aKlic, aKresli))
        glCallList(seznam);
    else
        aKresli();
}

/// The key bytes of plain values.
template <class... T>
QByteArray KlicZ(const T&... v) {
    QByteArray k;
    (k.append(reinterpret_cast<const char*>(&v), sizeof v), ...);
    return k;
}

/// A crown or trunk waiting for the end of the pass: where it stands (the
/// modelview matrix), its colour as it goes to GL and its display list; a
/// speckled crown also its texture and the texture matrix.
struct tOdlozeneTeleso {
    std::array<GLfloat, 16> Matice;
    std::array<GLfloat, 16> MaticeTextury;
    std::array<GLubyte, 4> Barva;
    GLuint Seznam = 0, Textura = 0;
    const tSitStinu* Sit = nullptr;  ///< in the shadow mask: the mesh instead of a list
    /// A crown by its slice groups instead of one list: their buffer.
    const tSektoryKoruny* Sektory = nullptr;
    const tUlozeneKoruny::tBufferSkupin* Skupiny = nullptr;
    /// A trunk: the box of its vertices, so that one hidden behind the
    /// nearer bodies need not be sent.
    bool MaKvadr = false;
    std::array<float, 3> Od{}, Do{};
};
/// The switches and lighting the first waiting body met, set again for all.
constexpr std::array<GLenum, 10> kSpinaceTeles = {GL_LIGHTING,   GL_CULL_FACE,    GL_BLEND,      GL_NORMALIZE,
                                                  GL_FOG,        GL_COLOR_MATERIAL, GL_DEPTH_TEST, GL_STENCIL_TEST,
                                                  GL_CLIP_PLANE0, GL_CLIP_PLANE1};
struct tStavTeles {
    std::array<GLboolean, kSpinaceTeles.size()> Zapnuto{};
    GLint ProstrediTextury = GL_MODULATE;
    std::array<std::array<GLfloat, 4>, 4> Material{};  ///< front and back specular and emission
    std::array<GLfloat, 2> Lesk{};
};
/// A tree's snapshot picture waiting for the end of the pass: its key and
/// picture (bound through the texture cache when drawn), where it stands
/// and the corners of its quad.
struct tOdlozenyObrazek {
    std::array<GLfloat, 16> Matice;
    QByteArray Klic;
    QImage Obrazek;
    tPlatno* Kde = nullptr;
    double Sirka = 0, Dole = 0, Nahore = 0;
};
struct tOdkladaniTeles {
    int Hloubka = 0;
    const QOpenGLContext* Kontext = nullptr;  ///< whose lists and textures wait
    std::vector<tOdlozeneTeleso> Koruny, Kmeny;
    std::vector<tOdlozeneTeleso> Obrysy, PlasteKmenu;  ///< in the shadow mask
    std::vector<tOdlozenyObrazek> Obrazky;

    tStavTeles Stav;

    bool Prazdne() const {
        return Koruny.empty() && Kmeny.empty() && Obrysy.empty() && PlasteKmenu.empty() && Obrazky.empty();
    }
    void Vyprazdni() { Koruny.clear(), Kmeny.clear(), Obrysy.clear(), PlasteKmenu.clear(), Obrazky.clear(); }
};
tOdkladaniTeles& OdkladaniTeles() {
    static tOdkladaniTeles o;
    return o;
}

/// Reading the depths back waits for the picture so far: worth it from this many speckled crowns.
constexpr size_t kNejmeneKorunKCteni = 64;
size_t gVynechanychSkupin = 0, gVynechanychKmenu = 0, gVynechanychRohu = 0;

void ZachytStavTeles(tStavTeles& s) {
    for (size_t i = 0; i < kSpinaceTeles.size(); ++i) s.Zapnuto[i] = glIsEnabled(kSpinaceTeles[i]);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &s.ProstrediTextury);
    for (int i = 0; i < 2; ++i) {
        const GLenum strana = i == 0 ? GL_FRONT : GL_BACK;
        glGetMaterialfv(strana, GL_SPECULAR, s.Material[size_t(2 * i)].data());
        glGetMaterialfv(strana, GL_EMISSION, s.Material[size_t(2 * i + 1)].data());
        glGetMaterialfv(strana, GL_SHININESS, &s.Lesk[size_t(i)]);
    }
}

void NastavStavTeles(const tStavTeles& s) {
    for (size_t i = 0; i < kSpinaceTeles.size(); ++i)
        s.Zapnuto[i] ? glEnable(kSpinaceTeles[i]) : glDisable(kSpinaceTeles[i]);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, s.ProstrediTextury);
    for (int i = 0; i < 2; ++i) {
        const GLenum strana = i == 0 ? GL_FRONT : GL_BACK;
        glMaterialfv(strana, GL_SPECULAR, s.Material[size_t(2 * i)].data());
        glMaterialfv(strana, GL_EMISSION, s.Material[size_t(2 * i + 1)].data());
        glMaterialf(strana, GL_SHININESS, s.Lesk[size_t(i)]);
    }
}

/// Bodies wait for the end of the pass now (not in a batch, whose list holds
/// the whole plant, nor without a context).
bool OdkladajiSeTelesa() {
    const tStavTextury& s = StavTextury();
    const tOdkladaniTeles& o = OdkladaniTeles();
    const QOpenGLContext* ctx = QOpenGLContext::currentContext();
    return o.Hloubka > 0 && !s.Davka && !s.KompilujeSeznam && ctx && (o.Prazdne() || ctx == o.Kontext);
}

/// The first body or picture to wait gives the state all are drawn in.
void ZacniOdkladat() {
    tOdkladaniTeles& o = OdkladaniTeles();
    if (o.Prazdne()) {
        ZachytStavTeles(o.Stav);
        o.Kontext = QOpenGLContext::currentContext();
    }
}

/// Keeps the body's list in aKam with the current matrices and the colour.
void OdlozTeleso(std::vector<tOdlozeneTeleso>& aKam, const tPlatno& Kde, TAlphaColor aBarva, GLuint aSeznam,
                 GLuint aTextura) {
    ZacniOdkladat();
    tOdlozeneTeleso t{};
    glGetFloatv(GL_MODELVIEW_MATRIX, t.Matice.data());
    if (aTextura) glGetFloatv(GL_TEXTURE_MATRIX, t.MaticeTextury.data());
    const TAlphaColor c = GlColourThroughTransform(Kde, aBarva);
    t.Barva = {GLubyte(c >> 16), GLubyte(c >> 8), GLubyte(c), GLubyte(c >> 24)};
    t.Seznam = aSeznam, t.Textura = aTextura;
    aKam.push_back(t);
}

QByteArray KlicKmene(double r, double delka, int n) { return KlicZ('c', r, delka, n); }

void KresliValecKmene(double r, double delka, int n) {
    const std::unique_ptr<GLUquadric, decltype(&gluDeleteQuadric)> q(gluNewQuadric(), gluDeleteQuadric);
    gluQuadricNormals(q.get(), GLU_SMOOTH);
    glPushMatrix();
    glRotated(-90, 1, 0, 0);  // the quadric's cylinder runs along +z
    gluCylinder(q.get(), r, r, delka, n, 1);
    glPopMatrix();
}

void KresliKmen(double r, double delka, int n) {
    KresliUlozeneTeleso(KlicKmene(r, delka, n), [&] { KresliValecKmene(r, delka, n); });
}

/// At most this many shadow meshes are kept; beyond it (the sun has moved
/// many times) they go and are made again as they are drawn.
constexpr size_t kNejvicSitiStinu = 4096;

/// The value kept in aMapa under the key, made by aUdelej on first use; at
/// aNejvic values all go (after the waiting bodies, which point into them).
template <class T, class F>
const T& UlozenaHodnota(std::map<QByteArray, T>& aMapa, size_t aNejvic, QByteArray aKlic, F&& aUdelej) {
    auto it = aMapa.find(aKlic);
    if (it != aMapa.end()) return it->second;
    if (aMapa.size() >= aNejvic) {
        NakresliOdlozenaTelesa();
        aMapa.clear();
    }
    return aMapa.emplace(std::move(aKlic), aUdelej()).first->second;
}

/// The kept shadow mesh of the key, made by aUdelej on first use.
template <class F>
const tSitStinu& SitStinu(QByteArray aKlic, F&& aUdelej) {
    return UlozenaHodnota(UlozeneKoruny().ObrysyStinu, kNejvicSitiStinu, std::move(aKlic), aUdelej);
}

/// The shadow outline of the crown body (its key, profile and slices) along
/// the rays the current modelview flattens the scene along; nullptr when the
/// body has none (it is not convex, or the matrix does not flatten): then
/// the body itself is drawn. The outline is made of the body's own
/// vertices, so it lands on the pixels the body would.
const tSitStinu* ObrysStinu(const QByteArray& aKlic, const std::vector<TVector3f>& p, int n) {
    GLdouble m[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    TVector3d smer;
    if (!SmerZplosteni(m, smer)) return nullptr;
    // the rays to about 1e-5 (the view's own rounding is far below)
    QByteArray klic = aKlic;
    for (const double c : {smer.X, smer.Y, smer.Z}) {
        const auto q = int32_t(std::lround(c * 1e5));
        klic.append(reinterpret_cast<const char*>(&q), sizeof q);
    }
    const tSitStinu& s = SitStinu(std::move(klic), [&] { return VejirObrysu(ObrysStinuKoruny(p, n, smer)); });
    return s.Prazdna() ? nullptr : &s;
}

/// The four 3 x 3 minors of the 3 x 4 rows r0, r1, r2 (4 values each), the
/// column i left out in the i-th.
std::array<double, 4> Minory(const std::array<double, 4>& r0, const std::array<double, 4>& r1,
                             const std::array<double, 4>& r2) {
    std::array<double, 4> m;
    for (size_t i = 0; i < 4; ++i) {
        std::array<size_t, 3> c;
        for (size_t j = 0, k = 0; j < 4; ++j)
            if (j != i) c[k++] = j;
        m[i] = r0[c[0]] * (r1[c[1]] * r2[c[2]] - r1[c[2]] * r2[c[1]]) -
               r0[c[1]] * (r1[c[0]] * r2[c[2]] - r1[c[2]] * r2[c[0]]) +
               r0[c[2]] * (r1[c[0]] * r2[c[1]] - r1[c[1]] * r2[c[0]]);
    }
    return m;
}

/// The kept slice groups of the crown body (its key, profile and slices).
const tSektoryKoruny& SektoryKoruny(const QByteArray& aKlic, const std::vector<TVector3f>& p, int n) {
    return UlozenaHodnota(UlozeneKoruny().Sektory, kNejviceSeznamuTeles, aKlic, [&] {
        tSektoryKoruny s;
        const auto N = size_t(n);
        const size_t naSkupinu = (N + kNejviceVyseci - 1) / kNejviceVyseci;
        const tPrstenceKoruny r = PrstenceKoruny(p, n);
        const size_t radku = r.V.size() + 1, naPas = (radku + kPasuKoruny - 1) / kPasuKoruny;
        for (size_t j0 = 0; j0 < N; j0 += naSkupinu)
            for (size_t r0 = 0; r0 < radku; r0 += naPas) {
                tSkupinaKoruny g{j0, std::min(N, j0 + naSkupinu), r0, std::min(radku, r0 + naPas)};
                g.Od.fill(std::numeric_limits<float>::max());
                g.Do.fill(std::numeric_limits<float>::lowest());
                auto& roviny = s.Roviny.emplace_back();
                // a plane: the minors of the corners (x, y, z, 1)
                ProjdiSektoryKoruny(p, r, g.J0, g.J1, g.R0, g.R1,
                                    [&](const TVector3f&, const TVector3f& a, const TVector3f&, const TVector3f& b,
                                        const TVector3f&, const TVector3f& c) {
                                        const std::array<double, 4> m =
                                            Minory({a.X, a.Y, a.Z, 1}, {b.X, b.Y, b.Z, 1}, {c.X, c.Y, c.Z, 1});
                                        roviny.push_back({float(m[0]), float(m[1]), float(m[2]), float(m[3])});
                                        for (const TVector3f& v : {a, b, c}) {
                                            const std::array<float, 3> x{v.X, v.Y, v.Z};
                                            for (size_t i = 0; i < 3; ++i)
                                                g.Od[i] = std::min(g.Od[i], x[i]), g.Do[i] = std::max(g.Do[i], x[i]);
                                        }
                                    });
                for (size_t i = 0; i < 3; ++i) s.Od[i] = std::min(s.Od[i], g.Od[i]), s.Do[i] = std::max(s.Do[i], g.Do[i]);
                s.Skupiny.push_back(g);
            }
        return s;
    });
}

/// At most this many crown bodies' group buffers are kept (as many bodies as
/// the kept lists would hold in groups); beyond it the current context's go
/// and are made again as they are drawn.
constexpr size_t kNejviceBufferuSkupin = kNejviceSeznamuTeles / kNejviceSkupin;

/// The buffer of the crown body's slice groups in this context into
/// aBuffer; nullptr when it cannot be made now (the body is then drawn whole).
const tSektoryKoruny* BufferSkupin(const QByteArray& aKlic, const std::vector<TVector3f>& p, int n,
                                   const tUlozeneKoruny::tBufferSkupin*& aBuffer) {
    if (p.size() < 4 || n < 1) return nullptr;
    const tSektoryKoruny& s = SektoryKoruny(aKlic, p, n);
    tUlozeneKoruny& u = UlozeneKoruny();
    const QOpenGLContext* ctx = StavTextury().KompilujeSeznam ? nullptr : SledovanyKontext();
    if (!ctx) return nullptr;
    const auto klic = std::make_pair(static_cast<const void*>(ctx), aKlic);
    auto it = u.BufferySkupin.find(klic);
    if (it != u.BufferySkupin.end() && it->second.Buffer.Platny()) {
        aBuffer = &it->second;
        return &s;
    }
    size_t& bufferu = u.Drzeno[ctx].Bufferu;
    if (it == u.BufferySkupin.end()) {
        if (bufferu >= kNejviceBufferuSkupin) {
            NakresliOdlozenaTelesa();  // waiting crowns still draw from the buffers that go now
            for (auto i = u.BufferySkupin.begin(); i != u.BufferySkupin.end();) {
                if (i->first.first != ctx) {
                    ++i;
                    continue;
                }
                i->second.Buffer.Uvolni();
                i = u.BufferySkupin.erase(i);
            }
            bufferu = 0;
        }
        it = u.BufferySkupin.emplace(klic, tUlozeneKoruny::tBufferSkupin{}).first;
        ++bufferu;
    }
    tUlozeneKoruny::tBufferSkupin& b = it->second;
    const tPrstenceKoruny r = PrstenceKoruny(p, n);
    std::vector<tBufferTrojuhelniku::tVrchol> v;
    std::vector<uint32_t> indexy;
    // a group's corners of the same bits are one vertex of it
    std::map<std::array<uint32_t, 6>, uint32_t> vSkupine;
    for (size_t g = 0; g < s.Skupiny.size(); ++g) {
        const tSkupinaKoruny& sk = s.Skupiny[g];
        tBufferTrojuhelniku::tBeh& beh = b.Behy[g];
        beh.Prvni = uint32_t(indexy.size());
        beh.MinVrchol = uint32_t(v.size());
        vSkupine.clear();
        ProjdiSektoryKoruny(p, r, sk.J0, sk.J1, sk.R0, sk.R1,
                            [&](const TVector3f& na, const TVector3f& a, const TVector3f& nb, const TVector3f& b,
                                const TVector3f& nc, const TVector3f& c) {
                                for (const auto& [nn, x] : {std::pair{na, a}, {nb, b}, {nc, c}}) {
                                    const tBufferTrojuhelniku::tVrchol vrchol{nn.X, nn.Y, nn.Z, x.X, x.Y, x.Z};
                                    std::array<uint32_t, 6> bity;
                                    std::memcpy(bity.data(), vrchol.data(), sizeof bity);
                                    const auto [it, novy] = vSkupine.try_emplace(bity, uint32_t(v.size()));
                                    if (novy) v.push_back(vrchol);
                                    indexy.push_back(it->second);
                                }
                            });
        beh.Pocet = uint32_t(indexy.size()) - beh.Prvni;
        beh.MaxVrchol = beh.Pocet > 0 ? uint32_t(v.size()) - 1 : beh.MinVrchol;
        if (beh.Pocet > 0) {
            const tBufferTrojuhelniku::tVrchol& k = v[indexy.back()];
            b.Normala[g] = {k[0], k[1], k[2]};
        }
    }
    ++u.Udelano;
    if (!b.Buffer.Nahraj(v, indexy)) {
        u.BufferySkupin.erase(it);
        --bufferu;
        return nullptr;
    }
    aBuffer = &b;
    return &s;
}

/// The minors of the rows x, y and w of the clip matrix (projection times
/// the body's modelview): with a triangle's plane minors their sum is its
/// doubled area on the screen times its corners' w (Cauchy-Binet).
std::array<double, 4> MinoryOka(const GLdouble* aProjekce, const GLfloat* aMatice) {
    std::array<std::array<double, 4>, 3> a{};
    constexpr std::array<size_t, 3> kRadky{0, 1, 3};
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 4; ++c) {
            double v = 0;
            for (size_t k = 0; k < 4; ++k) v += aProjekce[kRadky[r] + 4 * k] * double(aMatice[k + 4 * c]);
            a[r][c] = v;
        }
    return Minory(a[0], a[1], a[2]);
}

/// The clip matrix of the projection and a body's modelview (both by columns).
std::array<double, 16> MaticeKlipu(const GLdouble* aProjekce, const GLfloat* aMatice) {
    std::array<double, 16> k{};
    for (size_t c = 0; c < 4; ++c)
        for (size_t r = 0; r < 4; ++r)
            for (size_t i = 0; i < 4; ++i) k[r + 4 * c] += aProjekce[r + 4 * i] * double(aMatice[i + 4 * c]);
    return k;
}

/// Whether a triangle of the group may turn to the eye (one clearly turned
/// away on the screen is culled anyway; a triangle of no area draws nothing).
bool SkupinaKOku(const std::vector<std::array<float, 4>>& aRoviny, const std::array<double, 4>& e) {
    for (const std::array<float, 4>& m : aRoviny) {
        double plocha = 0, velikost = 0;
        for (size_t i = 0; i < 4; ++i) {
            const double c = e[i] * double(m[i]);
            plocha += c, velikost += std::abs(c);
        }
        if (velikost > 0 && plocha >= -0.01 * velikost) return true;
    }
    return false;
}

/// The window coordinates of the current projection and viewport, and
/// whether they tell the pixels a fill sets: polygons filled, one sample a
/// pixel, no smoothing.
struct tPromitaniNaOkno {
    std::array<double, 16> P{};
    tOknoPixelu Okno;
    bool Plati = false;

    tPromitaniNaOkno() {
        GLint rezim[2] = {0, 0}, vzorky = 0;
        glGetIntegerv(GL_POLYGON_MODE, rezim);
        glGetIntegerv(GL_SAMPLE_BUFFERS, &vzorky);
        GLint vp[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, vp);
        glGetDoublev(GL_PROJECTION_MATRIX, P.data());
        Okno = {vp[0], vp[1], vp[2], vp[3]};
        Plati = rezim[0] == GL_FILL && rezim[1] == GL_FILL && vzorky == 0 && !glIsEnabled(GL_POLYGON_SMOOTH) &&
                vp[2] > 0 && vp[3] > 0;
    }
    /// The window point of an eye point; false when it is not well in front of
    /// the eye, or so far off the viewport that the rounding of its window
    /// coordinates, the driver's in float, may come near a pixel's margin.
    bool Okenni(const std::array<GLfloat, 4>& e, std::array<double, 2>& aBod) const {
        constexpr double kNejdalOdOkna = 32768;
        double c[4];
        for (size_t r = 0; r < 4; ++r) c[r] = P[r] * e[0] + P[4 + r] * e[1] + P[8 + r] * e[2] + P[12 + r] * e[3];
        if (!(c[3] > 1e-9)) return false;
        aBod = {Okno.X + (c[0] / c[3] + 1) * 0.5 * Okno.Sirka, Okno.Y + (c[1] / c[3] + 1) * 0.5 * Okno.Vyska};
        return std::abs(aBod[0] - Okno.X) <= kNejdalOdOkna && std::abs(aBod[1] - Okno.Y) <= kNejdalOdOkna;
    }
};

/// The waiting meshes of the shadow mask in one draw: each taken through its
/// own modelview here (the flattening is the same for all). The crowns'
/// outlines (aObrysy) go as fans of the corners the viewport's pixels need.
void NakresliSiteStinu(const std::vector<tOdlozeneTeleso>& aTelesa, bool aObrysy) {
    if (aTelesa.empty()) return;
    // kept from frame to frame: a frame's shadows are some megabytes, which
    // would otherwise be faulted in page by page each time
    static std::vector<std::array<GLfloat, 4>> v;
    static std::vector<GLuint> trojuhelniky;
    static std::vector<std::array<double, 2>> okenni;
    static std::vector<uint32_t> rohy;
    size_t bodu = 0, rohu = 0;
    for (const tOdlozeneTeleso& t : aTelesa) bodu += t.Sit->Body.size(), rohu += t.Sit->Trojuhelniky.size();
    v.clear(), trojuhelniky.clear();
    v.reserve(bodu), trojuhelniky.reserve(rohu);
    const std::optional<tPromitaniNaOkno> promitani =
        aObrysy ? std::optional<tPromitaniNaOkno>(std::in_place) : std::nullopt;
    for (const tOdlozeneTeleso& t : aTelesa) {
        const GLfloat* m = t.Matice.data();
        const auto prvni = GLuint(v.size());
        for (const TVector3f& b : t.Sit->Body) {
            std::array<GLfloat, 4> x;
            for (size_t r = 0; r < 4; ++r)
                x[r] = GLfloat(double(m[r]) * b.X + double(m[4 + r]) * b.Y + double(m[8 + r]) * b.Z + m[12 + r]);
            v.push_back(x);
        }
        bool vybrano = promitani && promitani->Plati;
        if (vybrano) {
            okenni.resize(t.Sit->Body.size());
            for (size_t i = 0; i < okenni.size() && vybrano; ++i) vybrano = promitani->Okenni(v[prvni + i], okenni[i]);
        }
        if (vybrano) {
            RohyNaPixelech(okenni, promitani->Okno, rohy);
            gVynechanychRohu += okenni.size() - rohy.size();
            for (size_t i = 1; i + 1 < rohy.size(); ++i)
                trojuhelniky.insert(trojuhelniky.end(), {prvni + rohy[0], prvni + rohy[i], prvni + rohy[i + 1]});
        } else
            for (const uint32_t i : t.Sit->Trojuhelniky) trojuhelniky.push_back(prvni + i);
    }
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glLoadIdentity();
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(4, GL_FLOAT, 0, v.data());
    // the range given: the driver need not look through the indices for it
    if (!v.empty() && !trojuhelniky.empty())
        glDrawRangeElements(GL_TRIANGLES, 0, GLuint(v.size() - 1), GLsizei(trojuhelniky.size()), GL_UNSIGNED_INT,
                            trojuhelniky.data());
    glPopClientAttrib();
}

/// Keeps the trunk for the end of the pass when bodies wait now.
bool OdlozKmen(const tPlatno& Kde, TAlphaColor aKura, double r, double delka, int n) {
    if (!OdkladajiSeTelesa()) return false;
    if (Kde.Co.Contains(tZobrazitCast::zcStin)) {
        const tSitStinu& plast = SitStinu(KlicKmene(r, delka, n), [&] { return PlastKmene(r, delka, n); });
        OdlozTeleso(OdkladaniTeles().PlasteKmenu, Kde, aKura, 0, 0);
        OdkladaniTeles().PlasteKmenu.back().Sit = &plast;
        return true;
    }
    const GLuint seznam = SeznamTelesa(KlicKmene(r, delka, n), [&] { KresliValecKmene(r, delka, n); });
    if (!seznam) return false;
    OdlozTeleso(OdkladaniTeles().Kmeny, Kde, aKura, seznam, 0);
    // the cylinder's box, a little larger than the radius its vertices are rounded to
    tOdlozeneTeleso& t = OdkladaniTeles().Kmeny.back();
    const auto okraj = float(std::abs(r) * (1 + 1e-5) + 1e-6);
    t.MaKvadr = true;
    const auto dole = float(std::min(delka, 0.0) - std::abs(delka) * 1e-5 - 1e-6);
    const auto nahore = float(std::max(delka, 0.0) + std::abs(delka) * 1e-5 + 1e-6);
    t.Od = {-okraj, dole, -okraj};
    t.Do = {okraj, nahore, okraj};
    return true;
}

/// The waiting pictures, those of one snapshot after one another under one
/// binding of its texture, each in the billboard state (as drawn in its
/// turn: the current colour and texture coordinate come back afterwards).
void NakresliOdlozeneObrazky(std::vector<tOdlozenyObrazek>& aObrazky) {
    if (aObrazky.empty()) return;
    std::stable_sort(aObrazky.begin(), aObrazky.end(),
                     [](const tOdlozenyObrazek& a, const tOdlozenyObrazek& b) { return a.Klic < b.Klic; });
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    for (size_t i = 0; i < aObrazky.size();) {
        const tOdlozenyObrazek& prvni = aObrazky[i];
        MglTexturyCache().PouzijTexturu_ModelStromuSnimky(*prvni.Kde, prvni.Klic, prvni.Obrazek);
        PrepareBillboardTextureGL();
        for (; i < aObrazky.size() && aObrazky[i].Klic == prvni.Klic; ++i) {
            const tOdlozenyObrazek& t = aObrazky[i];
            glLoadMatrixf(t.Matice.data());
            glBegin(GL_TRIANGLE_FAN);
            glTexCoord2f(0, 0);
            glVertex3d(t.Sirka, -t.Dole, 0);
            glTexCoord2f(0, 1);
            glVertex3d(t.Sirka, t.Nahore, 0);
            glTexCoord2f(1, 1);
            glVertex3d(-t.Sirka, t.Nahore, 0);
            glTexCoord2f(1, 0);
            glVertex3d(-t.Sirka, -t.Dole, 0);
            glEnd();
        }
    }
    glPopAttrib();
}

/// The surface a view draws on whole (its size in pixels), 0 x 0 for none:
/// then waiting crowns hidden behind the nearer ones may be left out.
struct tPovrchZakrytych {
    int Sirka = 0, Vyska = 0;
};
tPovrchZakrytych& PovrchZakrytych() {
    static tPovrchZakrytych p;
    return p;
}

/// The farthest depth of the picture drawn so far in cells of the viewport,
/// read back once the nearer crowns are drawn. A group of a crown whose box
/// lies wholly behind the farthest depth of every cell it may cover would
/// have every fragment turned away by the depth test (which, testing less or
/// equal and writing, only ever brings the depths nearer), so it is left
/// out: the picture is the same to the bit.
class tHloubkaObrazu {
public:
    /// Reads the depths of the viewport on the surface; false when the
    /// state does not let the depth test alone decide or the depths cannot
    /// be read (then nothing is left out).
    bool Nacti() {
        fPlatna = false;
        const tPovrchZakrytych& pov = PovrchZakrytych();
        if (pov.Sirka <= 0 || pov.Vyska <= 0 || !StavDovoluje()) return false;
        GLint vp[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, vp);
        fX = std::max(vp[0], 0), fY = std::max(vp[1], 0);
        const int x1 = std::min(vp[0] + vp[2], pov.Sirka), y1 = std::min(vp[1] + vp[3], pov.Vyska);
        fW = x1 - fX, fH = y1 - fY;
        if (fW <= 0 || fH <= 0) return false;
        for (size_t i = 0; i < 4; ++i) fViewport[i] = vp[i];
        fCelyViewport = fX == vp[0] && fY == vp[1] && fW == vp[2] && fH == vp[3];
        while (glGetError() != GL_NO_ERROR) {
        }
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glPixelStorei(GL_PACK_SKIP_ROWS, 0);
        glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
        // a 24-bit depth beside an 8-bit stencil is read as it is kept, depth
        // above stencil (the driver then copies it without converting it)
        GLint hloubkaBitu = 0, stencilBitu = 0;
        glGetIntegerv(GL_DEPTH_BITS, &hloubkaBitu);
        glGetIntegerv(GL_STENCIL_BITS, &stencilBitu);
        const bool sestencilem = hloubkaBitu == 24 && stencilBitu == 8;
        fNejvetsi = sestencilem ? double(0xFFFFFFu) : 4294967295.0;
        fSx = (fW + kBunka - 1) / kBunka, fSy = (fH + kBunka - 1) / kBunka;
        fBunky.assign(size_t(fSx) * size_t(fSy), 0);
        // read in bands of rows, each reduced to its cells while it is still
        // in the cache: the farthest depth of each column down a band of
        // cells first (pixel by pixel, which vectorises), then of each cell's
        // columns
        const size_t w = size_t(fW);
        fHodnoty.resize(w * size_t(kRadkuCteni));
        fSloupce.resize(w);
        for (int pas = 0; pas < fH; pas += kRadkuCteni) {
            const int radku = std::min(kRadkuCteni, fH - pas);
            if (sestencilem)
                glReadPixels(fX, fY + pas, fW, radku, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, fHodnoty.data());
            else
                glReadPixels(fX, fY + pas, fW, radku, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, fHodnoty.data());
            for (int y0 = 0; y0 < radku; y0 += kBunka) {
                const int y1 = std::min(y0 + kBunka, radku);
                uint32_t* sloupce = fSloupce.data();
                std::copy_n(fHodnoty.data() + size_t(y0) * w, w, sloupce);
                for (int y = y0 + 1; y < y1; ++y) {
                    const uint32_t* radek = fHodnoty.data() + size_t(y) * w;
                    for (size_t x = 0; x < w; ++x) sloupce[x] = std::max(sloupce[x], radek[x]);
                }
                uint32_t* bunky = fBunky.data() + size_t((pas + y0) / kBunka) * size_t(fSx);
                for (int cx = 0; cx < fSx; ++cx) {
                    const int x0 = cx * kBunka, x1 = std::min(x0 + kBunka, fW);
                    uint32_t m = 0;
                    for (int x = x0; x < x1; ++x) m = std::max(m, sloupce[x]);
                    bunky[cx] = m;
                }
            }
        }
        glPopClientAttrib();
        if (glGetError() != GL_NO_ERROR) return false;
        if (sestencilem)
            for (uint32_t& b : fBunky) b >>= 8;
        // the farthest depth of each block of kVBloku x kVBloku cells
        fBx = (fSx + kVBloku - 1) / kVBloku, fBy = (fSy + kVBloku - 1) / kVBloku;
        fBloky.assign(size_t(fBx) * size_t(fBy), 0);
        for (int cy = 0; cy < fSy; ++cy) {
            const uint32_t* radek = fBunky.data() + size_t(cy) * size_t(fSx);
            uint32_t* bloky = fBloky.data() + size_t(cy / kVBloku) * size_t(fBx);
            for (int cx = 0; cx < fSx; ++cx) bloky[cx / kVBloku] = std::max(bloky[cx / kVBloku], radek[cx]);
        }
        fPlatna = true;
        return true;
    }
    bool Platna() const { return fPlatna; }
    void Zapomen() { fPlatna = false; }

    /// Whether the box (its corners aOd, aDo under the clip matrix aKlip,
    /// the projection times the modelview, by columns) lies behind the read
    /// depths wherever it may land.
    bool Zakryto(const std::array<double, 16>& aKlip, const std::array<float, 3>& aOd,
                 const std::array<float, 3>& aDo) const {
        if (!fPlatna) return false;
        // the corners as the near one plus the box's edges along its axes
        std::array<double, 4> zaklad, hrany[3];
        for (size_t r = 0; r < 4; ++r) {
            zaklad[r] = aKlip[r + 12];
            for (size_t i = 0; i < 3; ++i) {
                zaklad[r] += aKlip[r + 4 * i] * double(aOd[i]);
                hrany[i][r] = aKlip[r + 4 * i] * (double(aDo[i]) - double(aOd[i]));
            }
        }
        double x0 = std::numeric_limits<double>::max(), y0 = x0, z0 = x0;
        double x1 = std::numeric_limits<double>::lowest(), y1 = x1;
        for (int c = 0; c < 8; ++c) {
            std::array<double, 4> k = zaklad;
            for (size_t i = 0; i < 3; ++i)
                if (c & (1 << i))
                    for (size_t r = 0; r < 4; ++r) k[r] += hrany[i][r];
            // a corner at or behind the eye, or before the near plane: not decided here
            if (!(k[3] > 1e-6) || k[2] < -k[3]) return false;
            const double sx = fViewport[0] + (k[0] / k[3] + 1) * fViewport[2] / 2;
            const double sy = fViewport[1] + (k[1] / k[3] + 1) * fViewport[3] / 2;
            x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
            z0 = std::min(z0, (k[2] / k[3] + 1) / 2);
        }
        // a pixel is drawn where its centre is covered: one pixel more round the box;
        // outside the viewport nothing is drawn, outside the read part of it nothing is known
        x0 -= 1, y0 -= 1, x1 += 1, y1 += 1;
        if (!fCelyViewport && (x0 < fX || y0 < fY || x1 > fX + fW || y1 > fY + fH)) return false;
        if (x1 < fX || y1 < fY || x0 > fX + fW || y0 > fY + fH) return true;
        const int cx0 = std::max(0, int(std::floor(x0 - fX)) / kBunka);
        const int cx1 = std::min(fSx - 1, int(std::floor(std::min(x1 - fX, double(fW)))) / kBunka);
        const int cy0 = std::max(0, int(std::floor(y0 - fY)) / kBunka);
        const int cy1 = std::min(fSy - 1, int(std::floor(std::min(y1 - fY, double(fH)))) / kBunka);
        // well above the depth buffer's step and the rounding of the corners' transform
        const double prah = (z0 - 1e-5) * fNejvetsi;
        if (prah <= 0) return false;
        // a block wholly nearer than the box answers for all its cells; the
        // cells of one that is not are looked at one by one
        for (int by = cy0 / kVBloku; by <= cy1 / kVBloku; ++by)
            for (int bx = cx0 / kVBloku; bx <= cx1 / kVBloku; ++bx) {
                if (double(fBloky[size_t(by) * size_t(fBx) + size_t(bx)]) < prah) continue;
                const int y0 = std::max(cy0, by * kVBloku), y1 = std::min(cy1, by * kVBloku + kVBloku - 1);
                const int x0 = std::max(cx0, bx * kVBloku), x1 = std::min(cx1, bx * kVBloku + kVBloku - 1);
                for (int cy = y0; cy <= y1; ++cy)
                    for (int cx = x0; cx <= x1; ++cx)
                        if (double(fBunky[size_t(cy) * size_t(fSx) + size_t(cx)]) >= prah) return false;
            }
        return true;
    }

private:
    /// A cell's edge in pixels: the smaller, the fewer cells a hole of the
    /// nearer crowns' speckle opens to the far depths (the farther crowns'
    /// parts behind them are then left out more often).
    static constexpr int kBunka = 4;
    /// Cells in a block's edge: a box's cells are judged by blocks first.
    static constexpr int kVBloku = 4;
    static constexpr int kRadkuCteni = 64;  ///< rows read at once (whole cells)
    static bool StavDovoluje() {
        GLint funkce = 0, vzorky = 0, cteny = 0, kresleny = 0, balik = 0;
        GLboolean zapis = GL_FALSE;
        GLfloat rozsah[2] = {0, 0};
        glGetIntegerv(GL_DEPTH_FUNC, &funkce);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &zapis);
        glGetIntegerv(GL_SAMPLE_BUFFERS, &vzorky);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &cteny);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &kresleny);
        glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &balik);
        glGetFloatv(GL_DEPTH_RANGE, rozsah);
        return glIsEnabled(GL_DEPTH_TEST) && (funkce == GL_LEQUAL || funkce == GL_LESS) && zapis &&
               !glIsEnabled(GL_STENCIL_TEST) && !glIsEnabled(GL_POLYGON_OFFSET_FILL) && vzorky == 0 &&
               cteny == kresleny && balik == 0 && rozsah[0] == 0 && rozsah[1] == 1;
    }
    bool fPlatna = false, fCelyViewport = false;
    int fX = 0, fY = 0, fW = 0, fH = 0, fSx = 0, fSy = 0, fBx = 0, fBy = 0;
    std::array<double, 4> fViewport{};
    double fNejvetsi = 0;  ///< the read depth of the far plane
    std::vector<uint32_t> fHodnoty, fBunky, fSloupce, fBloky;
};

/// The waiting pictures, then the speckled crowns in one texturing state,
/// then the plain ones, then the trunks, each from the nearest to the
/// farthest (those at one distance in the order they came).
void NakresliOdlozenaTelesa() {
    tOdkladaniTeles& o = OdkladaniTeles();
    if (o.Prazdne()) return;
    if (QOpenGLContext::currentContext() != o.Kontext) {  // their lists and textures are not here
        o.Vyprazdni();
        return;
    }
    // the bodies' last colour stays current, as after a body drawn in its
    // turn: a colour restored from the stack would not reach the colour material
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT);
    NastavStavTeles(o.Stav);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const GLfloat* maticeTextury = nullptr;
    // back faces culled as GL turns them: a crown's slices turned away need not be sent,
    // and the lighting of the back sides is not needed (only front faces are drawn)
    GLint cull = 0, predni = 0, vyplneni[2] = {0, 0}, dveStrany = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &cull);
    glGetIntegerv(GL_FRONT_FACE, &predni);
    glGetIntegerv(GL_POLYGON_MODE, vyplneni);
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &dveStrany);
    const bool orezavaZadni = glIsEnabled(GL_CULL_FACE) && cull == GL_BACK && predni == GL_CCW &&
                              vyplneni[0] == GL_FILL && vyplneni[1] == GL_FILL;
    GLdouble projekce[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projekce);
    if (orezavaZadni && dveStrany) glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    static tHloubkaObrazu hloubka;  // its buffers kept from frame to frame
    hloubka.Zapomen();
    // the normal of the last vertex sent from a buffer, current after the
    // crowns as after their drawing in lists
    std::optional<TVector3f> normala;
    auto kresli = [&](const tOdlozeneTeleso& t) {
        if (t.Textura) {
            if (!maticeTextury || !std::equal(t.MaticeTextury.begin(), t.MaticeTextury.end(), maticeTextury)) {
                glMatrixMode(GL_TEXTURE);
                glLoadMatrixf(t.MaticeTextury.data());
                glMatrixMode(GL_MODELVIEW);
                maticeTextury = t.MaticeTextury.data();
            }
            glBindTexture(GL_TEXTURE_2D, t.Textura);
        }
        glLoadMatrixf(t.Matice.data());
        glColor4ubv(t.Barva.data());
        if (!t.Sektory) {
            if (t.MaKvadr && hloubka.Platna() && hloubka.Zakryto(MaticeKlipu(projekce, t.Matice.data()), t.Od, t.Do)) {
                ++gVynechanychKmenu;
                return;
            }
            glCallList(t.Seznam);
            return;
        }
        std::optional<std::array<double, 16>> klip;
        // a crown hidden whole: each of its groups' boxes lies within its box, so each would be left out
        if (hloubka.Platna()) {
            klip = MaticeKlipu(projekce, t.Matice.data());
            if (hloubka.Zakryto(*klip, t.Sektory->Od, t.Sektory->Do)) {
                gVynechanychSkupin += t.Sektory->Skupiny.size();
                return;
            }
        }
        const std::array<double, 4> oko = MinoryOka(projekce, t.Matice.data());
        // the groups sent, neighbours in the buffer joined into one run
        std::array<tBufferTrojuhelniku::tBeh, kNejviceSkupin> behy;
        size_t behu = 0, posledni = kNejviceSkupin;
        for (size_t g = 0; g < t.Sektory->Skupiny.size(); ++g) {
            if (orezavaZadni && !SkupinaKOku(t.Sektory->Roviny[g], oko)) continue;
            const tSkupinaKoruny& sk = t.Sektory->Skupiny[g];
            if (hloubka.Platna() && hloubka.Zakryto(*klip, sk.Od, sk.Do)) {
                ++gVynechanychSkupin;
                continue;
            }
            const tBufferTrojuhelniku::tBeh& beh = t.Skupiny->Behy[g];
            if (beh.Pocet == 0) continue;
            if (behu > 0 && posledni + 1 == g) {
                behy[behu - 1].Pocet += beh.Pocet;
                behy[behu - 1].MaxVrchol = beh.MaxVrchol;
            } else {
                behy[behu++] = beh;
            }
            posledni = g;
        }
        t.Skupiny->Buffer.Vykresli(behy.data(), behu);
        if (posledni < kNejviceSkupin) normala = t.Skupiny->Normala[posledni];
    };
    NakresliOdlozeneObrazky(o.Obrazky);
    // nearest first: the depth test then turns away most of what stands
    // behind before it is shaded, which a software rasteriser does for a
    // fraction of the cost of shading it (the bodies are opaque, so the order
    // does not change the picture)
    auto blizsiDriv = [](const tOdlozeneTeleso& a, const tOdlozeneTeleso& b) { return a.Matice[14] > b.Matice[14]; };
    std::stable_sort(o.Koruny.begin(), o.Koruny.end(), blizsiDriv);
    std::stable_sort(o.Kmeny.begin(), o.Kmeny.end(), blizsiDriv);
    ZapniTexturovaniKorun();
    // once the nearest 1/24 of the speckled crowns is drawn, and again after
    // the nearest 1/8, the depths drawn so far tell which parts of the farther
    // ones cannot show
    const size_t skvrnitych =
        size_t(std::count_if(o.Koruny.begin(), o.Koruny.end(), [](const tOdlozeneTeleso& t) { return t.Textura; }));
    const bool cist = skvrnitych >= kNejmeneKorunKCteni;
    // what is drawn so far goes to the rasteriser now: it is drawn while the
    // nearest crowns are sent instead of after them, at the first reading
    if (cist) glFlush();
    tBufferTrojuhelniku::ZacniKresleni();
    size_t nakresleno = 0;
    for (const tOdlozeneTeleso& t : o.Koruny) {
        if (!t.Textura) continue;
        if (cist && (nakresleno == skvrnitych / 24 || nakresleno == skvrnitych / 8)) hloubka.Nacti();
        ++nakresleno;
        kresli(t);
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_ALPHA_TEST);
    for (const tOdlozeneTeleso& t : o.Koruny)
        if (!t.Textura) kresli(t);
    tBufferTrojuhelniku::UkonciKresleni();
    if (normala) glNormal3f(normala->X, normala->Y, normala->Z);
    for (const tOdlozeneTeleso& t : o.Kmeny) kresli(t);
    if (orezavaZadni && dveStrany) glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    // in the shadow mask: the trunks' sides culled as their bodies are; an
    // outline's turn depends on the side the ground is seen from, so neither is
    NakresliSiteStinu(o.PlasteKmenu, false);
    glDisable(GL_CULL_FACE);
    NakresliSiteStinu(o.Obrysy, true);
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    o.Vyprazdni();
}

/// The crown texture of the arguments as the current texture: kept per
/// context outside a batch, uploaded afresh inside one (once per size).
/// Answers the texture bound before when it bound a kept one, else -1.
GLint NastavTexturuKoruny(tPlatno& Kde, const tArgumentyTextury& a) {
    tStavTextury& s = StavTextury();
    if (!s.Davka) {
        GLint predtim = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &predtim);
        if (PouzijUlozenouTexturu(Kde, a)) return predtim;
    }
    if (!s.Davka || s.Nahrana < a.S) {
        a.Priprav();
        NahrajTexturuKoruny(Kde, a.S);
        s.Nahrana = a.S;
    }
    return -1;
}

}  // namespace

void NahrajTexturuKoruny(tPlatno&, int32_t S) {
    const int32_t n = std::clamp(S, 1, 128);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, StavTextury().Buffer.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    NastavSouradniceTexturyKoruny();
}

tOdlozenaTelesa::tOdlozenaTelesa() { ++OdkladaniTeles().Hloubka; }

bool OdlozObrazekStromu(tPlatno& Kde, const QByteArray& aKlic, const QImage& aObrazek, double aSirka, double aDole,
                        double aNahore) {
    if (!OdkladajiSeTelesa()) return false;
    ZacniOdkladat();
    tOdlozenyObrazek t;
    glGetFloatv(GL_MODELVIEW_MATRIX, t.Matice.data());
    t.Klic = aKlic, t.Obrazek = aObrazek, t.Kde = &Kde;
    t.Sirka = aSirka, t.Dole = aDole, t.Nahore = aNahore;
    OdkladaniTeles().Obrazky.push_back(std::move(t));
    return true;
}

tOdlozenaTelesa::~tOdlozenaTelesa() {
    if (--OdkladaniTeles().Hloubka == 0) NakresliOdlozenaTelesa();
}

size_t PocetUlozenychSeznamuTeles() { return UlozeneKoruny().Seznamy.size(); }

size_t PocetUlozenychBufferuKorun() { return UlozeneKoruny().BufferySkupin.size(); }

size_t PocetUdelanychTeles() { return UlozeneKoruny().Udelano; }

void NastavPovrchZakrytychKorun(int aSirka, int aVyska) {
    PovrchZakrytych() = {std::max(aSirka, 0), std::max(aVyska, 0)};
}

size_t PocetVynechanychSkupinKorun() { return gVynechanychSkupin; }

size_t PocetVynechanychKmenu() { return gVynechanychKmenu; }
size_t PocetVynechanychRohuStinu() { return gVynechanychRohu; }

void ZacniDavku() {
    tStavTextury& s = StavTextury();
    s.Nahrana = 0;
    s.Seznam2Platny = false;
    s.Davka = true;
}

void UkonciDavku() { StavTextury().Davka = false; }

void KresliTrvalku3D(tPlatno& Kde, int aMesic, TAlphaColor aBarva, TAlphaColor aBarvaKvetu, bool aTexturovat,
                     const tDrevina* aDrevina, bool aZima) {
    const tVykres* v = NastaveniVykresu(Kde.Projekt);
    const bool textura =
        aTexturovat && !Kde.Dratene3D_obrysy && !Kde.TexturyBarvou && !Kde.Co.Contains(tZobrazitCast::zcStin);
    constexpr int32_t kHrana = 64;
    if (PrehrajDavku(textura, kHrana)) return;
    TAlphaColor tmava, stredni, zakladni, svetla;
    int32_t podil = 0;
    OdstinyBarvy(aBarva, aZima, tmava, stredni, zakladni, svetla, podil);
    const int m = std::clamp(aMesic, 1, 12) - 1;
    if (aDrevina && !aDrevina->TrvCha.KvetyMesice[size_t(m)]) aBarvaKvetu = 0;
    const GLint predtim =
        textura ? NastavTexturuKoruny(Kde, {kHrana, tmava, stredni, zakladni, svetla, podil, 0, !v || v->ZobrazitKvety,
                                            2, aBarvaKvetu, false, 0, 0})
                : -1;
    ZacniSeznamDavky();
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
    NastavPovrch(Kde, textura, zakladni);
    KresliUlozeneTeleso(KlicZ('s'), [] {
        const std::unique_ptr<GLUquadric, decltype(&gluDeleteQuadric)> q(gluNewQuadric(), gluDeleteQuadric);
        gluQuadricNormals(q.get(), GLU_SMOOTH);
        gluQuadricTexture(q.get(), GL_TRUE);
        gluSphere(q.get(), 0.5, 20, 10);
    });
    UkonciPovrch(Kde, textura);
    glPopAttrib();
    UkonciSeznamDavky();
    if (predtim >= 0) glBindTexture(GL_TEXTURE_2D, GLuint(predtim));
}

TAlphaColor BarvaZPalety(uint8_t aIndex) {
    if (aIndex == 0 || aIndex == 255) return 0;
    return ColorToBgra(Paleta[aIndex]) | 0xFF000000u;
}

void OdstinyBarvy(TAlphaColor aBarva, bool aZima, TAlphaColor& aTmava, TAlphaColor& aStredni, TAlphaColor& aZakladni,
                  TAlphaColor& aSvetla, int32_t& aPodil) {
    aTmava = SVelikostiJasu(aBarva, 0.25f);
    aStredni = SVelikostiJasu(aBarva, 0.5f);
    aZakladni = aBarva | 0xFF000000u;
    aSvetla = SVelikostiJasu(aBarva, 1.5f);
    if (!aZima) return;
    if (aBarva == 0xFF000000u) {
        aSvetla = BarvaZPalety(4);
        aZakladni = 0xFFFFFFFFu;
        aPodil += 10;
    } else {
        aSvetla = 0xFFFFFFFFu;
    }
}

std::vector<TVector3f> ProfilKoruny(const tTvar& aTvar, float aPolomer, float aVyska, int32_t aDeleni) {
    std::vector<TVector3f> body;
    const int n = std::clamp<int>(aTvar.Pocet, 0, 5);
    body.push_back({0, aVyska, 0});
    if (n == 0) return body;
    int nejsirsi = 1;
    for (int i = 0; i < n; ++i) nejsirsi = std::max<int>(nejsirsi, aTvar.x[size_t(i)]);
    const double w = 100.0 / nejsirsi;
    const double a = aTvar.y[0] < 100 ? 100.0 / (100 - aTvar.y[0]) : 1;
    auto bod = [&](int i, bool naOse) {
        const double x = naOse ? 0 : aTvar.x[size_t(i)] * w / 100 * aPolomer;
        return std::array<double, 2>{x, aVyska - (aTvar.y[size_t(i)] - aTvar.y[0]) * a / 100 * aVyska};
    };
    const int kroky = std::max(1, aDeleni / n);
    std::array<double, 2> predchozi{0, aVyska};
    for (int i = 0; i < n; ++i) {
        const auto c = bod(i, false);
        std::array<double, 2> e;
        if (i < n - 1) {
            const auto d = bod(i + 1, false);
            e = {(c[0] + d[0]) / 2, (c[1] + d[1]) / 2};
        } else {
            e = bod(i, true);
        }
        for (int j = 1; j <= kroky; ++j) {
            const double t = double(j) / kroky, u = 1 - t;
            const float x = float(u * u * predchozi[0] + 2 * u * t * c[0] + t * t * e[0]);
            const float y = float(u * u * predchozi[1] + 2 * u * t * c[1] + t * t * e[1]);
            if (body.back().X != x || body.back().Y != y) body.push_back({x, y, 0});
        }
        predchozi = e;
    }
    return body;
}

double PromitnutaVelikostKoruny(double aPolomer, double aVyska) {
    GLdouble m[16], p[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    glGetDoublev(GL_PROJECTION_MATRIX, p);
    glGetIntegerv(GL_VIEWPORT, vp);
    const double dvojice[3][6] = {{-aPolomer, aVyska / 2, 0, aPolomer, aVyska / 2, 0},
                                  {0, aVyska / 2, -aPolomer, 0, aVyska / 2, aPolomer},
                                  {0, 0, 0, 0, aVyska, 0}};
    double nej = 0;
    for (const auto& d : dvojice) {
        GLdouble ax, ay, az, bx, by, bz;
        gluProject(d[0], d[1], d[2], m, p, vp, &ax, &ay, &az);
        gluProject(d[3], d[4], d[5], m, p, vp, &bx, &by, &bz);
        nej = std::max(nej, std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz)));
    }
    return nej;
}

void KresliKorunu3D(tPlatno& Kde, const tTvar& aTvar, int aMesic, double aPolomer, double aVyska, bool aTexturovat,
                    const tDrevina& aDrevina, bool aZima) {
    const tCharakt& ch = aDrevina.Cha;
    const int m = std::clamp(aMesic, 1, 12) - 1;
    const double velikost = PromitnutaVelikostKoruny(aPolomer, aVyska);
    const tDetailKoruny det = DetailKoruny(velikost);
    // the shadow mask takes no texture: a crown's shadow is whole
    const bool stin = Kde.Co.Contains(tZobrazitCast::zcStin);
    const bool textura = aTexturovat && velikost > 12 && !Kde.Dratene3D_obrysy && !Kde.TexturyBarvou && !stin;
    if (PrehrajDavku(textura, det.Hrana)) return;
    TAlphaColor tmava, stredni, zakladni, svetla;
    int32_t podil = ch.Svetlost;
    OdstinyBarvy(BarvaZPalety(ch.kListy[size_t(m)]), aZima, tmava, stredni, zakladni, svetla, podil);
    const TAlphaColor kura = BarvaZPalety(ch.Kura) ? BarvaZPalety(ch.Kura) : 0xFF3C4A5Au;
    if (ch.kListy[size_t(m)] == 0) zakladni = kura;  // bare branches: the crown in the bark's colour
    if (ch.kListy[size_t(m)] == 0) tmava = kura;
    const std::vector<TVector3f> p = ProfilKoruny(aTvar, float(aPolomer), float(aVyska), det.Deleni);
    const tVykres* v = NastaveniVykresu(Kde.Projekt);
    const tArgumentyTextury argumenty{det.Hrana,
                                      tmava,
                                      stredni,
                                      zakladni,
                                      svetla,
                                      podil,
                                      ch.Plnost,
                                      !v || v->ZobrazitKvety,
                                      ch.aKvety,
                                      BarvaZPalety(ch.kKvety[size_t(m)]),
                                      !v || v->ZobrazitPlody,
                                      ch.aPlody,
                                      BarvaZPalety(ch.kPlody[size_t(m)])};
    const bool obrysy = Kde.Dratene3D_obrysy;
    const int n = det.Dilky;
    QByteArray klic = KlicZ('k', n);
    klic.append(reinterpret_cast<const char*>(p.data()), qsizetype(p.size() * sizeof(TVector3f)));
    auto teleso = [&] { KresliTelesoKoruny(p, n); };
    auto kmen = [&] {
        const int posledni = std::clamp<int>(aTvar.Pocet, 1, 5) - 1;
        if (aTvar.Pocet <= 0 || aTvar.y[size_t(posledni)] < 1 || aTvar.y[0] >= 100) return;
        const double r = std::sqrt(aPolomer * aPolomer + aVyska * aVyska) / 90;
        const double delka = aVyska * (100 - aTvar.y[size_t(posledni)]) / (100 - aTvar.y[0]);
        if (obrysy || !OdlozKmen(Kde, kura, r, delka, n)) {
            if (!obrysy) SetGlColourBgra(Kde, kura);
            KresliKmen(r, delka, n);
        }
    };
    // in a pass the crown waits with its list and its kept texture
    if (!obrysy && p.size() >= 4 && OdkladajiSeTelesa()) {
        // in the shadow mask its outline alone
        if (const tSitStinu* obrys = stin ? ObrysStinu(klic, p, n) : nullptr) {
            OdlozTeleso(OdkladaniTeles().Obrysy, Kde, zakladni, 0, 0);
            OdkladaniTeles().Obrysy.back().Sit = obrys;
            kmen();
            return;
        }
        const tUlozeneKoruny::tBufferSkupin* skupiny = nullptr;
        if (const tSektoryKoruny* sektory = BufferSkupin(klic, p, n, skupiny)) {
            const GLuint tex = textura ? PouzijUlozenouTexturu(Kde, argumenty, false) : 0;
            OdlozTeleso(OdkladaniTeles().Koruny, Kde, tex ? 0xFFFFFFFFu : zakladni, 0, tex);
            OdkladaniTeles().Koruny.back().Sektory = sektory;
            OdkladaniTeles().Koruny.back().Skupiny = skupiny;
            kmen();
            return;
        }
        if (const GLuint seznam = SeznamTelesa(klic, teleso)) {
            const GLuint tex = textura ? PouzijUlozenouTexturu(Kde, argumenty, false) : 0;
            OdlozTeleso(OdkladaniTeles().Koruny, Kde, tex ? 0xFFFFFFFFu : zakladni, seznam, tex);
            kmen();
            return;
        }
    }
    const GLint predtim = textura ? NastavTexturuKoruny(Kde, argumenty) : -1;
    ZacniSeznamDavky();
    NastavPovrch(Kde, textura, zakladni);
    if (p.size() >= 4) KresliUlozeneTeleso(klic, teleso);
    if (textura) UkonciPovrch(Kde, true);
    kmen();
    if (obrysy) glPopAttrib();
    UkonciSeznamDavky();
    if (predtim >= 0) glBindTexture(GL_TEXTURE_2D, GLuint(predtim));
}
