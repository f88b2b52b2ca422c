/*
 * Draws one woody plant with OpenGL as a computed 3D model, a flat snapshot of that model, a
 * raster drawing on a billboard or a shaded crown. DrawWoodyPlantGL picks the look from the wanted
 * mode and the plant's size on screen, and falls step by step towards the crown when a look cannot
 * be had. Models go through KresliModel to KresliModelStromuGL, which records branches and leaves
 * into GL buffers once and replays them from a cache shared by the whole program. The caller must
 * have a GL context current and the modelview matrix placed at the plant's position, with y
 * pointing up.
 */
#include "elements/plants/woody_plant_3d.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QObject>
#include <QOpenGLContext>
#include <array>
#include <map>
#include <memory>
#include <cmath>

#include "canvas/drawing_target.h"
#include "canvas/generalized_cylinders.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/gl_drawing_routines.h"
#include "canvas/gl_geometry_recorder.h"
#include "canvas/material.h"
#include "canvas/texture_generation.h"
#include "core/bounded_integers.h"
#include "core/plane_geometry.h"
#include "core/random_generator.h"
#include "document/drawing_settings.h"
#include "document/element_root.h"
#include "document/project_base.h"
#include "document/project_sun.h"
#include "document/view_settings.h"
#include "elements/plants/crown_3d.h"
#include "elements/plants/plant_element_support.h"
#include "elements/plants/tree_snapshots.h"
#include "plantdb/growth_curves.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_record.h"
#include "plantlook/computed_tree_cache.h"
#include "plantlook/raster_plant_drawings.h"
#include "plantlook/tree_model_definition.h"
#include "plantlook/tree_model_drawing.h"

// One mutable instance for the whole program, made on first use: a change through the reference
// takes effect at the next plant drawn.
tNastaveniStromu3D& NastaveniStromu3D() {
    static tNastaveniStromu3D n;
    return n;
}

// Snapshots and computed models both ask for their tree with this seed, so a plant keeps the same
// tree when its screen size moves it from one look to the other.
uint16_t SeminkoStromu3D() { return PlantDbSettings().usernr; }

namespace {

/// Size classes (hundredths) of a plant beyond any plant are held at this.
constexpr int32_t kNejvetsiTrida = 1000000000;

// May be null; the callers here test it and then use defaults.
const tVykres* VykresPlatna(const tPlatno& Kde) { return NastaveniVykresu(Kde.Projekt); }

bool KreslitStin(const tPlatno& Kde) { return Kde.Co.Contains(tZobrazitCast::zcStin); }

// Reduces a wanted look to one the target can show. Old drawings need a target that takes drawn
// shapes and are not used in the shadow pass; new drawings need only such a target. The default
// branch also catches kr_DleNastaveni, so an unresolved setting ends as a shaded crown.
tKresleniRostlin Namapuj(const tPlatno& Kde, tKresleniRostlin m) {
    using enum tKresleniRostlin;
    switch (m) {
        case kr_StareKresby: return Kde.SmiKresleneTvary() && !KreslitStin(Kde) ? kr_StareKresby : kr_Stinovane;
        case kr_3dModely: return kr_3dModely;
        case kr_NoveKresby: return Kde.SmiKresleneTvary() ? kr_NoveKresby : kr_Stinovane;
        default: return kr_Stinovane;
    }
}

}  // namespace

// The element's own mode wins unless it is kr_DleNastaveni, which defers to the project's. A
// drawing with NLQ_D3 off overrides both with shaded crowns; without a drawing that test is
// skipped.
tKresleniRostlin EffectivePlantDrawing(const tPlatno& Kde, tKresleniRostlin aElementMode,
                                       tKresleniRostlin aProjectMode) {
    const tVykres* v = VykresPlatna(Kde);
    if (v && !v->NLQ_D3) return tKresleniRostlin::kr_Stinovane;
    return Namapuj(Kde, aElementMode == tKresleniRostlin::kr_DleNastaveni ? aProjectMode : aElementMode);
}

