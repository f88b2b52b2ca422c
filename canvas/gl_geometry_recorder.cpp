#define GL_GLEXT_PROTOTYPES 1
#include "canvas/gl_geometry_recorder.h"

#include <GL/glext.h>

#include <algorithm>
#include <cstring>

namespace {

thread_local tZaznamGeometrie* gAktivni = nullptr;

uint32_t HashVrcholu(const tZaznamenanyVrchol& v) {
    uint32_t b[8];
    std::memcpy(b, &v, sizeof b);
    uint32_t h = 2166136261u;
    for (uint32_t x : b) h = (h ^ x) * 16777619u;
    return h ^ (h >> 15);
}

bool StejneBity(const tZaznamenanyVrchol& a, const tZaznamenanyVrchol& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

static_assert(sizeof(tZaznamenanyVrchol) == 8 * sizeof(float), "eight floats, no padding");

tZaznamGeometrie::tZaznamGeometrie() : fPredchozi(gAktivni) { gAktivni = this; }

tZaznamGeometrie::~tZaznamGeometrie() { gAktivni = fPredchozi; }

tZaznamGeometrie* tZaznamGeometrie::Aktivni() { return gAktivni; }

void tZaznamGeometrie::Begin(GLenum aRezim) {
    fRezim = aRezim;
    fUvnitr = true;
    fPrimitivum.clear();
}

void tZaznamGeometrie::Vertex(float x, float y, float z) {
    fAktualni.X = x, fAktualni.Y = y, fAktualni.Z = z;
    fMaPosledni = true;
    if (fUvnitr) fPrimitivum.push_back(fAktualni);
}

uint32_t tZaznamGeometrie::Index(const tZaznamenanyVrchol& v) {
    if (fTabulka.size() < 2 * (fVrcholy.size() + 1)) {
        // grow (a power of two) and hash the distinct vertices again
        size_t velikost = 1024;
        while (velikost < 4 * (fVrcholy.size() + 1)) velikost *= 2;
        fTabulka.assign(velikost, 0);
        for (uint32_t i = 0; i < fVrcholy.size(); ++i) {
            size_t j = HashVrcholu(fVrcholy[i]) & (velikost - 1);
            while (fTabulka[j]) j = (j + 1) & (velikost - 1);
            fTabulka[j] = i + 1;
        }
    }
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

void tZaznamGeometrie::End() {
    if (!fUvnitr) return;
    fUvnitr = false;
    const std::vector<tZaznamenanyVrchol>& p = fPrimitivum;
    const size_t n = p.size();
    auto tri = [&](size_t a, size_t b, size_t c) {
        fIndexy.push_back(Index(p[a]));
        fIndexy.push_back(Index(p[b]));
        fIndexy.push_back(Index(p[c]));
    };
    // the triangles GL makes of each kind, in its vertex order: the same
    // pixels as the immediate drawing
    switch (fRezim) {
        case GL_TRIANGLES:
            for (size_t i = 0; i + 2 < n; i += 3) tri(i, i + 1, i + 2);
            break;
        case GL_QUADS:
            for (size_t i = 0; i + 3 < n; i += 4) tri(i, i + 1, i + 3), tri(i + 1, i + 2, i + 3);
            break;
        case GL_QUAD_STRIP:
            for (size_t i = 0; i + 3 < n; i += 2) tri(i + 2, i, i + 3), tri(i, i + 1, i + 3);
            break;
        default: fCelistvy = false;  // kept only as the kinds above
    }
    fPrimitivum.clear();
}

bool tBufferGeometrie::Nahraj(const tZaznamGeometrie& z) {
    Uvolni();
    if (!z.Celistvy()) return false;
    fMaPosledni = z.MaPosledni();
    fPosledni = z.Posledni();
    fSTexturou = z.STexturou();
    fSNormalou = z.SNormalou();
    fPocetIndexu = int32_t(z.Indexy().size());
    fPrazdny = fPocetIndexu == 0;
    if (fPrazdny) return true;
    glGenBuffers(1, &fVrcholy);
    glGenBuffers(1, &fIndexy);
    if (!fVrcholy || !fIndexy) {
        Uvolni();
        return false;
    }
    GLint predA = 0, predE = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &predA);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &predE);
    const size_t bv = z.Vrcholy().size() * sizeof(tZaznamenanyVrchol), bi = z.Indexy().size() * sizeof(uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, fVrcholy);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bv), z.Vrcholy().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fIndexy);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(bi), z.Indexy().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, GLuint(predA));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(predE));
    fBajtu = bv + bi;
    fPocetVrcholu = uint32_t(z.Vrcholy().size());
    return true;
}

bool tBufferGeometrie::Platny() const { return fPrazdny || (fVrcholy && glIsBuffer(fVrcholy) && glIsBuffer(fIndexy)); }

void tBufferGeometrie::Vykresli() const {
    if (fVrcholy && fPocetIndexu > 0) {
        glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
        GLint predA = 0, predE = 0;
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &predA);
        glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &predE);
        glBindBuffer(GL_ARRAY_BUFFER, fVrcholy);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fIndexy);
        constexpr GLsizei krok = sizeof(tZaznamenanyVrchol);
        const auto posun = [](size_t b) { return reinterpret_cast<const void*>(b); };
        for (GLenum a : {GL_COLOR_ARRAY, GL_INDEX_ARRAY, GL_EDGE_FLAG_ARRAY, GL_FOG_COORD_ARRAY, GL_SECONDARY_COLOR_ARRAY})
            glDisableClientState(a);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, krok, posun(offsetof(tZaznamenanyVrchol, X)));
        if (fSNormalou) {
            glEnableClientState(GL_NORMAL_ARRAY);
            glNormalPointer(GL_FLOAT, krok, posun(offsetof(tZaznamenanyVrchol, Nx)));
        } else {
            glDisableClientState(GL_NORMAL_ARRAY);
        }
        if (fSTexturou) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, krok, posun(offsetof(tZaznamenanyVrchol, S)));
        } else {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        glDrawRangeElements(GL_TRIANGLES, 0, fPocetVrcholu - 1, fPocetIndexu, GL_UNSIGNED_INT, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, GLuint(predA));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, GLuint(predE));
        glPopClientAttrib();
    }
    if (fMaPosledni && fSTexturou) glTexCoord2f(fPosledni.S, fPosledni.T);
    if (fMaPosledni && fSNormalou) glNormal3f(fPosledni.Nx, fPosledni.Ny, fPosledni.Nz);
}

void tBufferGeometrie::Uvolni() {
    if (fVrcholy) glDeleteBuffers(1, &fVrcholy);
    if (fIndexy) glDeleteBuffers(1, &fIndexy);
    fVrcholy = fIndexy = 0;
    fBajtu = 0;
    fPrazdny = false;
}
