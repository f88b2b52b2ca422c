#pragma once
// A regular grid over the fast run's valid points and edges: the crossing
// test and the test for points inside a triangle answer there as walking
// every edge and point would.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory_resource>
#include <vector>

#include "core/bounded_integers.h"
#include "terrain/huge_page_arrays.h"
#include "terrain/terrain_model.h"
#include "terrain/triangulation_network.h"

namespace triangulation_detail {

/// A regular grid over the valid points (fixed) and the edges (growing) of
/// the network.
class tMrizkaPropojeni {
public:
    explicit tMrizkaPropojeni(const tSitBehu& aSit);

    int Sloupec(double x) const { return VRozsahu((x - X0) / Krok, Nx - 1); }
    int Radek(double y) const { return VRozsahu((y - Y0) / Krok, Ny - 1); }
    /// TruncatedWithin(v, 0, aMax), which the walks ask for several times a
    /// cell: between the bounds the conversion itself truncates, without
    /// rounding to a whole number first.
    static int VRozsahu(double v, int aMax) {
        if (!(v > 0)) return 0;
        if (!(v < aMax)) return aMax;
        return int(v);
    }
    size_t Bunka(double x, double y) const { return size_t(Radek(y)) * size_t(Nx) + size_t(Sloupec(x)); }

    /// Files the edge e of the network (edges come in the network's order;
    /// one without both points is filed in no cell). aProverena: the way from
    /// its first point to its second was tested with ProtinajiciUsecka, and
    /// no edge crossed, against every edge filed before it but the one filed
    /// just before it when that one has the same second point.
    void PridanaUsecka(int32_t e, bool aProverena = false);

    /// tUseckaTerenu::ProtinaSeS of the edge e.
    bool Protina(int32_t e, double x1, double y1, double x2, double y2) const {
        if (fSit.E[size_t(e)].b1 < 0 || fSit.E[size_t(e)].b2 < 0) return false;
        const tKonce& k = KonceUsecek[size_t(e)];
        return UseckyTerenuSeProtinaji(x1, y1, x2, y2, k[0], k[1], k[2], k[3]);
    }

    /// Protina, answered without the exact test when the edge has an end at
    /// an end of the segment (a point of a step's triangle, mostly) and its
    /// other end lies clearly off the segment's line.
    bool ProtinaMimoKonce(int32_t e, double x1, double y1, double x2, double y2) const;

    /// An edge that the segment crosses, -1 when none does.
    int32_t ProtinajiciUsecka(double x1, double y1, double x2, double y2) const;

    /// The same for a segment that may be the edge aHrana of the network (-1
    /// for none): the answer for one tested when it was filed is known.
    int32_t ProtinajiciUsecka(double x1, double y1, double x2, double y2, int32_t aHrana) const {
        return aHrana >= 0 && BezKrizeni(aHrana, x1, y1, x2, y2) ? -1 : ProtinajiciUsecka(x1, y1, x2, y2);
    }

    /// Whether the segment is the edge e from its first point to its second,
    /// filed as tested, with only tested edges filed after it: then no edge
    /// crosses it. The edges filed before it crossed none when it was tested
    /// (those of the same cells are read again for it). Each later edge was
    /// tested against the edges of its own cells, which are the cells it is
    /// filed in, so it saw this edge wherever the two share a cell; the exact
    /// test answers alike with its two segments swapped (it computes the same
    /// meeting point bit for bit), and the one edge a later one was not tested
    /// against, the one filed just before it, is tested with it as it is filed.
    bool BezKrizeni(int32_t e, double x1, double y1, double x2, double y2) const {
        if (e <= fPosledniNeproverena || size_t(e) >= fProverena.size() || !fProverena[size_t(e)]) return false;
        const tKonce& k = KonceUsecek[size_t(e)];
        return k[0] == x1 && k[1] == y1 && k[2] == x2 && k[3] == y2;
    }

    /// Whether a valid point other than the three, not being deleted, lies
    /// inside or on the triangle p, q, r.
    bool NejakyBodVTrojuhelniku(int32_t ip, int32_t iq, int32_t ir) const;

