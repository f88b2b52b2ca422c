/*
 * Draws a shapefile from disk in the plan and the 3D views and answers the element's queries about
 * it. Drawing, distances, point queries and bounds all go through ZajistiNacteniPodkladu, which
 * caches either the loaded container or a failure mark, so callers must cope with null. The
 * placement stays in the element and is handed over with each call, so moving or turning the
 * underlay needs no new reading. A changed Soubor takes effect only after OdstranNactenyPodklad,
 * as Get and Assign do.
 */
#include "geodata/shapefile_underlay.h"

#include <GL/gl.h>

#include "canvas/drawing_target.h"
#include "canvas/gl_colour_modes.h"
#include "canvas/texture_generation.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/palette.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/project.h"

namespace {
/// The project's switch of all GIS underlays; on for a target without a project.
bool GisZobrazitProjektu(const tPlatno& Kde) {
    // The cast also gives null for a project of another type, which then counts as switched on.
    const auto* p = dynamic_cast<const tProjekt*>(Kde.Projekt);
    return !p || p->PripojeneGisZobrazit;
}

TAlphaColor CtiBarvu(tStream& s) { return ReadLoadedFileColour(s, 5074); }
}  // namespace

// Both colours start as the first palette entry, replacing the zeros of the member initialisers.
tVlozenyPodkladShp::tVlozenyPodkladShp(tProjektZaklad* pr)
    : tPrvekPudorysu(pr), Barva2DBgra(PaletaBgra[0]), Barva3DBgra(PaletaBgra[0]) {}

tVlozenyPodkladShp::~tVlozenyPodkladShp() = default;

uint16_t tVlozenyPodkladShp::WhoAmI(tWhoAmi* info, tProjektZaklad* pr) const {
    if (info) {
        info->Kat = 15;
        info->KKat = 75;
        info->Info1 = QStringLiteral("Poznámka: %1, soubor: %2").arg(PoznamkaKPodkladu, Soubor);
        // Only the project's selected element gets the details of its selected line, and asking
        // for them may read the file from disk.
        if (pr && pr->BodPrvek == this)
            if (tEsriShp* shp = ZajistiNacteniPodkladu()) {
                QStringList radky = shp->DejDoplnujiciInformace(pr->BodCara);
                // A row "A<tab>B" becomes "A = B", and the rows are then joined with "; " into one
                // text.
                for (QString& r : radky) r.replace(QLatin1Char('\t'), QStringLiteral(" = "));
                info->Info2 = radky.join(QStringLiteral("; "));
            }
    }
    return kKodVlozenyPodkladShp;
}

// The fields carry no names or tags in the stream, so their order and widths must match Get
// exactly. Neither the loaded shapes nor the failure mark is written.
void tVlozenyPodkladShp::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    WriteStringToStream(s, Soubor);
    WriteStringToStream(s, PoznamkaKPodkladu);
    s.WriteBool(Zobrazit2D);
    s.WriteBool(Zobrazit3D);
    s.WriteDouble(PosunX);
    s.WriteDouble(PosunY);
    s.WriteDouble(PosunZ);
    s.WriteDouble(Rotace);
    s.WriteUInt32(Barva2DBgra);
    s.WriteUInt32(Barva3DBgra);
    s.WriteByte(SymbolBodu);
    s.WriteInt32(SymbolBodu2DVelikostPx);
    s.WriteDouble(SymbolBodu3DVelikostM);
    s.WriteByte(KodovaniZnakuVDbf);
}

void tVlozenyPodkladShp::Get(tStream& s) {
    // Soubor is about to change; a container kept from before would go on showing the previous
    // file's shapes under the new name.
    OdstranNactenyPodklad();
    tPrvekPudorysu::Get(s);
    Soubor = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    PoznamkaKPodkladu = ReadStringFromStream(s, LoadedFileHasAnsiStrings());
    Zobrazit2D = s.ReadBool();
    Zobrazit3D = s.ReadBool();
    // a shift off every plan, a turn or a symbol size not a number or beyond
    // what the dialog takes: the default
    const tVlozenyPodkladShp vychozi;
    // The value is taken from the stream before it is judged, so a rejected one still leaves the
    // stream at the next field.
    PosunX = FiniteOr(s.ReadDouble(), vychozi.PosunX, kNejvetsiSouradnice);
    PosunY = FiniteOr(s.ReadDouble(), vychozi.PosunY, kNejvetsiSouradnice);
    PosunZ = FiniteOr(s.ReadDouble(), vychozi.PosunZ, kNejvetsiSouradnice);
    Rotace = FiniteOr(s.ReadDouble(), vychozi.Rotace, kNejvetsiOtoceniPodkladu);
    Barva2DBgra = CtiBarvu(s);
    Barva3DBgra = CtiBarvu(s);
    SymbolBodu = s.ReadByte();
    SymbolBodu2DVelikostPx = ReadCountOr(s, vychozi.SymbolBodu2DVelikostPx, 0, kNejvetsiSymbolBodu2DPx);
    SymbolBodu3DVelikostM = ReadInRangeOr(s, vychozi.SymbolBodu3DVelikostM, 0, kNejvetsiSymbolBodu3DM);
    KodovaniZnakuVDbf = s.ReadByte();
}

