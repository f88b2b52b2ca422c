// Turns immediate-mode vertices into indexed triangles and draws them from GL buffers. A recorder
// makes itself the thread's active one when constructed and gathers one primitive at a time. When
// the primitive ends, it is split into triangles whose corners pass through a hash table of
// distinct vertices, and their indices go into runs with bounding boxes. A kept buffer uploads a
// finished recording and draws it whole or only the runs in view. The second buffer class takes
// ready-made triangles instead, and its draws must stand between a begin and an end call that
// share file-level state.
#define GL_GLEXT_PROTOTYPES 1
#include "canvas/gl_geometry_recorder.h"

#include <GL/glext.h>

#include <algorithm>
#include <cstring>

#include "canvas/gl_drawing_routines.h"

namespace {

// One per thread, so recording on one thread leaves the drawing of the others alone.
thread_local tZaznamGeometrie* gAktivni = nullptr;

// Mixes the vertex one 32-bit word at a time. Multiplication carries only upwards, and round
// floats such as 1.0 or 2.0 have nothing but zeros in their low bits, so the last shift folds high
// bits down into those the table's mask keeps.
uint32_t HashVrcholu(const tZaznamenanyVrchol& v) {
    uint32_t b[8];
    std::memcpy(b, &v, sizeof b);
    uint32_t h = 2166136261u;
    for (uint32_t x : b) h = (h ^ x) * 16777619u;
    return h ^ (h >> 15);
}

// Compares bits, not values, to agree with the hash: 0.0 and -0.0 stay two vertices, and a NaN
// matches its own copy.
bool StejneBity(const tZaznamenanyVrchol& a, const tZaznamenanyVrchol& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Hashing and comparing read the raw bytes, so padding would make equal vertices look different.
static_assert(sizeof(tZaznamenanyVrchol) == 8 * sizeof(float), "eight floats, no padding");

// Recorders may nest: each remembers the one it displaced and the destructor puts it back, so they
// must be destroyed in the reverse order of their making.
tZaznamGeometrie::tZaznamGeometrie() : fPredchozi(gAktivni) { gAktivni = this; }

tZaznamGeometrie::~tZaznamGeometrie() { gAktivni = fPredchozi; }

tZaznamGeometrie* tZaznamGeometrie::Aktivni() { return gAktivni; }

void tZaznamGeometrie::Begin(GLenum aRezim) {
    fRezim = aRezim;
    fUvnitr = true;
    fPrimitivum.clear();
}

// The vertex takes whatever texture coordinate and normal were set last, as in GL. Outside Begin
// and End it only changes the current values and adds no geometry.
void tZaznamGeometrie::Vertex(float x, float y, float z) {
    fAktualni.X = x, fAktualni.Y = y, fAktualni.Z = z;
    fMaPosledni = true;
    if (fUvnitr) fPrimitivum.push_back(fAktualni);
}

// Returns the number of an equal vertex already stored, or appends this one. The table is kept at
// most half full, so a probe always reaches a free slot. For example, with 512 vertices stored a
// table of 1024 is below 2 * 513, and it grows to 4096, the first power of two not below 4 * 513.
uint32_t tZaznamGeometrie::Index(const tZaznamenanyVrchol& v) {
    if (fTabulka.size() < 2 * (fVrcholy.size() + 1)) {
        // grow (a power of two) and hash the distinct vertices again
        size_t velikost = 1024;
        while (velikost < 4 * (fVrcholy.size() + 1)) velikost *= 2;
        fTabulka.assign(velikost, 0);
        for (uint32_t i = 0; i < fVrcholy.size(); ++i) {
            size_t j = HashVrcholu(fVrcholy[i]) & (velikost - 1);
            while (fTabulka[j]) j = (j + 1) & (velikost - 1);
            // Slots hold the index plus one, since zero marks a free slot.
            fTabulka[j] = i + 1;
        }
    }
    // The mask works as a remainder only because the size is a power of two.
    const size_t maska = fTabulka.size() - 1;
    size_t j = HashVrcholu(v) & maska;
    while (fTabulka[j]) {
        if (StejneBity(fVrcholy[fTabulka[j] - 1], v)) return fTabulka[j] - 1;
        j = (j + 1) & maska;
    }
    fVrcholy.push_back(v);
    fTabulka[j] = uint32_t(fVrcholy.size());
    return uint32_t(fVrcholy.size() - 1);
}

// Needs an open run, which End provides before it makes any triangle. The box and the vertex range
// grow with each index, so they always cover exactly what the run draws.
void tZaznamGeometrie::PridejDoUseku(uint32_t i) {
    tUsekGeometrie& u = fUseky.back();
    fIndexy.push_back(i);
    ++u.Pocet;
    u.MinVrchol = std::min(u.MinVrchol, i);
    u.MaxVrchol = std::max(u.MaxVrchol, i);
    const tZaznamenanyVrchol& v = fVrcholy[i];
    u.Min = {std::min(u.Min[0], v.X), std::min(u.Min[1], v.Y), std::min(u.Min[2], v.Z)};
    u.Max = {std::max(u.Max[0], v.X), std::max(u.Max[1], v.Y), std::max(u.Max[2], v.Z)};
}

// A run can stay empty when its primitives gave no triangles. Such a run holds no indices, so
// dropping it leaves the others adjoining in the index list.
std::vector<tUsekGeometrie> tZaznamGeometrie::Useky() const {
    std::vector<tUsekGeometrie> u;
    for (const tUsekGeometrie& x : fUseky)
        if (x.Pocet > 0) u.push_back(x);
    return u;
}

void tZaznamGeometrie::End() {
    if (!fUvnitr) return;
    fUvnitr = false;
    const std::vector<tZaznamenanyVrchol>& p = fPrimitivum;
    // Pocet counts indices, so a run is full at 3072. The test comes before the primitive is
    // added, so a long strip may carry a run past that.
    const size_t n = p.size();
    // a primitive goes whole into one run; a full run makes way for the next
    if (fUseky.empty() || fUseky.back().Pocet >= 3 * kTrojuhelnikuUseku) {
        fUseky.emplace_back();
        fUseky.back().Prvni = uint32_t(fIndexy.size());
    }
    auto tri = [&](size_t a, size_t b, size_t c) {
        // a triangle with two corners in one place covers no pixel: left out
        auto stejne = [](const tZaznamenanyVrchol& u, const tZaznamenanyVrchol& v) {
            // Only positions count here, and by value: corners that differ just in normal or
            // texture coordinate still make an empty triangle.
            return u.X == v.X && u.Y == v.Y && u.Z == v.Z;
        };
        if (stejne(p[a], p[b]) || stejne(p[b], p[c]) || stejne(p[a], p[c])) return;
        PridejDoUseku(Index(p[a]));
        PridejDoUseku(Index(p[b]));
        PridejDoUseku(Index(p[c]));
    };
    // the triangles the driver makes of each kind in a display list, in its
    // vertex order: the same pixels
    switch (fRezim) {
        case GL_TRIANGLES:
            // The loop bounds drop an incomplete tail: 7 vertices give two triangles and the last
            // vertex is ignored.
            for (size_t i = 0; i + 2 < n; i += 3) tri(i, i + 1, i + 2);
            break;
        case GL_QUADS:
            // Corners 0 1 2 3 become 0 1 3 and 1 2 3, split along the diagonal from 1 to 3.
            for (size_t i = 0; i + 3 < n; i += 4) tri(i, i + 1, i + 3), tri(i + 1, i + 2, i + 3);
            break;
        case GL_QUAD_STRIP:
            // Each step of two vertices adds a quad, so 6 vertices give 4 triangles. The first
            // four become 2 0 3 and 0 1 3, which keeps one winding along the strip.
            for (size_t i = 0; i + 3 < n; i += 2) tri(i + 2, i, i + 3), tri(i, i + 1, i + 3);
            break;
        default: fCelistvy = false;  // kept only as the kinds above
    }
    fPrimitivum.clear();
}

namespace {

/// A vertex and an index buffer made and filled with the bytes given, the
/// bindings put back; false when GL gave no names (those given stay in aV, aI).
bool NahrajBuffery(GLuint& aV, GLuint& aI, const void* aVrcholy, size_t bv, const void* aIndexy, size_t bi) {
    glGenBuffers(1, &aV);
    glGenBuffers(1, &aI);
    // Leaves before any binding is touched; the caller frees a name that was given.
    if (!aV || !aI) return false;
    GLint predA = 0, predE = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &predA);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &predE);
    glBindBuffer(GL_ARRAY_BUFFER, aV);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bv), aVrcholy, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, aI);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(bi), aIndexy, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(predA));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(predE));
    return true;
}

}  // namespace

