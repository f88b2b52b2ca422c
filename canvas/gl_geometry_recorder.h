#pragma once
// Geometry that is the same from frame to frame (a tree's branches and
// leaves) kept in GL buffers: while a recorder is active on the thread, the
// tube builder and the leaves send their vertices to it instead of to GL
// (through the small immediate-mode functions below); the recorded quads,
// quad strips and triangles become one indexed triangle list (each
// distinct vertex once; triangles with two corners in one place, which
// cover no pixel, left out), which a kept buffer draws with one call. The
// triangles and their vertex order are those the driver makes of the same
// primitives compiled into a display list, so the picture is the one the
// kept display lists gave.
#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

/// A run of the recorded triangles with the box of their vertices, so that
/// a run wholly outside the view can be left out.
struct tUsekGeometrie {
    uint32_t Prvni = 0, Pocet = 0;  ///< indices
    uint32_t MinVrchol = 0xFFFFFFFFu, MaxVrchol = 0;
    std::array<float, 3> Min{1e30f, 1e30f, 1e30f}, Max{-1e30f, -1e30f, -1e30f};
};

struct tZaznamenanyVrchol {
    float S = 0, T = 0;
    float Nx = 0, Ny = 0, Nz = 1;
    float X = 0, Y = 0, Z = 0;
    bool operator==(const tZaznamenanyVrchol&) const = default;
};

class tZaznamGeometrie {
public:
    tZaznamGeometrie();
    ~tZaznamGeometrie();
    tZaznamGeometrie(const tZaznamGeometrie&) = delete;
    tZaznamGeometrie& operator=(const tZaznamGeometrie&) = delete;

    void Begin(GLenum aRezim);
    void TexCoord(float s, float t) { fAktualni.S = s, fAktualni.T = t, fSTexturou = true; }
    void Normal(float x, float y, float z) { fAktualni.Nx = x, fAktualni.Ny = y, fAktualni.Nz = z, fSNormalou = true; }
    void Vertex(float x, float y, float z);
    void End();

    const std::vector<tZaznamenanyVrchol>& Vrcholy() const { return fVrcholy; }
    const std::vector<uint32_t>& Indexy() const { return fIndexy; }
    /// The runs of about kTrojuhelnikuUseku triangles each, in order (whole primitives).
    std::vector<tUsekGeometrie> Useky() const;
    static constexpr uint32_t kTrojuhelnikuUseku = 1024;
    /// The texture coordinate and normal of the last vertex given (GL's
    /// current values after the immediate drawing).
    const tZaznamenanyVrchol& Posledni() const { return fAktualni; }
    bool MaPosledni() const { return fMaPosledni; }
    /// Whether any vertex was given a texture coordinate or a normal (the
    /// others take GL's current ones when drawn).
    bool STexturou() const { return fSTexturou; }
    bool SNormalou() const { return fSNormalou; }
    /// False when a kind of primitive came that is not kept (points, lines,
    /// fans ...): such a recording is drawn as it comes instead.
    bool Celistvy() const { return fCelistvy; }

    /// The recorder that takes the vertices of this thread now, or none.
    static tZaznamGeometrie* Aktivni();

private:
    uint32_t Index(const tZaznamenanyVrchol& v);
    void PridejDoUseku(uint32_t i);

    GLenum fRezim = 0;
    bool fUvnitr = false, fMaPosledni = false, fSTexturou = false, fSNormalou = false, fCelistvy = true;
    tZaznamenanyVrchol fAktualni;
    std::vector<tZaznamenanyVrchol> fPrimitivum, fVrcholy;
    std::vector<uint32_t> fIndexy;
    std::vector<tUsekGeometrie> fUseky;
    std::vector<uint32_t> fTabulka;  ///< open hashing of the distinct vertices (index + 1, 0 free)
    tZaznamGeometrie* fPredchozi = nullptr;
};