// The look for a plant whose model cannot be drawn, so the result must not be kr_3dModely again: a
// project set to models gets the new drawings, and Namapuj may reduce those further to shaded
// crowns.
tKresleniRostlin FallbackPlantDrawing(const tPlatno& Kde, tKresleniRostlin aProjectMode) {
    if (aProjectMode == tKresleniRostlin::kr_3dModely) aProjectMode = tKresleniRostlin::kr_NoveKresby;
    if (aProjectMode == tKresleniRostlin::kr_3dModely) return tKresleniRostlin::kr_Stinovane;
    const tKresleniRostlin m = Namapuj(Kde, aProjectMode);
    return m == tKresleniRostlin::kr_3dModely ? tKresleniRostlin::kr_Stinovane : m;
}

// Projects the foot (the current origin) and two upper points at (w, h, w) and (-w, h, w), and
// returns the longer distance from the foot in pixels. With the foot at (100, 100) and the points
// at (130, 140) and (70, 140) the result is 50. A failed projection gives 0, which
// DrawWoodyPlantGL treats as a very small tree. The modelview matrix must already include the
// plant's base height.
double TreeScreenSize(double w, double h) {
    std::array<double, 16> model{}, proj{};
    std::array<GLint, 4> vp{};
    glGetDoublev(GL_MODELVIEW_MATRIX, model.data());
    glGetDoublev(GL_PROJECTION_MATRIX, proj.data());
    glGetIntegerv(GL_VIEWPORT, vp.data());
    double bx, by, bz, x1, y1, z1, x2, y2, z2;
    if (!gluProject(0, 0, 0, model.data(), proj.data(), vp.data(), &bx, &by, &bz)) return 0;
    if (!gluProject(w, h, w, model.data(), proj.data(), vp.data(), &x1, &y1, &z1)) return 0;
    if (!gluProject(-w, h, w, model.data(), proj.data(), vp.data(), &x2, &y2, &z2)) return 0;
    return std::max(std::hypot(x1 - bx, y1 - by), std::hypot(x2 - bx, y2 - by));
}

// Multiplies a turn about the vertical axis into the current matrix, so the caller has to push and
// pop it. In perspective the angle depends on the plant's own position, in axonometry it is the
// same for the whole view; with neither, nothing is turned.
void TurnBillboardToViewer(const tPlatno& Kde, double x, double y) {
    if (KreslitStin(Kde)) {
        RotateToViewDirection(Kde);
        return;
    }
    if (Kde.Perspektiva) {
        const auto& h = Kde.Hodnoty3D;
        glRotated(VectorAngle(y - h.StredY, h.StredX - x) * 180 / 3.14159265358979, 0, 1, 0);
    } else if (const auto* a = dynamic_cast<const tParAxonometrie0Obj*>(Kde.Par3D)) {
        glRotated(a->Otoceni, 0, 1, 0);
    }
}

// Whole degrees from 0 (seen level) to 90 (from straight above). In perspective a viewer 3 and 4
// away in plan and 5 above the foot gives d = 7.07 and asin(0.707) = 45. A viewer below the foot
// gives a negative angle, held at 0.
int ViewElevationForTree(const tPlatno& Kde, double x, double y, double aBaseHeight) {
    double e = 0;
    if (KreslitStin(Kde)) {
        // the sun's altitude of the view; the setting's when the view has no sun
        e = SunElevationOfView(Kde);
        if (e < 0) e = NastaveniStromu3D().VyskaSlunceStupne;
    } else if (const auto* p = dynamic_cast<const tParPerspektiva0Obj*>(Kde.Par3D); p && Kde.Perspektiva) {
        const double dx = x - p->StredX, dy = y - p->StredY, dz = p->StredZ - aBaseHeight;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        // The clamp keeps rounding from pushing the ratio outside the range of asin; a viewer
        // exactly at the foot would divide by zero and gets 0.
        e = d > 0 ? std::asin(std::clamp(dz / d, -1.0, 1.0)) * 180 / 3.14159265358979 : 0;
    } else if (const auto* a = dynamic_cast<const tParAxonometrie0Obj*>(Kde.Par3D)) {
        e = a->Nadhled();
    }
    return std::clamp(static_cast<int>(std::lround(e)), 0, 90);
}