void tVlozenyPodkladShp::Assign(const tObjektQv* source) {
    tPrvekPudorysu::Assign(source);
    // The container is not taken over from the source: this element reads the file itself on next
    // use. The drop happens even when the source turns out to be another type and no field is
    // copied.
    OdstranNactenyPodklad();
    const auto* z = dynamic_cast<const tVlozenyPodkladShp*>(source);
    if (!z) return;
    Soubor = z->Soubor;
    PoznamkaKPodkladu = z->PoznamkaKPodkladu;
    Zobrazit2D = z->Zobrazit2D;
    Zobrazit3D = z->Zobrazit3D;
    PosunX = z->PosunX, PosunY = z->PosunY, PosunZ = z->PosunZ;
    Rotace = z->Rotace;
    Barva2DBgra = z->Barva2DBgra;
    Barva3DBgra = z->Barva3DBgra;
    SymbolBodu = z->SymbolBodu;
    SymbolBodu2DVelikostPx = z->SymbolBodu2DVelikostPx;
    SymbolBodu3DVelikostM = z->SymbolBodu3DVelikostM;
    KodovaniZnakuVDbf = z->KodovaniZnakuVDbf;
}

tEsriShp* tVlozenyPodkladShp::ZajistiNacteniPodkladu() const {
    // The mark is sticky: a file that appears on disk later is not noticed until
    // OdstranNactenyPodklad clears it. Without it, each redraw would try the disk again.
    if (ChybaPriNacitaniPodkladu) return nullptr;
    if (!fEsriShp) {
        try {
            // Caught just below, so an empty name ends in the same marked state as an unreadable
            // file.
            if (Soubor.isEmpty()) throw std::runtime_error("no file");
            // Read into a local first, so fEsriShp never holds a half-read container when the
            // reading throws.
            auto shp = std::make_unique<tEsriShp>();
            shp->NactiZeSouboru(Soubor);
            fEsriShp = std::move(shp);
        } catch (...) {
            // A missing or broken file shows nothing; the mark stops further attempts.
            fEsriShp.reset();
            ChybaPriNacitaniPodkladu = true;
            return nullptr;
        }
    }
    // Set on each call and not just after loading, so a changed coding applies without reading the
    // file again.
    fEsriShp->SetDbfKodovani(KodovaniZnakuVDbf);
    return fEsriShp.get();
}

void tVlozenyPodkladShp::OdstranNactenyPodklad() {
    fEsriShp.reset();
    ChybaPriNacitaniPodkladu = false;
    // The box was computed from the dropped container's ranges, so it must go with it.
    VymazBBox2D();
}

// A fresh copy of the current values for one call; later changes to the element do not reach it.
// Colours are not part of it, the drawing methods set them themselves.
std::unique_ptr<tEsriZobrazeni> tVlozenyPodkladShp::PripravEsriZobrazeni() const {
    auto p = std::make_unique<tEsriZobrazeni>();
    p->PosunX = PosunX, p->PosunY = PosunY, p->PosunZ = PosunZ;
    p->Rotace = Rotace;
    p->SymbolBodu = SymbolBodu;
    p->SymbolBodu2DVelikostPx = SymbolBodu2DVelikostPx;
    p->SymbolBodu3DVelikostM = SymbolBodu3DVelikostM;
    return p;
}

bool tVlozenyPodkladShp::Zobrazovat(const tPlatno& Kde, bool aZobrazit) const {
    return aZobrazit && GisZobrazitProjektu(Kde);
}

void tVlozenyPodkladShp::Zobraz(tPlatno& Kde, double, double, double) {
    if (!Zobrazovat(Kde, Zobrazit2D) || !Kde.UniCanvas) return;
    tEsriShp* shp = ZajistiNacteniPodkladu();
    if (!shp) return;
    // Areas stay unfilled, so the underlay does not cover what lies beneath it.
    Kde.UniCanvas->Brush.SetStyle(tUniBrush::bsClear);
    tCaraBgra cara;  // only the colour is forced; the rest comes from the element and its category
    cara.TypCary = kTypCaryNevim;
    cara.Tloustka = kTloustkaNevim;
    // Zero stands for no colour chosen and is drawn as opaque black.
    cara.BarvaBgra = Barva2DBgra != 0 ? Barva2DBgra : 0xFF000000u;
    UniBarvaBgra(Kde, 75, &cara, 0);
    const auto p = PripravEsriZobrazeni();
    shp->Zobraz(Kde, p.get(), 0, 0, 0);
    // Drawn after the shapes so that the selected point's mark lies on top of them.
    if (Kde.Projekt && Kde.Projekt->BodPrvek == this)
        ZobrazBodCary(Kde, Kde.Projekt->BodCara, Kde.Projekt->BodBod, 0, 0, 0);
}

