/*
 * Stores, draws and describes a closed outline filled with one material and edged with another.
 * The outline itself lives in the base class, so Put, Get, Assign and the texture listing call the
 * base first and then handle the rim and the two materials. In 3D the rim height picks the path:
 * zero or less draws a flat surface in the ground pass, anything higher draws a basin in the
 * solids pass.
 */
#include "elements/built/sandpit.h"

#include <algorithm>

#include "canvas/drawing_target.h"
#include "canvas/material.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "elements/built/built_services.h"
#include "elements/built/water.h"

tPiskoviste::tPiskoviste(tProjektZaklad* pr)
    : tLomenice(pr), MaterialOkraje(std::make_unique<tMaterial>()), MaterialPlochy(std::make_unique<tMaterial>()) {
    MaterialOkraje->SetTextInt(5);
    MaterialPlochy->SetTextInt(1);
    VratitVychoziTvar();
}

tPiskoviste::~tPiskoviste() = default;

void tPiskoviste::VratitVychoziTvar() { NovyCtverec3m(*this, 0xF00B); }

void tPiskoviste::Put(tStream& s) const {
    tLomenice::Put(s);
    s.WriteDouble(SirkaOkraje);
    MaterialOkraje->Put(s);
    MaterialPlochy->Put(s);
    s.WriteDouble(Vyska);
    s.WriteDouble(OdKraje);
}

// Reads in the order Put writes. A file of version 3392 to 4031 holds the rim width and materials
// but no heights, so the second test must stay separate from the first.
void tPiskoviste::Get(tStream& s) {
    tLomenice::Get(s);
    // a size that is not a number or beyond any such element takes its default
    const tPiskoviste vychozi(nullptr);
    const uint16_t v = LoadedFileVersion();
    if (v >= 3392) {  // older files: the default rim and materials
        SirkaOkraje = ReadSizeOr(s, vychozi.SirkaOkraje);
        MaterialOkraje->Get(s);
        MaterialPlochy->Get(s);
    }
    if (v >= 4032) {
        Vyska = ReadSizeOr(s, vychozi.Vyska);
        OdKraje = ReadSizeOr(s, vychozi.OdKraje);
    } else {
        Vyska = OdKraje = 0;  // older files: a flat sandpit
    }
}

// A source of another type leaves this element wholly unchanged, base part included. The materials
// are assigned into this element's own objects, so the pointers stay separate.
void tPiskoviste::Assign(const tObjektQv* source) {
    const auto* p = dynamic_cast<const tPiskoviste*>(source);
    if (!p) return;
    tLomenice::Assign(source);
    SirkaOkraje = p->SirkaOkraje;
    MaterialOkraje->Assign(p->MaterialOkraje.get());
    MaterialPlochy->Assign(p->MaterialPlochy.get());
    Vyska = p->Vyska;
    OdKraje = p->OdKraje;
}

void tPiskoviste::DejExterniTextury(tVlastniTexturyPouziteVProjektu* PouziteExtTextury) {
    tLomenice::DejExterniTextury(PouziteExtTextury);
    if (PouziteExtTextury)
        tMaterial::PridejPouziteExtTextury({MaterialOkraje.get(), MaterialPlochy.get()}, *PouziteExtTextury);
}

uint16_t tPiskoviste::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 9;
        info->KKat = 17;
        auto* ja = const_cast<tPiskoviste*>(this);
        info->Info1 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {ja->SpocitejPlochu()}) + QStringLiteral(", ") +
                      FormatCisla(QString::fromUtf8("obvod %.2f m"), {ja->SpocitejDelku(false)});
    }
    return kKodPiskoviste;
}

void tPiskoviste::Zobraz(tPlatno& Kde, double ax, double ay, double au) {
    KresliObrysSOkrajem(*this, Kde, ax, ay, au, 17, SirkaOkraje, SirkaOkraje > 0, true);
}

void tPiskoviste::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty()) return;
    if (Vyska <= 0) {
        // Flat: the rim ring at its own ground level, never one left over from another element.
        if (Kde.Co.Contains(tZobrazitCast::zcPovrch))
            KresliPlochuSOkrajem_GL(Kde, *this, SirkaOkraje, *MaterialPlochy, *MaterialOkraje, 0, true);
        return;
    }
    if (!JePruchodTeles(Kde)) return;
    const double zaklad = MaTeren(Kde) ? Base : 0;
    // The sand cannot sink below the base: with Vyska 0.2 and OdKraje 0.1 it lies 0.1 above it,
    // while OdKraje 0.5 is cut to 0.2 and puts it exactly on the base.
    const double pokles = std::min(OdKraje, Vyska);
    KresliNadrz_GL(Kde, *this, Vyska + zaklad - pokles, Vyska + zaklad, SirkaOkraje, *MaterialOkraje, *MaterialPlochy,
                   zaklad);
}