namespace {

/// Branches and leaves of a drawn tree kept in GL buffers, per GL context:
/// a tree of one model, size and colour is the same geometry wherever it
/// stands, so it is built once and drawn from then on (trees sharing one
/// computed tree share its buffers, placed by their own matrices). The key
/// holds all the geometry depends on: the computed tree's identity, the
/// changes of its nodes and its drawing scale (two plants of one computed
/// tree at other sizes each find theirs), the size limit and scale, the
/// cross-section, the texture width round the trunk and the leaf
/// parameters taken from the definition.
/// Materials and textures are set outside the buffers, so they follow
/// their changes by themselves.
struct tKlicGeometrie {
    // Buffers belong to the context they were made in, so the same tree drawn in two contexts has
    // two entries.
    const void* Kontext;
    uint64_t Jedinec, ZmenyJedince;
    std::array<float, 4> MeritkoPrumeru;
    float Velikost, Meritko, TexturaSirka;
    int Profil;
    bool Listy;
    std::array<float, 14> ParametryListu;
    // Orders the keys member by member for the map. Floats compare exactly, so even a tiny change
    // of size makes a new entry, and a NaN in a key would break the ordering the map relies on.
    auto operator<=>(const tKlicGeometrie&) const = default;
};
struct tGeometrieStromu {
    tBufferGeometrie Vetve, Listy;
    bool MaVetve = false, MaListy = false;
    // The value of Hodiny at the last use; the smallest one in a context is freed first.
    uint64_t Pouzito = 0;
    size_t Bajtu() const { return Vetve.Bajtu() + Listy.Bajtu(); }
};
struct tUlozeneGeometrie {
    std::map<tKlicGeometrie, std::unique_ptr<tGeometrieStromu>> Polozky;
    // Buffer bytes per context. The presence of an entry also records that the context's
    // destruction signal is already connected, so entries must be added only together with that
    // connection.
    std::map<const void*, size_t> BajtuKontextu;
    uint64_t Hodiny = 0;
    /// Per context; a 32-bit program keeps less of its address space for it.
    size_t Limit = sizeof(void*) >= 8 ? size_t(256) << 20 : size_t(64) << 20;
};
tUlozeneGeometrie& GeometrieStromu() {
    // kept to the very end: a context may go after the program's statics
    static auto* m = new tUlozeneGeometrie;
    return *m;
}

// Drops all that is kept for a context about to be destroyed.
void ZapomenKontext(const void* ctx) {
    tUlozeneGeometrie& u = GeometrieStromu();
    const bool soucasny = QOpenGLContext::currentContext() == ctx;
    for (auto it = u.Polozky.begin(); it != u.Polozky.end();) {
        if (it->first.Kontext != ctx) {
            ++it;
            continue;
        }
        // GL deletes names in the current context, so buffers are freed only when ctx is that one;
        // otherwise they are just forgotten, as the call would hit another context's buffers.
        for (tBufferGeometrie* b : {&it->second->Vetve, &it->second->Listy}) soucasny ? b->Uvolni() : b->Zapomen();
        it = u.Polozky.erase(it);
    }
    // Without this a later context at the same address would look already connected and would
    // never be cleaned up.
    u.BajtuKontextu.erase(ctx);
}

/// Frees the least recently drawn geometry of the current context until its
/// buffers fit the limit again (the one in use now stays).
void UvolniNadLimit(const void* ctx, const tGeometrieStromu* aPouzita) {
    tUlozeneGeometrie& u = GeometrieStromu();
    size_t& bajtu = u.BajtuKontextu[ctx];
    // With a limit of 256 MB and 300 MB held, entries of 30 and 20 MB go, oldest first, leaving
    // 250. The context must be current, since Uvolni releases its buffers.
    while (bajtu > u.Limit) {
        auto nejstarsi = u.Polozky.end();
        for (auto it = u.Polozky.begin(); it != u.Polozky.end(); ++it)
            if (it->first.Kontext == ctx && it->second.get() != aPouzita &&
                (nejstarsi == u.Polozky.end() || it->second->Pouzito < nejstarsi->second->Pouzito))
                nejstarsi = it;
        // Only the geometry in use is left: it stays even if it exceeds the limit alone.
        if (nejstarsi == u.Polozky.end()) return;
        // The count is unsigned; taking the smaller value keeps it from wrapping below zero.
        bajtu -= std::min(bajtu, nejstarsi->second->Bajtu());
        nejstarsi->second->Vetve.Uvolni();
        nejstarsi->second->Listy.Uvolni();
        u.Polozky.erase(nejstarsi);
    }
}

/// The kept geometry of the key in the current context (made empty when new
/// or when its buffers went), or none without a context.
tGeometrieStromu* DejGeometrii(const tKlicGeometrie& klic) {
    // The caller then draws the geometry directly, without buffers.
    if (!klic.Kontext) return nullptr;
    tUlozeneGeometrie& u = GeometrieStromu();
    auto it = u.Polozky.find(klic);
    if (it != u.Polozky.end() && ((it->second->MaVetve && !it->second->Vetve.Platny()) ||
                                  (it->second->MaListy && !it->second->Listy.Platny()))) {
        // deleted behind our back (a context that shares its names went)
        size_t& bajtu = u.BajtuKontextu[klic.Kontext];
        // The size is read before the buffers forget their contents, so the context's total stays
        // right.
        bajtu -= std::min(bajtu, it->second->Bajtu());
        it->second->Vetve.Zapomen();
        it->second->Listy.Zapomen();
        u.Polozky.erase(it);
        it = u.Polozky.end();
    }
    if (it == u.Polozky.end()) {
        if (!u.BajtuKontextu.contains(klic.Kontext)) {
            auto* ctx = static_cast<QOpenGLContext*>(const_cast<void*>(klic.Kontext));
            // Connected once per context, on its first geometry. The lambda holds only the
            // pointer, which serves as the key to clean up.
            QObject::connect(ctx, &QOpenGLContext::aboutToBeDestroyed, [ctx] { ZapomenKontext(ctx); });
            u.BajtuKontextu[klic.Kontext] = 0;
        }
        it = u.Polozky.emplace(klic, std::make_unique<tGeometrieStromu>()).first;
    }
    // The entry lives behind a unique_ptr, so the returned pointer survives other insertions and
    // ends only when its own entry is erased.
    it->second->Pouzito = ++u.Hodiny;
    return it->second.get();
}

/// The geometry made by aKresli, recorded into b once, then drawn from it.
template <class F>
void KresliZBufferu(const void* ctx, tGeometrieStromu& g, tBufferGeometrie& b, bool& aMa,
                    const std::array<double, 16>* aKlip, F&& aKresli) {
    if (!aMa) {
        {
            // The recorder lives only in this block, so it is gone before the plain drawing below
            // runs when the upload fails.
            tZaznamGeometrie z;
            aKresli();
            aMa = b.Nahraj(z);
        }
        if (!aMa) {
            // aMa stays false, so the next drawing tries to record again.
            aKresli();  // not kept: drawn as it comes
            return;
        }
        // The bytes are booked before the limit is checked, and g is passed as in use so that it
        // cannot be evicted just before it is drawn.
        GeometrieStromu().BajtuKontextu[ctx] += b.Bajtu();
        UvolniNadLimit(ctx, &g);
    }
    b.Vykresli(aKlip);
}

}  // namespace

