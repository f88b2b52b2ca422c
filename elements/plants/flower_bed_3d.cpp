// The 3D drawing of a flower bed: a carpet of generic perennial clumps in the
// bed's leaf and flower colours, jittered, sized and coloured at random from a
// seed of the bed's position, or, as a ground cover or without a plant, one
// slab of the plants' height; the mulch layer under it.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/point_buffers.h"
#include "canvas/texture_generation.h"
#include "canvas/mixture_swatches.h"
#include "core/palette.h"
#include "core/random_generator.h"
#include "document/drawing_settings.h"
#include "document/polyline_walker.h"
#include "document/project_base.h"
#include "document/project_sun.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/ground_3d.h"
#include "elements/plants/perennial.h"
#include "elements/plants/plant_element_support.h"
#include "elements/plants/plant_symbols.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_record.h"
#include "plantlook/vector_plant_drawings.h"

namespace {
constexpr int kSkvrny = 64;  // side of the speckle texture
}  // namespace

double tZahon::KoeficientSirky(const tDrevina* d) const {
    if (!d) return r->Vyska / 300.0;
    const int16_t ks = d->TrvCha.KsMDo;
    const double f = ks != 0 ? 1.2 / std::sqrt(std::fabs(double(ks))) : 1;
    const int h = (int(d->TrvCha.VyskaOd) + int(d->TrvCha.VyskaDo)) / 2;
    return h > 0 && r->Vyska > 0 ? f * r->Vyska / h : f;
}

void tZahon::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty()) return;
    if (r->Vyska == 0) {
        if (!Kde.Co.Contains(tZobrazitCast::zcPovrch)) return;
    } else if (!Kde.Co.Contains(tZobrazitCast::zc3D) && !Kde.Co.Contains(tZobrazitCast::zcStin)) {
        return;
    }
    const auto [p, v, drevina, koruna] = KresleniRostliny(*this, *r);
    if (JeVykacena(p, *r)) return;
    const tDrevina* d = r->Rost >= 0 ? drevina : nullptr;
    // the seed: the low 32 bits of the IEEE double of the position's mean
    tRandomSeedScope seed(SeedOfPosition(X, Y, Uhel));
    const tNadTerenemGL nad(NadTerenem);
    const double mulc = r->MulcovaniTloustka > 0 ? r->MulcovaniTloustka / 1000.0 : 0;
    tmglDynAxyz_D b;
    if (Pokryv || !d || mulc > 0) {
        b.StdHodnota = 0.01;
        const tLomenaCara& l = fCary.front();
        WalkPolyline(nullptr, &b, 0, X, Y, Uhel, l.PocetVrcholu(), l.Vrcholy.data(), l.tCary, 0, false, true,
                     LineSegmentToBufferXZ, 0);
        OrientGroundBufferUp(b);
    }
    if (mulc > 0 && b.PocetBodu() >= 3) {
        PrepareMulchMaterialGL(Kde, &r->DejMulcovaniMaterial());
        tmglDynAxyz_D m = b;
        DrawGroundAreaGL(Kde, m, mulc);
        EnableTexturing(false);
    }
    PrepareGlColourMode(Kde, 0, false);
    const int mesic = v ? v->AktMesic : 6;
    const bool zima = JeZima(mesic) && !Stalezeleny;
    double vyska = 0.02, koef = 1;
    const bool kvete =
        !zima && (!v || v->ZobrazitKvety) && (!d || d->TrvCha.KvetyMesice[size_t(std::clamp(mesic, 1, 12) - 1)]);
    if (!zima) {
        koef = PerennialSpringGrowth(d, mesic, Stalezeleny);
        vyska = r->Vyska / 100.0 * koef;
    }
    if (mulc > 0 && vyska <= mulc) return;  // the plants are under the mulch
    if (Pokryv || !d) {
        if (b.PocetBodu() < 3) return;
        if (!Kde.Dratene3D_obrysy) {
            if (!v || !v->NLQ_D3 || v->TexturyBarvou) {
                SetGlColourBgra(Kde, VylosujBarvuListuBgra(0));
            } else {
                // a speckled texture of 64 x 64 colours drawn from the mixture of the month
                if (zima) {
                    BuildFourColourMixture(PaletaBgra[4], PaletaBgra[15], PaletaBgra[15], PaletaBgra[15], 0);
                } else if (kvete) {
                    BuildMixturePalette({BarvyListuBgra[0], BarvyListuBgra[1], BarvyKvetuBgra[0], BarvyKvetuBgra[1],
                                         BarvyKvetuBgra[2], BarvyKvetuBgra[3], BarvyKvetuBgra[4]},
                                        {ListyV[0], ListyV[1], KvetyV[0], KvetyV[1], KvetyV[2], KvetyV[3], KvetyV[4]});
                } else {
                    BuildMixturePalette({BarvyListuBgra[0], BarvyListuBgra[1]}, {ListyV[0], ListyV[1]});
                }
                // picked with the bed's own seed, not the swatches' running generator, so
                // that every drawing of the bed shows the same speckles
                std::vector<uint32_t> t(size_t(kSkvrny * kSkvrny));
                for (uint32_t& c : t) c = SwapRedBlue(MixturePalette[size_t(RandomInt(256))]) | 0xFF000000u;
                SetImmediateTexture(Kde, kSkvrny, kSkvrny, reinterpret_cast<const uint8_t*>(t.data()), 1);
                EnableTexturing(true);
            }
        }
        DrawGroundAreaGL(Kde, b, vyska > 0 ? vyska : 0);
        return;
    }
    if (!(vyska > 0) || KsNaM2 <= 0) return;
    // single plants: every one the plant's vector drawing, or a clump without one
    const tVdf2Kresba* kresba = r->Rost >= 0 ? Vdf2Cache().DejKresbu(r->Rost, DejProjekt()) : nullptr;
    const double sirka = KoeficientSirky(d) * koef;
    const double spon = 1 / std::sqrt(KsNaM2);
    const int32_t vahyListy = SoucetVahListy(), vahyKvety = SoucetVahKvety();
    Rozmisti(&Kde, X, Y, Uhel, [&](double m, double y) {
        const double xx = m + (RandomReal() - 0.5) * 0.2 * spon;
        const double yy = y + (RandomReal() - 0.5) * 0.2 * spon;
        double h = 0;
        if (Kde.AktTeren) {
            const auto& teren = TerenPlochy3D().ZjistiVysku;
            if (!teren || !teren(Kde, xx, yy, h)) return;  // outside the terrain
        }
        const TAlphaColor listy = VylosujBarvuListuBgra(RandomInt(vahyListy));
        const TAlphaColor kvety = VylosujBarvuKvetuBgra(RandomInt(vahyKvety));
        glPushMatrix();
        glTranslated(xx, h, -yy);
        const float velikost = float((1 - RandomReal() * 0.3) * vyska);
        if (kresba && DrawPerennialDrawingGL(Kde, *kresba, xx, yy, sirka, velikost, kvete, listy, kvety)) {
            glPopMatrix();
            return;
        }
        glTranslated(0, velikost / 2.0, 0);
        glScaled(sirka, velikost, sirka);
        glRotated(90, 1, 0, 0);
        DrawPerennialGL(Kde, mesic, 1, 1, listy, kvety, true, d, zima);
        glPopMatrix();
    });
}