    /// Every cell the segment passes through (with a hair of slack, so that
    /// two crossing segments always share a cell), from its first end toward
    /// its second; stops when f answers true and then answers true itself.
    template <class F>
    bool ProjdiBunkyUsecky(double x1, double y1, double x2, double y2, F&& f) const {
        return ProjdiBunkyUsecky(x1, y1, x2, y2, Krok * 1e-6, f);
    }

    /// The same with the slack e: every cell within e of the segment along both axes.
    template <class F>
    bool ProjdiBunkyUsecky(double x1, double y1, double x2, double y2, double e, F&& f) const {
        const bool nahoru = y2 >= y1, doprava = x2 >= x1;
        const int jz = Radek(nahoru ? y1 - e : y1 + e), jk = Radek(nahoru ? y2 + e : y2 - e);
        for (int j = jz;; j += nahoru ? 1 : -1) {
            const double ya = Y0 + j * Krok - e, yb = Y0 + (j + 1) * Krok + e;
            double xa, xb;
            if (y1 == y2) {
                xa = std::min(x1, x2);
                xb = std::max(x1, x2);
            } else {
                const double ta = std::clamp((ya - y1) / (y2 - y1), 0.0, 1.0),
                             tb = std::clamp((yb - y1) / (y2 - y1), 0.0, 1.0);
                xa = x1 + (x2 - x1) * ta;
                xb = x1 + (x2 - x1) * tb;
                if (xa > xb) std::swap(xa, xb);
            }
            const int i1 = Sloupec(xa - e), i2 = Sloupec(xb + e);
            const size_t radek = size_t(j) * size_t(Nx);
            if (doprava) {
                for (int i = i1; i <= i2; ++i)
                    if (f(radek + size_t(i))) return true;
            } else {
                for (int i = i2; i >= i1; --i)
                    if (f(radek + size_t(i))) return true;
            }
            if (j == jk) return false;
        }
    }

    const tSitBehu& fSit;
    double X0 = 0, Y0 = 0, Krok = 1;
    int Nx = 1, Ny = 1;
    tVelkyVektor<int32_t> Zacatky, BodyVBunkach;
    tVelkyVektor<int32_t> PoziceBodu;  ///< per valid point, its place in BodyVBunkach
    /// per place, the point's position among the candidates: ties between
    /// equal keys go by it
    tVelkyVektor<int32_t> PoradiVBunkach;
    /// x, y, z of the points in the order of BodyVBunkach, close together
    /// for the keys of a cell
    tVelkyVektor<std::array<double, 3>> XYZVBunkach;
    tVelkyVektor<double> ZMin, ZMax;  ///< per cell

    /// Makes RozsahVysek answer (the contour mode asks it for whole rings of cells).
    void PripravRozsahyVysek();

    /// The least ZMin and the largest ZMax of the cells k1 to k2 of row
    /// number c (aRadek) or of column number c, widened into aMin and aMax:
    /// a few reads whatever the length, once PripravRozsahyVysek was called.
    void RozsahVysek(bool aRadek, int c, int k1, int k2, double& aMin, double& aMax) const;
    /// The height range of blocks of kBlokZ x kBlokZ cells.
    static constexpr int kBlokZ = 8;
    int BNx = 1, BNy = 1;
    std::vector<double> BlokZMin, BlokZMax;
    /// x1, y1, x2, y2 of each edge of the network, and 1 / its larger extent along an axis
    using tKonce = std::array<double, 5>;
    /// An edge filed in a cell, with its ends there too: the crossing test
    /// reads a cell's edges in one run of memory, 40 bytes an edge. The
    /// reciprocal of its larger extent only widens a margin that sends an
    /// edge to the exact test: rounded up to a float, the margin grows by at
    /// most about a part in ten million, which only sends a few more there.
    struct tUsekVBunce {
        tUsekVBunce(const tKonce& aK, int32_t aE) : k{aK[0], aK[1], aK[2], aK[3]}, kU(NahoruNaFloat(aK[4])), e(aE) {}
        std::array<double, 4> k;
        float kU;
        int32_t e;
    };
    /// v as a float no smaller than v (a number that is not one stays so).
    static float NahoruNaFloat(double v) {
        float f = float(v);
        if (double(f) < v) f = std::nextafter(f, std::numeric_limits<float>::infinity());
        return f;
    }
    tVelkyVektor<std::pmr::vector<tUsekVBunce>> Usecky;  ///< per cell, edges of the network
    tVelkyVektor<tKonce> KonceUsecek;
    /// per edge: filed as tested (PridanaUsecka's aProverena), and crossing
    /// none filed so far as far as the test with the edge filed before it shows
    tVelkyVektor<uint8_t> fProverena;
    /// the last edge filed untested (-1 for none): what an edge filed before it crosses is not known
    int32_t fPosledniNeproverena = -1;