// Old buffers go first, so after a failure nothing of the previous upload can be drawn. The last
// vertex's values are copied even for an empty recording, because Vykresli sets them without any
// triangles too.
bool tBufferGeometrie::Nahraj(const tZaznamGeometrie& z) {
    Uvolni();
    if (!z.Celistvy()) return false;
    fMaPosledni = z.MaPosledni();
    fPosledni = z.Posledni();
    fSTexturou = z.STexturou();
    fSNormalou = z.SNormalou();
    fPocetIndexu = int32_t(z.Indexy().size());
    fPrazdny = fPocetIndexu == 0;
    // Success without buffers; fPrazdny is what lets Platny tell this from a buffer never filled.
    if (fPrazdny) return true;
    const size_t bv = z.Vrcholy().size() * sizeof(tZaznamenanyVrchol), bi = z.Indexy().size() * sizeof(uint32_t);
    if (!NahrajBuffery(fVrcholy, fIndexy, z.Vrcholy().data(), bv, z.Indexy().data(), bi)) {
        Uvolni();
        return false;
    }
    fBajtu = bv + bi;
    fPocetVrcholu = uint32_t(z.Vrcholy().size());
    fUseky = z.Useky();
    return true;
}

bool tBufferGeometrie::Platny() const { return fPrazdny || (fVrcholy && glIsBuffer(fVrcholy) && glIsBuffer(fIndexy)); }

