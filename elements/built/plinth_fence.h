#pragma once
// A fence on a plinth: a fence along a polyline standing on a low wall, with
// square posts at both ends and at every vertex (shaped to fit the corner),
// further posts spread along each straight run so that the panels come close
// to a preferred width, plinth pieces between the posts and above each a
// panel of slats, mesh or a solid fill, optionally with an arched top. One
// walk over the line computes the posts and plinth pieces and hands each to
// a post and a panel routine: the plan outline, the plan hatching and the 3D
// body are three sets of such routines.
#include <functional>
#include <memory>

#include "document/polyline_element.h"
#include "elements/built/built_services.h"

class tMaterial;
class tSrafovaniVPudoryseObj;

inline constexpr uint16_t kKodPodezdenyPlot = 32;

/// A face line of a post: through (x1, y1) and (x2, y2); (xx, yy) its
/// crossing with the fence axis where the walk needs it.
struct tPodezdenaCelo {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double xx = 0, yy = 0;
};

/// One post as the walk builds it.
struct tPodezdeny_Sloupek {
    tBod q[4];                ///< the footprint's corners, in order around it
    double stx = 0, sty = 0;  ///< the footprint's centre (middle of corners 1 and 3)
    double vys = 0;           ///< base level
    bool ex = false;          ///< valid
    uint8_t typ = 0;          ///< 0 end or straight, 1 obtuse, 2 acute left, 3 acute right, 4 no post
    tPodezdenaCelo predni;    ///< where the panel before it ends
    tPodezdenaCelo zadni;     ///< where the panel after it starts
    double ox = 0, oy = 0;    ///< the corner's point on the bisector
    struct {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;    ///< plinth corners where the panel before a post-less vertex ended
        bool ex = false, u1 = false, u2 = false;  ///< u2: the last post of the line
    } podez;
};

/// One plinth piece between two posts.
struct tPodezdeny_zidka {
    double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;  ///< the left edge of the segment
    double px1 = 0, py1 = 0, px2 = 0, py2 = 0;  ///< the right edge
    tBod r[4];  ///< left at the post before, left at the post after, right after, right before
    double ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;  ///< the axis end points
};

using tPodezdenyPlot_Sloupek = std::function<void(tPlatno* Kde, bool Srafovat, tPodezdeny_Sloupek& s)>;
using tPodezdenyPlot_Pole =
    std::function<void(tPlatno* Kde, bool Srafovat, tPodezdeny_Sloupek& S, tPodezdeny_Sloupek& A, tPodezdeny_zidka& z)>;

class tPodezdenyPlot : public tLomenice {
public:
    explicit tPodezdenyPlot(tProjektZaklad* pr = nullptr);
    ~tPodezdenyPlot() override;

    void Put(tStream& s) const override;
    void Get(tStream& s) override;
    void Assign(const tObjektQv* source) override;
    void Zobraz(tPlatno& Kde, double ax, double ay, double au) override;
    void VratitVychoziTvar() override;
    uint16_t WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const override;
    void Zobraz_GL(tPlatno& Kde) override;
    void ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) override;
    void DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) override;

    /// Walks the line (absolute plan points) and calls Sloupek for every
    /// post and Pole for every plinth piece; either may be empty. Presne
    /// false lifts every terrain level of a post by 0.01 m. Kde may be
    /// nullptr (no terrain). At most about aNejviceSloupku posts stand
    /// between the vertices: a field narrower than that allows is walked as
    /// the line's length over that many, less a post.
    void ZobrazUseky(tPlatno* Kde, bool Srafovat, const tPodezdenyPlot_Sloupek& Sloupek,
                     const tPodezdenyPlot_Pole& Pole, bool Presne, int32_t aNejviceSloupku = kNejviceSloupku);

    /// The most posts one walk places between the vertices in the plan and
    /// in 3D: posts closer than the line's length over this many make one
    /// band in the plan and one wall in 3D (where each post is a body of its
    /// own, and more would take minutes).
    static constexpr int32_t kNejviceSloupku = 20000;
    static constexpr int32_t kNejviceSloupku3D = 5000;

    uint8_t TypPole = 0;  ///< 0 vertical slats, 1 mesh, 2 solid, 3 horizontal slats
    uint8_t BarvaPole = 4;
    std::unique_ptr<tMaterial> MaterialZdi;
    std::unique_ptr<tMaterial> VrsekZdi;
    std::unique_ptr<tMaterial> MaterialSloupku;
    std::unique_ptr<tMaterial> VrsekSloupku;
    double VyskaPole = 1;
    double SirkaPole = 2.5;
    double VyskaPodezdivky = 0.3;
    double SirkaPodezdivky = 0.2;
    double VyskaSloupku = 1.4;
    double SirkaSloupku = 0.2;
    double SlVnitrni = 0.1;
    double SlVnejsi = 0.1;
    bool Rovnomerne = true;
    bool Sikmo = false;
    double VyskaOblouku = 0;
    bool SloupkyAzKZemi = false;
    std::unique_ptr<tSrafovaniVPudoryseObj> SrafovaniPodezdivka;
    std::unique_ptr<tSrafovaniVPudoryseObj> SrafovaniSloupek;
    tTrCache Tr;

private:
    void PostaveniSloupku(tPlatno* Kde, tPodezdeny_Sloupek& s, bool Presne);
    void PoleMeziSloupky(tPlatno* Kde, bool Srafovat, tPodezdeny_Sloupek& B, tPodezdeny_Sloupek& A, const tBod& P1,
                         const tBod& P2, bool Posledni, const tPodezdenyPlot_Sloupek& Sloupek,
                         const tPodezdenyPlot_Pole& Pole, bool Presne, double aSirkaPole);
    bool Zidka(const tPodezdeny_Sloupek& S, tPodezdeny_Sloupek& A, const tBod& P1, const tBod& P2,
               tPodezdeny_zidka& z) const;
    // the drawing routines
    void SloupekVPudorysu(tPlatno* Kde, bool Srafovat, tPodezdeny_Sloupek& s);
    void PoleVPudorysu(tPlatno* Kde, bool Srafovat, tPodezdeny_zidka& z);
    void Sloupek3D(tPlatno* Kde, tPodezdeny_Sloupek& s);
    void Pole3D(tPlatno* Kde, tPodezdeny_Sloupek& S, tPodezdeny_Sloupek& A, tPodezdeny_zidka& z);
};