void tVlozenyPodkladShp::Zobraz_GL(tPlatno& Kde) {
    if (!Zobrazovat(Kde, Zobrazit3D)) return;
    tEsriShp* shp = ZajistiNacteniPodkladu();
    if (!shp) return;
    SetGlColourBgra(Kde, Barva3DBgra);
    const auto p = PripravEsriZobrazeni();
    shp->Zobraz_GL(Kde, p.get());
    // Leaves texturing off for whatever is drawn next, whatever state the shapes left it in.
    EnableTexturing(false);
}

double tVlozenyPodkladShp::HowFar(double ax, double ay) {
    // 1e20 exceeds distances met in a plan, so a hidden or unreadable underlay does not win a
    // search for the nearest element.
    if (!Zobrazit2D) return 1e20;
    tEsriShp* shp = ZajistiNacteniPodkladu();
    return shp ? shp->HowFar(PosunX, PosunY, PosunZ, Rotace, ax, ay) : 1e20;
}

double tVlozenyPodkladShp::HowFarNejmene(double ax, double ay) {
    tEsriShp* shp = ZajistiNacteniPodkladu();
    // Zero is always a valid lower bound, so with no ranges to measure from the element is not
    // ruled out here; HowFar gives the real answer.
    if (!shp || shp->Count() == 0) return 0;
    const auto p = PripravEsriZobrazeni();
    return DolniMezVzdalenostiSqr(shp->DejObalku(p.get()), ax, ay);
}

int16_t tVlozenyPodkladShp::DejPocetCar() const {
    tEsriShp* shp = ZajistiNacteniPodkladu();
    // With no container there are no lines, so a loop over them does not run.
    return shp ? shp->DejPocetCar() : 0;
}

int32_t tVlozenyPodkladShp::DejPocetBodu(int16_t cara) const {
    tEsriShp* shp = ZajistiNacteniPodkladu();
    return shp ? shp->DejPocetBodu(cara) : 0;
}

tBodCary tVlozenyPodkladShp::DejBodCary(int16_t cara, int32_t poradi) const {
    tEsriShp* shp = ZajistiNacteniPodkladu();
    return shp ? shp->DejBodCary(PosunX, PosunY, PosunZ, Rotace, cara, poradi) : tBodCary{};
}

int32_t tVlozenyPodkladShp::DejTypCary(int16_t Cara) const {
    tEsriShp* shp = ZajistiNacteniPodkladu();
    return shp ? shp->DejTypCary(Cara) : 0x0800;
}

void tVlozenyPodkladShp::PripravObalku() {
    tEsriShp* shp = ZajistiNacteniPodkladu();
    if (!shp) {
        // Without a container there are no ranges to place, so the base class prepares the
        // envelope.
        tPrvekPudorysu::PripravObalku();
        return;
    }
    const auto p = PripravEsriZobrazeni();
    Obalka = shp->DejObalku(p.get());
}

void tVlozenyPodkladShp::PripravBBox2D() {
    // The envelope of the placed header ranges holds every shape; point
    // symbols reach a few pixels beyond, which the drawing's margin covers.
    tEsriShp* shp = ZajistiNacteniPodkladu();
    // A file without shapes has no extent to offer, so the box is marked as not computable instead
    // of being built from its ranges.
    if (!shp || shp->Count() == 0) {
        BBox2DState = tBoundingBoxState::bbsUnableToCompute;
        return;
    }
    // Fills Obalka, which the next two lines read; the container is already loaded, so the base
    // class's fallback is not taken.
    PripravObalku();
    BBox2D.SetPoint(float(Obalka.x1), float(Obalka.y1));
    BBox2D.AddPoint(float(Obalka.x2), float(Obalka.y2));
    BBox2DState = tBoundingBoxState::bbsReady;
}

void tVlozenyPodkladShp::PrichytKPrvku(const tPrichytavani* aPrichytavani, double PuvodniX, double PuvodniY,
                                       double& NoveX, double& NoveY, double& MinVzdalenostSqr, tPrichytavaniCil& Cil) {
    // An underlay hidden in the plan offers no snapping target, and the output arguments keep the
    // values the caller passed in.
    if (Zobrazit2D)
        tPrvekPudorysu::PrichytKPrvku(aPrichytavani, PuvodniX, PuvodniY, NoveX, NoveY, MinVzdalenostSqr, Cil);
}