void tBufferGeometrie::Vykresli(const std::array<double, 16>* aKlip) const {
    fVykreslenychUseku = 0;
    if (fVrcholy && fPocetIndexu > 0) {
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        GLint predA = 0, predE = 0;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &predA);
        glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &predE);
        // The pointer calls below take the buffer bound at that moment and read their last
        // argument as a byte offset into it, so binding must come first.
        glBindBuffer(GL_ARRAY_BUFFER, fVrcholy);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fIndexy);
        constexpr GLsizei krok = sizeof(tZaznamenanyVrchol);
        const auto posun = [](size_t b) { return reinterpret_cast<const void*>(b); };
        // An array the caller left enabled would otherwise be read through its own pointer for our
        // indices.
        for (GLenum a :
             {GL_COLOR_ARRAY, GL_INDEX_ARRAY, GL_EDGE_FLAG_ARRAY, GL_FOG_COORD_ARRAY, GL_SECONDARY_COLOR_ARRAY})
            glDisableClientState(a);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, krok, posun(offsetof(tZaznamenanyVrchol, X)));
        if (fSNormalou) {
            glEnableClientState(GL_NORMAL_ARRAY);
            glNormalPointer(GL_FLOAT, krok, posun(offsetof(tZaznamenanyVrchol, Nx)));
        } else {
            // With the array off, all vertices take GL's current normal, as they would in
            // immediate drawing.
            glDisableClientState(GL_NORMAL_ARRAY);
        }
        if (fSTexturou) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, krok, posun(offsetof(tZaznamenanyVrchol, S)));
        } else {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        if (!aKlip) {
            // The greatest index is inclusive; having indices means there is at least one vertex,
            // so the subtraction cannot wrap.
            glDrawRangeElements(GL_TRIANGLES, 0, fPocetVrcholu - 1, fPocetIndexu, GL_UNSIGNED_INT, nullptr);
            fVykreslenychUseku = int(fUseky.size());
        } else {
            // neighbouring runs in view go in one call
            size_t i = 0;
            while (i < fUseky.size()) {
                // The margin follows the longest side: a box 2 units long grows by 0.002001 each
                // way. The constant part keeps some margin for a box shrunk to a point.
                auto mimo = [&](const tUsekGeometrie& u) {
                    // a little larger: GL transforms in single precision
                    const double o = 1e-3 * std::max({double(u.Max[0]) - u.Min[0], double(u.Max[1]) - u.Min[1],
                                                      double(u.Max[2]) - u.Min[2]}) +
                                     1e-6;
                    return BoxOutsideClip(*aKlip, u.Min[0] - o, u.Min[1] - o, u.Min[2] - o, u.Max[0] + o, u.Max[1] + o,
                                          u.Max[2] + o);
                };
                if (mimo(fUseky[i])) {
                    ++i;
                    continue;
                }
                const tUsekGeometrie& prvni = fUseky[i];
                uint32_t pocet = 0, mn = 0xFFFFFFFFu, mx = 0;
                // Adjacent runs have adjacent indices, so their counts simply add up. With runs of
                // 3072 indices and only the third out of view, one call draws 6144 from offset 0
                // and another starts at index 9216, byte 36864.
                for (; i < fUseky.size() && !mimo(fUseky[i]); ++i) {
                    pocet += fUseky[i].Pocet;
                    mn = std::min(mn, fUseky[i].MinVrchol), mx = std::max(mx, fUseky[i].MaxVrchol);
                    ++fVykreslenychUseku;
                }
                glDrawRangeElements(GL_TRIANGLES, mn, mx, GLsizei(pocet), GL_UNSIGNED_INT,
                                    reinterpret_cast<const void*>(size_t(prvni.Prvni) * sizeof(uint32_t)));
            }
        }
        glBindBuffer(GL_ARRAY_BUFFER, GLuint(predA));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(predE));
        glPopClientAttrib();
    }
    // Drawing from an enabled array leaves GL's current value undefined, so it is set again here,
    // after the arrays are done with.
    if (fMaPosledni && fSTexturou) glTexCoord2f(fPosledni.S, fPosledni.T);
    if (fMaPosledni && fSNormalou) glNormal3f(fPosledni.Nx, fPosledni.Ny, fPosledni.Nz);
}

