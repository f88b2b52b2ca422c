#pragma once
// Drawing a computed tree with OpenGL: the branches as tubes swept along the
// node chains, cut where a young plant's size limit passes, and the foliage
// as textured quads along the outer branches. A model point (x, y, z), z up,
// is the GL vertex (x, z, y); lengths are size units of the tree and the
// caller scales the modelview matrix. Leaves draw from the drawing thread's
// generator, which the caller seeds.
#include <cstdint>

class tGeneralizedCylinders3D;
class tModelStromuUzel;

class tModelStromuVykreslovani {
public:
    tGeneralizedCylinders3D* Cylindry = nullptr;
    float MaxVelikost = 0;
    float MinVelikostProOlisteni = 0;
    const tModelStromuUzel* MinulyUzel = nullptr;
    float RozestupOlisteni = 0.02f;
    float VelikostOlisteni = 0.05f;
    float OsaListuZplosteniVodorovnych = 0.8f;
    float OsaListuSvisleZaklad = -2.0f, OsaListuSvisleRozptyl = 0;
    float OsaListuSmerVetveZaklad = 2.0f, OsaListuSmerVetveRozptyl = 0;
    float NormalaListuSmerVetveZaklad = 0.2f, NormalaListuSmerVetveRozptyl = 0;
    float NormalaListuSvisleZaklad = 3.0f, NormalaListuSvisleRozptyl = 0;
    float NormalaListuOdKmeneZaklad = 0.4f, NormalaListuOdKmeneRozptyl = 0;
    /// Leaves emitted by the last foliage drawing (for the tests and the benchmarks).
    int64_t PocetListu = 0;
};