    /// Whether the edge k, with an end at an end of the segment from (x1, y1)
    /// to (x2, y2), is surely not crossed by it: the segment's line meets
    /// the edge at that end. du is |ux| + |uy| of the segment, sp and sq the
    /// side numbers of the edge's ends against its line. The exact test's
    /// rounding moves that meeting point by about 1e-16 s^2 L / |det| (s the
    /// largest coordinate, L the longer length, det the other end's side
    /// number), far less than a millionth of the segment while the other end
    /// is clearly off the line.
    bool KoncemMimo(const double* k, double x1, double y1, double x2, double y2, double du, double sp,
                    double sq) const {
        if (!((k[0] == x1 && k[1] == y1) || (k[0] == x2 && k[1] == y2) || (k[2] == x1 && k[3] == y1) ||
              (k[2] == x2 && k[3] == y2)))
            return false;
        return DruhyKonecMimo(k, du, sp, sq);
    }
    /// KoncemMimo of an edge known to have an end at an end of the segment.
    bool DruhyKonecMimo(const double* k, double du, double sp, double sq) const {
        const double de = std::fabs(k[2] - k[0]) + std::fabs(k[3] - k[1]);
        return std::max(std::fabs(sp), std::fabs(sq)) > 100 * MezStrany * (std::max(du, de) / du + 1);
    }
    double MezStrany = 0;

private:
    /// The cells a walk of the crossing test went through, whole (it found no
    /// edge), and its segment.
    struct tProslaUsecka {
        static constexpr uint32_t kBunek = 30;  ///< a longer walk is not kept
        std::array<double, 4> k{};
        std::array<uint32_t, kBunek> bunky{};
        uint32_t pocet = 0;
        bool cela = false;
    };
    /// The last two whole walks of the crossing test (its one caller is the
    /// growth's thread): a step tests the ways to its point from both ends of
    /// its edge last and then files the new edges, in the cells those walks
    /// went through (the cells follow from the segment alone).
    mutable std::array<tProslaUsecka, 2> fProsle;
    mutable size_t fDalsiProsla = 0;

    /// The crossing test of one segment against edges filed in the cells.
    struct tTestUsecky {
        tTestUsecky(const tMrizkaPropojeni& aM, double aX1, double aY1, double aX2, double aY2)
            : m(aM), x1(aX1), y1(aY1), x2(aX2), y2(aY2) {}
        /// tUseckaTerenu::ProtinaSeS of the edge with the ends k (x1, y1,
        /// x2, y2) and aKU no less than 1 / its larger extent along an axis.
        inline bool Protina(const double* k, double aKU) const;
        const tMrizkaPropojeni& m;
        const double x1, y1, x2, y2;
        const double ux = x2 - x1, uy = y2 - y1, du = std::fabs(ux) + std::fabs(uy);
        const double kU = 1 / std::max(std::fabs(ux), std::fabs(uy));
    };

    /// Runs of cells along the rows (0) and the columns (1), cut into blocks
    /// of kUsek cells: per cell, the least ZMin and the largest ZMax from the
    /// start of its block to it (Od) and from it to the end of its block (Do);
    /// per block, those of the whole block.
    static constexpr int kUsek = 8;
    struct tRozsahy {
        std::vector<double> OdMin, OdMax, DoMin, DoMax, BlokMin, BlokMax;
        int Delka = 0, Bloku = 0;
    };
    std::array<tRozsahy, 2> fRozsahy;
    size_t BunkaRady(bool aRadek, int c, int k) const {
        return aRadek ? size_t(c) * size_t(Nx) + size_t(k) : size_t(k) * size_t(Nx) + size_t(c);
    }

public:
    double Meritko = 1;  ///< the largest coordinate's magnitude, at least 1
};

}  // namespace triangulation_detail