// Clearing the names makes a second call harmless, and clearing fPrazdny makes an empty recording
// invalid again.
void tBufferGeometrie::Uvolni() {
    if (fVrcholy) glDeleteBuffers(1, &fVrcholy);
    if (fIndexy) glDeleteBuffers(1, &fIndexy);
    fVrcholy = fIndexy = 0;
    fBajtu = 0;
    fPrazdny = false;
}

bool tBufferTrojuhelniku::Nahraj(const std::vector<tVrchol>& aVrcholy, const std::vector<uint32_t>& aIndexy) {
    Uvolni();
    if (NahrajBuffery(fVrcholy, fIndexy, aVrcholy.data(), aVrcholy.size() * sizeof(tVrchol), aIndexy.data(),
                      aIndexy.size() * sizeof(uint32_t)))
        return true;
    // One of the two names may have been made, so it is released here.
    Uvolni();
    return false;
}

namespace {

/// The buffers whose arrays are set now between ZacniKresleni and
/// UkonciKresleni, and the buffers bound before.
GLuint gNastavenyBuffer = 0;
// There is a single saved set, so one ZacniKresleni must be closed by UkonciKresleni before the
// next.
GLint gVrcholyPredtim = 0, gIndexyPredtim = 0;

}  // namespace

void tBufferTrojuhelniku::ZacniKresleni() {
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &gVrcholyPredtim);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &gIndexyPredtim);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    for (GLenum a : {GL_COLOR_ARRAY, GL_INDEX_ARRAY, GL_EDGE_FLAG_ARRAY, GL_FOG_COORD_ARRAY, GL_SECONDARY_COLOR_ARRAY,
                     GL_TEXTURE_COORD_ARRAY})
        glDisableClientState(a);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // Zero is never a buffer's name, so the first Vykresli is sure to set its arrays.
    gNastavenyBuffer = 0;
}

void tBufferTrojuhelniku::UkonciKresleni() {
    glPopClientAttrib();
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(gVrcholyPredtim));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(gIndexyPredtim));
    gNastavenyBuffer = 0;
}

void tBufferTrojuhelniku::Vykresli(const tBeh* aBehy, size_t aPocet) const {
    if (!fVrcholy || aPocet == 0) return;
    // Successive draws from one buffer skip the setup. This relies on nobody else changing the
    // bindings or array pointers before UkonciKresleni.
    if (gNastavenyBuffer != fVrcholy) {
        constexpr GLsizei krok = sizeof(tVrchol);
        glBindBuffer(GL_ARRAY_BUFFER, fVrcholy);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fIndexy);
        glNormalPointer(GL_FLOAT, krok, nullptr);
        // The position follows three floats of normal, so it starts at byte 12 of a 24-byte
        // vertex.
        glVertexPointer(3, GL_FLOAT, krok, reinterpret_cast<const void*>(3 * sizeof(float)));
        gNastavenyBuffer = fVrcholy;
    }
    for (size_t i = 0; i < aPocet; ++i) {
        const tBeh& b = aBehy[i];
        // Prvni counts indices while GL wants bytes: a run starting at index 30 begins at byte
        // 120.
        glDrawRangeElements(GL_TRIANGLES, b.MinVrchol, b.MaxVrchol, GLsizei(b.Pocet), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(size_t(b.Prvni) * sizeof(uint32_t)));
    }
}

void tBufferTrojuhelniku::Uvolni() {
    if (fVrcholy) glDeleteBuffers(1, &fVrcholy);
    if (fIndexy) glDeleteBuffers(1, &fIndexy);
    fVrcholy = fIndexy = 0;
}

bool tBufferTrojuhelniku::Platny() const { return fVrcholy && glIsBuffer(fVrcholy) && glIsBuffer(fIndexy); }
