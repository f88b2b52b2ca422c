/*
 * Adds a thickness and mulch data to the area element, which supplies the outline and the joining
 * of paths. The thickness Vyska links the parts: it sets the height of the 3D surface, and
 * together with the Mulcovani flag it decides whether the area reports a mulch volume. Put and Get
 * must stay in step, with the added fields following the base part.
 */
#include "elements/built/paved_area.h"

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/material.h"
#include "canvas/point_buffers.h"
#include "core/file_version.h"
#include "core/number_format.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/project_base.h"
#include "document/polyline_walker.h"
#include "elements/built/built_services.h"
#include "elements/built/path.h"

tZpevnenaPlocha::tZpevnenaPlocha(tProjektZaklad* pr) : tPlocha0(pr) {
    NastavMaterialNoveCesty(*Material, pr);
}

tZpevnenaPlocha::tZpevnenaPlocha(tProjektZaklad* pr, tKeCteni k) : tPlocha0(pr, k) {
    NastavMaterialNoveCesty(*Material, pr);
}

void tZpevnenaPlocha::Put(tStream& s) const {
    tPlocha0::Put(s);
    s.WriteDouble(Vyska);
    s.WriteBool(Mulcovani);
    WriteStringToStream(s, MulcovaniNazevMaterialu);
}

void tZpevnenaPlocha::Get(tStream& s) {
    tPlocha0::Get(s);
    // Each field is read only from files new enough to hold it; otherwise the member keeps its
    // value. A file of version 4000 gives the height and the flag but no mulch name.
    if (LoadedFileVersion() > 3660) {  // older files: flat, no mulch
        Vyska = ReadSizeOr(s, 0);      // one that is not a number or beyond any area: flat
        Mulcovani = s.ReadBool();
    }
    if (LoadedFileVersion() > 4571) MulcovaniNazevMaterialu = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
}

void tZpevnenaPlocha::ImportZeStareVerze_Get(tStream& s, tImportInfo& ii) {
    tPlocha0::ImportZeStareVerze_Get(s, ii);
    Material->SetTextInt(s.ReadByte());
}

// A source of another kind still passes on what the base class can take; only the fields below
// need a paved area.
void tZpevnenaPlocha::Assign(const tObjektQv* source) {
    if (!source) return;
    tPlocha0::Assign(source);
    const auto* z = dynamic_cast<const tZpevnenaPlocha*>(source);
    if (!z) return;
    Material->Assign(z->Material.get());
    Vyska = z->Vyska;
    Mulcovani = z->Mulcovani;
    MulcovaniNazevMaterialu = z->MulcovaniNazevMaterialu;
}

uint16_t tZpevnenaPlocha::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 3;
        info->KKat = 41;
        auto* ja = const_cast<tZpevnenaPlocha*>(this);
        info->Info1 = FormatCisla(QString::fromUtf8("plocha %.2f m²"), {ja->SpocitejPlochu()}) + QStringLiteral(", ") +
                      FormatCisla(QString::fromUtf8("obvod %.2f m"), {ja->SpocitejDelku(false)});
    }
    return kKodZpevnenaPlocha;
}

// Both a positive height and the flag are needed. The volume is height times area: 0.1 m over 20
// m² gives 2 m³.
void tZpevnenaPlocha::DejVlastnostiMulce(QString& aMaterial, double& Plocha, double& Objem) {
    if (Vyska > 0 && Mulcovani) {
        aMaterial = MulcovaniNazevMaterialu;
        Plocha = SpocitejPlochu();
        Objem = Vyska * Plocha;
        return;
    }
    tPlocha0::DejVlastnostiMulce(aMaterial, Plocha, Objem);
}

// A null element gives false as well, since the cast then yields null.
bool tZpevnenaPlocha::SmiPripojit(tObjektQv* Prvek) const { return dynamic_cast<tCesta*>(Prvek) != nullptr; }

void tZpevnenaPlocha::Zobraz_GL(tPlatno& Kde) {
    if (fCary.empty() || !KresliSePovrch3D(Kde, Vyska)) return;
    PrepareGlColourMode(Kde, 2, false);
    tmglDynAxyz_D b;
    if (Vyska == 0) b.StdHodnota = 0.005;
    const size_t od = fCary.size() == 1 ? 0 : 1;
    for (size_t c = od; c < fCary.size(); ++c)
        WalkPolyline(&Kde, &b, 0, X, Y, Uhel, fCary[c].PocetVrcholu(), fCary[c].Vrcholy.data(), fCary[c].tCary, 0,
                     false, true, LineSegmentToBufferXZ, 0);
    KresliPlochuZeme3D(Kde, Material.get(), b, Vyska, 1, 0);
}