// Counts only the current context; without one the result is zero, as no entry is ever stored for
// a null context.
tUlozenaGeometrieStromu UlozenaGeometrieStromu() {
    tUlozenaGeometrieStromu v;
    const void* ctx = QOpenGLContext::currentContext();
    for (const auto& [k, g] : GeometrieStromu().Polozky)
        if (k.Kontext == ctx) ++v.Pocet, v.Bajtu += g->Bajtu();
    return v;
}

// A lowered limit frees nothing at once: it is applied at the next upload of new geometry in that
// context.
size_t& LimitGeometrieStromu() { return GeometrieStromu().Limit; }

// Here s is the scale from model to scene units, g the size limit of the drawn branches and uhel
// the turn in degrees. Two lambdas produce the geometry, either into buffers or straight to GL;
// colours, materials and matrices are set outside them.
void KresliModelStromuGL(tPlatno& Kde, const tModelStromuDefinice& def, const tModelStromuJedinec& j, float s, float g,
                         double uhel, uint8_t kura, uint8_t listy, int hc, int wc, int aProfil) {
    // Leaf code 0 means a bare tree, and wireframe outlines leave the leaves out as well.
    const bool olisteni = listy != 0 && !Kde.Dratene3D_obrysy;
    // Texture repeats round the trunk: a size factor of 0.3 gives 0.3 * 3.14159 * 50, rounded to
    // 47, then held between 1 and the definition's maximum. That maximum must be at least 1 for
    // the clamp to be valid.
    const long opakovani = std::lround(DrevinaSizeFactor(hc, wc) * 3.14159265358979 * 50);
    const float texturaSirka = float(std::clamp<long>(opakovani, 1, def.TexturuKmeneOpakovatMax()));
    tModelStromuVykreslovani vl;
    vl.MaxVelikost = g;
    // For a bare tree vl keeps its default leaf parameters, so the leaf settings of the definition
    // do not split the key.
    if (olisteni) def.NastavVykreslovaniListu(vl, s);
    const void* ctx = QOpenGLContext::currentContext();
    // Whatever changes the vertices made by the two lambdas below must be part of this key, or a
    // stale buffer would be drawn. The turn and the bark and leaf colours are left out because
    // they are applied at drawing time.
    const tKlicGeometrie klic{
        ctx,
        j.Poradi(),
        j.PocetZmen(),
        j.MeritkoPrumeru(),
        g,
        s,
        texturaSirka,
        aProfil,
        olisteni,
        {vl.MinVelikostProOlisteni, vl.RozestupOlisteni, vl.VelikostOlisteni, vl.OsaListuZplosteniVodorovnych,
         vl.OsaListuSvisleZaklad, vl.OsaListuSvisleRozptyl, vl.OsaListuSmerVetveZaklad, vl.OsaListuSmerVetveRozptyl,
         vl.NormalaListuSmerVetveZaklad, vl.NormalaListuSmerVetveRozptyl, vl.NormalaListuSvisleZaklad,
         vl.NormalaListuSvisleRozptyl, vl.NormalaListuOdKmeneZaklad, vl.NormalaListuOdKmeneRozptyl}};
    tGeometrieStromu* geo = DejGeometrii(klic);
    auto vetve = [&] {
        tGeneralizedCylinders3D valce(true);
        tDynAxyFlt profil;
        for (int i = 0; i < aProfil; ++i) {
            // The cross-section is a regular polygon of diameter 1; with aProfil 4 its corners are
            // (0.5, 0), (0, 0.5), (-0.5, 0) and (0, -0.5).
            const double a = 2 * 3.14159265358979 * i / aProfil;
            profil.LineTo(float(0.5 * std::cos(a)), float(0.5 * std::sin(a)));
        }
        valce.PouzijTvar(profil);
        valce.SetTexturaSirka(texturaSirka);
        tModelStromuVykreslovani v;
        v.Cylindry = &valce;
        v.MaxVelikost = g;
        j.GlVykresli(v);
    };
    auto listyGeometrie = [&] {
        tModelStromuVykreslovani v = vl;
        // The fixed seed makes the random choices of the foliage repeat, so geometry rebuilt or
        // drawn without buffers matches the earlier one.
        const tRandomSeedScope seminko(11);
        j.GlVykresliOlisteni(v);
    };
    glPushMatrix();
    glRotated(uhel, 0, 1, 0);
    glScalef(s, s, s);
    // parts of the kept geometry wholly outside the view are left out
    std::array<double, 16> klip;
    const std::array<double, 16>* orez = geo && ClipMatrixOfView(klip) ? &klip : nullptr;
    glPushAttrib(GL_ENABLE_BIT);
    // The scale above also scales the normals; without normalizing, the lighting would change with
    // the tree's size.
    glEnable(GL_NORMALIZE);
    if (def.PouzitMaterialKmene && def.MaterialKmene) {
        def.MaterialKmene->mglPriprav(Kde);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        // The glPopMatrix at the end acts on the current matrix mode, so it has to be modelview
        // again.
        glMatrixMode(GL_MODELVIEW);
    } else {
        EnableTexturing(false);
        // A bark code whose colour is 0 gets a fixed opaque colour instead.
        SetGlColourBgra(Kde, ColourCodeBgra(kura) ? ColourCodeBgra(kura) : 0xFF404A55u);
    }
    tGeneralizedCylinders3D::PripravVykresleni();
    if (geo) {
        KresliZBufferu(ctx, *geo, geo->Vetve, geo->MaVetve, orez, vetve);
    } else {
        vetve();
    }
    if (olisteni) {
        // A local copy, so that shifting the hue for this plant does not alter the definition
        // shared by others.
        tMaterial list;
        list.Assign(def.MaterialListu.get());
        const TAlphaColor b = ColourCodeBgra(listy);
        // Swaps red and blue for TColor and drops alpha: 0xFF336699 becomes 0x996633.
        list.SpocitejNovyHsvPosun(list.NahradniBarva(),
                                  TColor((b >> 16) & 0xFF) | TColor(b & 0xFF00) | (TColor(b & 0xFF) << 16));
        list.mglPriprav(Kde);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        // Leaves are seen from both sides.
        glDisable(GL_CULL_FACE);
        glEnable(GL_ALPHA_TEST);
        // Fragments with alpha of 0.5 or less are discarded, which cuts out the leaf shape without
        // sorting leaves by depth.
        glAlphaFunc(GL_GREATER, 0.5f);
        if (geo) {
            KresliZBufferu(ctx, *geo, geo->Listy, geo->MaListy, orez, listyGeometrie);
        } else {
            listyGeometrie();
        }
    }
    EnableTexturing(false);
    glPopAttrib();
    glPopMatrix();
}