/// Immediate-mode calls that go to the active recorder, else to GL.
namespace zaznam_gl {
inline void Begin(GLenum m) {
    if (tZaznamGeometrie* z = tZaznamGeometrie::Aktivni())
        z->Begin(m);
    else
        glBegin(m);
}
inline void End() {
    if (tZaznamGeometrie* z = tZaznamGeometrie::Aktivni())
        z->End();
    else
        glEnd();
}
inline void TexCoord(float s, float t) {
    if (tZaznamGeometrie* z = tZaznamGeometrie::Aktivni())
        z->TexCoord(s, t);
    else
        glTexCoord2f(s, t);
}
inline void Normal(float x, float y, float z) {
    if (tZaznamGeometrie* r = tZaznamGeometrie::Aktivni())
        r->Normal(x, y, z);
    else
        glNormal3f(x, y, z);
}
inline void Vertex(float x, float y, float z) {
    if (tZaznamGeometrie* r = tZaznamGeometrie::Aktivni())
        r->Vertex(x, y, z);
    else
        glVertex3f(x, y, z);
}
}  // namespace zaznam_gl

/// Recorded geometry in a vertex and an index buffer of the current GL
/// context (made there, freed there: the owner frees it while its context
/// is current, or forgets it when the context goes; going out of scope
/// frees nothing).
class tBufferGeometrie {
public:
    tBufferGeometrie() = default;
    ~tBufferGeometrie() = default;
    tBufferGeometrie(const tBufferGeometrie&) = delete;
    tBufferGeometrie& operator=(const tBufferGeometrie&) = delete;

    /// Uploads the recording; false when it is not whole or GL gave no buffers.
    bool Nahraj(const tZaznamGeometrie& z);
    /// Draws the triangles with the current state and leaves GL's current
    /// texture coordinate and normal as the immediate drawing would; with a
    /// clip matrix (ClipMatrixOfView) the runs wholly outside it are left out.
    void Vykresli(const std::array<double, 16>* aKlip = nullptr) const;
    /// Runs drawn by the last drawing (for the tests).
    int PocetVykreslenychUseku() const { return fVykreslenychUseku; }
    /// Frees the buffers (the context they were made in must be current).
    void Uvolni();
    /// Drops the names without freeing them (their context has gone).
    void Zapomen() { fVrcholy = fIndexy = 0, fPrazdny = false; }
    /// Uploaded and its buffers still there (an empty recording counts).
    bool Platny() const;
    size_t Bajtu() const { return fBajtu; }
    int32_t PocetIndexu() const { return fPocetIndexu; }

private:
    GLuint fVrcholy = 0, fIndexy = 0;
    int32_t fPocetIndexu = 0;
    uint32_t fPocetVrcholu = 0;
    std::vector<tUsekGeometrie> fUseky;
    mutable int fVykreslenychUseku = 0;
    size_t fBajtu = 0;
    bool fPrazdny = false;
    bool fMaPosledni = false, fSTexturou = false, fSNormalou = false;
    tZaznamenanyVrchol fPosledni;
};

/// Triangles of plain vertices (a normal and a position each) in a vertex
/// and an index buffer of the current GL context, drawn by runs of whole
/// triangles, so that a body drawn in parts costs the driver one draw per
/// run of neighbouring parts instead of one per part, and each vertex the
/// run's triangles share is transformed once. Freed as tBufferGeometrie is.
class tBufferTrojuhelniku {
public:
    /// Normal x, y, z, then position x, y, z.
    using tVrchol = std::array<float, 6>;
    /// A run of the triangles: its first index and their count, the least
    /// and the greatest vertex they use.
    struct tBeh {
        uint32_t Prvni = 0, Pocet = 0, MinVrchol = 0, MaxVrchol = 0;
    };
    /// Uploads the vertices and the triangles' indices; false when GL gave no buffers.
    bool Nahraj(const std::vector<tVrchol>& aVrcholy, const std::vector<uint32_t>& aIndexy);
    /// Draws the runs with the current state; only between ZacniKresleni and UkonciKresleni.
    void Vykresli(const tBeh* aBehy, size_t aPocet) const;
    /// The vertex and normal arrays on, the other arrays off, until
    /// UkonciKresleni puts the client state and the buffers back.
    static void ZacniKresleni();
    static void UkonciKresleni();
    void Uvolni();
    bool Platny() const;

private:
    GLuint fVrcholy = 0, fIndexy = 0;
};