namespace {

/// The model look; false when the plant has no model, tree or snapshot.
bool KresliModel(tPlatno& Kde, const tObjektQv& e, const tDrevina& d, const tTvar& koruna, double x, double y,
                 double zaklad, float h, float w, float w0, int mesic, bool snimek) {
    const tCharakt& ch = d.Cha;
    auto* polozka =
        ModelyStromuDefiniceCache().DejPolozkuBezChyby(d.Zadal & 0x7FFF, d.Cislo & 0x7FFF, e.DejProjekt(), true);
    if (!polozka || !polozka->ModelExistuje() || !polozka->Definice) return false;
    const tModelStromuDefinice& def = *polozka->Definice;
    const int32_t pomer = tModelStromuJedinec::SpocitejPomerStran(w, h);
    // The record holds hundredths of a unit while w and h are whole units, hence the division by
    // 100.
    const int32_t stdPomer = tModelStromuJedinec::SpocitejPomerStran(ch.Sirka / 100.0f, ch.Vyska / 100.0f);
    double p;
    // Percent of the record's size, measured on its larger dimension: h = 5 with Vyska 1000 gives
    // 5 * 10000 / 1000 = 50. The width branch uses w0, the width before the caller's limit, so
    // that limiting the width does not make the tree look younger. Above 100 the value is cut.
    if (ch.Vyska >= ch.Sirka)
        p = ch.Vyska > 0 ? h * 1e4 / ch.Vyska : 100;
    else if (ch.Sirka < 1)
        p = 100;
    else
        p = w0 * 1e4 / ch.Sirka;
    p = std::min(p, 100.0);
    const uint8_t listy = ch.kListy[std::clamp(mesic, 1, 12) - 1];
    if (snimek) {
        glPushMatrix();
        TurnBillboardToViewer(Kde, x, y);
        const int elevace = ViewElevationForTree(Kde, x, y, zaklad);
        if (tModelStromuSnimek* s = SnapshotCache().DejSnimek(Kde, polozka, SeminkoStromu3D(), ch.Vyska, koruna,
                                                              elevace, RoundedWithin(p, -kNejvetsiTrida, 100), pomer,
                                                              stdPomer, listy, 0, 0, ch.Kura)) {
            s->GlZobraz(Kde, h, elevace, pomer);
            glPopMatrix();
            return true;
        }
        // Popped on failure too, so the caller can go on to the fallback look with an unchanged
        // matrix.
        glPopMatrix();
        return false;
    }
    auto* strom =
        ModelyStromuJedinecCache().DejPolozku(def, polozka->DefiniceHash, SeminkoStromu3D(), pomer, koruna, true);
    if (!strom || !strom->Jedinec()) return false;
    tModelStromuJedinec& j = *strom->Jedinec();
    const float H = ch.Vyska / 100.0f;
    const float r = def.OpravdovyRust();
    float g, k;
    // Below the size r, growth is split between leaving out branches (g) and plain scaling (k),
    // with g * k still equal to p: p = 20 and r = 60 give g = 40 and k = 0.5. From r upwards only
    // g changes.
    if (r > p) {
        g = float((p + r) / 2);
        k = float(p / g);
    } else {
        g = float(p);
        k = 1;
    }
    // A ratio of 150 enlarges the scale by half.
    if (pomer > 100) k = k * pomer / 100.0f;
    // Must equal the scale passed to KresliModelStromuGL below. It is set at each drawing because
    // plants of other sizes can share this cached tree.
    j.AktualniDelitelVelikosti = H * k;
    // Has to come before KresliModelStromuGL, which reads the tree's change count and diameter
    // scale for its key.
    if (j.MinulaVelikost != g)
        j.NastavVelikost(DrevinaSizeFactor(RoundedWithin(h * 100, -kNejvetsiTrida, kNejvetsiTrida),
                                           RoundedWithin(w * 100, -kNejvetsiTrida, kNejvetsiTrida)) *
                             def.KmenyTloustka(),
                         def.SpojovaniVetviKoeficient(), g);
    // Derives the turn from the position, so neighbours differ yet each plant keeps its angle
    // between redraws: x = 10, y = 4 gives 3.304, of which 0.304 makes about 109 degrees. Using
    // floor keeps the fraction in 0 to 1 for negative coordinates too.
    double f = (x + 0.175 * y) / 3.238721;
    f -= std::floor(f);
    KresliModelStromuGL(Kde, def, j, H * k, g, f * 360, ch.Kura, listy, ch.Vyska, ch.Sirka, 4);
    return true;
}

}  // namespace

void DrawWoodyPlantGL(tPlatno& Kde, const tObjektQv& e, const tRostlinaObj& r, double x, double y, double aBaseHeight,
                      const tDrevina& d, int aMonth, tKresleniRostlin aMode, tKresleniRostlin aFallbackMode,
                      int aMaxWidthCm) {
    using enum tKresleniRostlin;
    if (d.TypPolozky >= 10) return;
    const tVykres* v = VykresPlatna(Kde);
    // The month asked for, else the drawing's, else June.
    const int mesic = aMonth > 0 ? aMonth : (v ? v->AktMesic : 6);
    float h = 0, w = 0;
    VelikostRostliny(e, d, r, h, w);
    const float w0 = w;
    if (aMaxWidthCm > 0 && w > aMaxWidthCm / 100.0f) w = aMaxWidthCm / 100.0f;
    // Written as negated comparisons so that a NaN size is rejected as well.
    if (!(w > 0) || !(h > 0)) return;
    // out of the view (or, in the shadow pass, its shadow out of it): nothing to draw;
    // the box is generous for crowns, models and pictures wider than the record says
    const double dosah = std::max(w, h);
    // Runs before the translation below, so the base height is added here: base 2, h 10 and w 6
    // give a box from 1.5 to 17.5 in height and 10 to each side.
    if (BoxOutsideView(-dosah, aBaseHeight - 0.5, -dosah, dosah, aBaseHeight + 1.5 * h + 0.5, dosah)) return;
    const bool realna = v && v->Realna;
    const int stari = v ? v->Stari : 0;
    // The plant's own shape comes first, then the young crown in realistic drawings. With
    // KorunaZlom 20, an age of 5 plus 10 years uses Koruna0, while 5 plus 15 already uses Koruna.
    const tTvar& koruna = (r.Par & tRostlinaObj::kVlastniTvar)           ? r.Tvar
                          : (realna && r.Vek + stari < d.Cha.KorunaZlom) ? d.Cha.Koruna0
                                                                         : d.Cha.Koruna;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    if (aBaseHeight != 0) glTranslated(0, aBaseHeight, 0);
    tKresleniRostlin mode = aMode;
    if (mode == kr_3dModely) {
        const double s = TreeScreenSize(w, h);
        const auto& n = NastaveniStromu3D();
        // A threshold of 0 switches its replacement off, and the shaded crown is tested first.
        // With thresholds of 20 and 80 pixels, a tree of 15 is shaded, one of 50 is a snapshot and
        // one of 200 a full model.
        const bool stinovane = n.StinovaneMistoModeluOdVelikosti != 0 && s <= n.StinovaneMistoModeluOdVelikosti;
        const bool snimek = !stinovane && n.SnimkyMistoModeluOdVelikosti != 0 && s <= n.SnimkyMistoModeluOdVelikosti;
        if (stinovane) {
            mode = kr_Stinovane;
        } else if (Kde.Dratene3D_obrysy) {
            glPopMatrix();
            return;
        } else if (KresliModel(Kde, e, d, koruna, x, y, aBaseHeight, h, w, w0, mesic, snimek)) {
            glPopMatrix();
            return;
        } else {
            // A fallback of kr_NoveKresby is tried next; any other value goes straight to the
            // shaded crown, so the model is not attempted twice.
            mode = aFallbackMode;
        }
    }
    const bool zima = JeZima(mesic);
    if (mode == kr_NoveKresby) {
        // the raster drawing on a billboard facing the viewer; a plant whose
        // drawing cannot be had is drawn in the fallback look
        if (tNovaKresbaCache* k = NoveKresbyCache().DejKresbu(d.Tva.NovyLetni3D, true)) {
            // Month 1 to 12 becomes index 0 to 11 of the colour tables.
            const size_t m = size_t(std::clamp(mesic, 1, 12) - 1);
            glPushMatrix();
            TurnBillboardToViewer(Kde, x, y);
            const bool ok = k->GlZobrazDrevinu(&Kde, koruna, h, w, d.Cha.kListy[m], d.Cha.kKvety[m], d.Cha.kPlody[m],
                                               d.Cha.Kura, true);
            glPopMatrix();
            if (ok) {
                glPopMatrix();
                return;
            }
        }
    }
    // vector shapes are not drawn yet: their plants show as shaded crowns
    KresliKorunu3D(Kde, koruna, mesic, w / 2.0, h, !v || v->NLQ_D3, d, zima);
    // Matches the push made before the look was chosen; the early returns above each do their own
    // pop.
    glPopMatrix();
}
